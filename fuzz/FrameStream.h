#pragma once
// The byte stream of the game connection as the frame target and the seed maker read and write
// it: frames of a 2-byte big-endian length L (the flag byte and the body), the flag and L - 1
// bytes of body. A length of 0 or above kMaxFrameLength can never be a frame: the client's
// receive buffer (65,536 bytes) holds the length field and at most that many bytes more.
//
// The frame target's input is one option byte and a stream: bit 0 of the option (kFrameSealed)
// has the frames flagged '1' sealed under FrameCipher() before they are sent, as the server
// enciphers a reply.
#include "engine/MessageCipher.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fuzzing {

inline constexpr std::uint8_t kFrameSealed = 1;
inline constexpr std::size_t kMaxFrameLength = 65534;

// The session cipher of the frame target.
inline const std::vector<std::uint8_t>& FrameCipher() {
    static const std::vector<std::uint8_t> cipher = [] {
        std::vector<std::uint8_t> c(Engine::kSessionCipherSize);
        for (std::size_t i = 0; i < c.size(); ++i) c[i] = static_cast<std::uint8_t>(i * 37 + 11);
        return c;
    }();
    return cipher;
}

struct StreamFrame {
    std::uint8_t flag = '0';
    std::vector<std::uint8_t> body;
};

struct CutFrames {
    std::vector<StreamFrame> frames;
    // Where the whole frames end: an unfinished frame, or the stream from an impossible length on.
    std::vector<std::uint8_t> rest;
    std::optional<std::size_t> badLength;  // the impossible length the stream stops at
};

inline CutFrames CutStream(std::span<const std::uint8_t> stream) {
    CutFrames out;
    std::size_t p = 0;
    while (stream.size() >= p + 2) {
        const std::size_t length = std::size_t{stream[p]} << 8 | stream[p + 1];
        if (length == 0 || length > kMaxFrameLength) {
            out.badLength = length;
            break;
        }
        if (stream.size() < p + 2 + length) break;
        out.frames.push_back({stream[p + 2], {stream.begin() + p + 3, stream.begin() + p + 2 + length}});
        p += 2 + length;
    }
    out.rest.assign(stream.begin() + p, stream.end());
    return out;
}

inline void AppendFrame(std::vector<std::uint8_t>& stream, std::uint8_t flag, std::span<const std::uint8_t> body) {
    const std::size_t length = body.size() + 1;
    stream.push_back(static_cast<std::uint8_t>(length >> 8));
    stream.push_back(static_cast<std::uint8_t>(length & 0xFF));
    stream.push_back(flag);
    stream.insert(stream.end(), body.begin(), body.end());
}

// The body enciphered for the client under FrameCipher() (a fixed nonce: the target must give
// the same bytes for the same input).
inline std::vector<std::uint8_t> SealForClient(std::span<const std::uint8_t> body) {
    static constexpr std::uint8_t kNonce[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::vector<std::uint8_t> sealed(body.size() + Engine::kServerMessageOverhead);
    static constexpr std::uint8_t kNothing = 0;  // an empty body still needs a buffer
    const int n = Engine::peerEncryptMsgWith(sealed.data(), FrameCipher().data(), body.empty() ? &kNothing : body.data(),
                                             static_cast<std::uint32_t>(body.size()), kNonce);
    sealed.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return sealed;
}

}  // namespace fuzzing
