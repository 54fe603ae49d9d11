/*
 * Turns a byte stream into whole frames with two offsets: parsePosition_ marks the first uncut
 * byte, receivePosition_ the end of the received data.
 */
#include "net/FrameCutter.h"

#include <cstring>

namespace Norvane {

FrameCutter::FrameCutter() : buffer_(new std::uint8_t[kBufferSize]()) {}

std::span<std::uint8_t> FrameCutter::FreeSpace() {
    return {buffer_.get() + receivePosition_, kBufferSize - receivePosition_};
}

void FrameCutter::Reset() {
    receivePosition_ = 0;
    parsePosition_ = 0;
    badLength_ = 0;
}

FrameCutter::Result FrameCutter::Commit(std::size_t n, const Sink& sink) {
    if (n > kBufferSize - receivePosition_) n = kBufferSize - receivePosition_;
    receivePosition_ += n;
    std::size_t p = parsePosition_;
    while (receivePosition_ >= p + 2) {
        const std::size_t len = (std::size_t{buffer_[p]} << 8) | buffer_[p + 1];
        // Length 65,534 still passes: with its two length bytes it fills the buffer exactly.
        if (len == 0 || len + 2 > kBufferSize) {
            badLength_ = len;
            parsePosition_ = p;
            return Result::BadLength;
        }
        if (receivePosition_ < p + 2 + len) break;
        const std::uint8_t flag = buffer_[p + 2];
        if (sink) sink(flag, std::span<const std::uint8_t>(buffer_.get() + p + 3, len - 1));
        p += 2 + len;
    }
    parsePosition_ = p;
    if (receivePosition_ == kBufferSize) {
        // Any accepted frame fits the buffer, so a full one has yielded at least one frame; p is
        // above 0 and the move frees space.
        const std::size_t rest = kBufferSize - p;
        if (rest && p) std::memmove(buffer_.get(), buffer_.get() + p, rest);
        receivePosition_ = rest;
        parsePosition_ = 0;
    }
    return Result::Ok;
}

}  // namespace Norvane
