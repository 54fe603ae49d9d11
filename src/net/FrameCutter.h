#pragma once
// Cuts received bytes into frames. A frame is a 2-byte big-endian length L (the flag byte plus
// the body), the flag byte and L - 1 bytes of body.
//
// The cutter owns the 65,536-byte receive buffer: the reader reads into FreeSpace(), then
// Commit(n) cuts every complete frame, hands each (flag, body) to the sink in order and keeps the
// unfinished rest. The buffer is compacted only when it is completely full: the unconsumed tail
// moves to offset 0. Bodies are views into the buffer, valid during the sink call only.
//
// A length of 0 (no flag byte) or of 65,535 and more (a frame larger than the buffer) can never be
// a frame: Commit answers BadLength and the connection must be closed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace Norvane {

class FrameCutter {
public:
    static constexpr std::size_t kBufferSize = 65536;
    static constexpr std::size_t kMaxBody = 65534;

    enum class Result { Ok, BadLength };
    using Sink = std::function<void(std::uint8_t flag, std::span<const std::uint8_t> body)>;

    FrameCutter();

    // Where the next read may write; never empty while Commit last answered Ok.
    std::span<std::uint8_t> FreeSpace();
    // Takes n bytes written into FreeSpace() (n = 0 just cuts what is buffered).
    Result Commit(std::size_t n, const Sink& sink);
    void Reset();

    std::size_t receivePosition() const { return receivePosition_; }
    std::size_t parsePosition() const { return parsePosition_; }
    // The length field that made the last Commit fail.
    std::size_t badLength() const { return badLength_; }

private:
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t receivePosition_ = 0;
    std::size_t parsePosition_ = 0;
    std::size_t badLength_ = 0;
};

}  // namespace Norvane
