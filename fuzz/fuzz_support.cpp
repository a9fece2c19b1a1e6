/*
 * Shared setup and input reading for the harnesses. LLVMFuzzerInitialize creates one offscreen
 * QGuiApplication before any input runs. ByteSource hands out bytes from the front and returns 0
 * once it runs out, and rest() takes everything left.
 */
#include "fuzz_support.h"

#include "ui/foundation/debug.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace kivo::fuzz {

void ensureApplication() {
    // argc and argv are static because they must outlive the application object created from them.
    static int argc = 1;
    static char name[] = "kivo-fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::setDebugPrinter({});
    new QGuiApplication(argc, argv);  // lives as long as the process
}

void fail(const QString& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

uint8_t ByteSource::byte() {
    // A used-up source keeps returning 0 without moving, so harnesses need no length checks.
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
}

QByteArrayView ByteSource::rest() {
    const QByteArrayView out(reinterpret_cast<const char*>(data_), qsizetype(size_));
    data_ += size_;
    size_ = 0;
    return out;
}

}  // namespace kivo::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kivo::fuzz::ensureApplication();
    return 0;
}
