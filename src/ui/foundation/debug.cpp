/*
 * Keeps one printer function for the whole program, and debugPrint drops lines while that function
 * is empty. Until configureDebugPrint runs, the printer writes to standard output.
 */
#include "ui/foundation/debug.h"

#include <cstdio>

namespace ui {
namespace {

DebugPrinter& printer() {
    static DebugPrinter instance = stdoutDebugPrinter();
    return instance;
}

}  // namespace

DebugPrinter stdoutDebugPrinter() {
    return [](const QString& line) {
        const QByteArray bytes = line.toUtf8();
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fputc('\n', stdout);
        // Flushed after every line, so each line appears even if the program stops right after it.
        std::fflush(stdout);
    };
}

void debugPrint(const QString& line) {
    if (const DebugPrinter& p = printer()) p(line);
}

bool debugPrintEnabled() {
    return static_cast<bool>(printer());
}

void configureDebugPrint(const QStringList& args) {
    printer() = args.contains(QStringLiteral("--debug")) ? stdoutDebugPrinter() : DebugPrinter{};
}

DebugPrinter setDebugPrinter(DebugPrinter p) {
    // The old printer is moved out first so it can be handed back to the caller.
    DebugPrinter previous = std::move(printer());
    printer() = std::move(p);
    return previous;
}

}  // namespace ui
