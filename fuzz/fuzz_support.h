#pragma once

// What every harness shares: the libFuzzer entry points (also called by the corpus replay
// program), the application object Qt needs, a reader that takes values off the input, and
// the way a harness reports a broken promise (it aborts, which the fuzzer records as a crash).

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace kivo::fuzz {

// Creates the (offscreen) GUI application once; later calls do nothing.
void ensureApplication();

// Prints `what` and aborts.
[[noreturn]] void fail(const QString& what);

// Takes bytes and small numbers off the front of an input.
class ByteSource {
  public:
    ByteSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return size_ == 0; }
    // The next byte, or 0 when the input is used up.
    uint8_t byte();
    // The rest of the input; the source is empty afterwards.
    QByteArrayView rest();

  private:
    const uint8_t* data_;
    size_t size_;
};

}  // namespace kivo::fuzz
