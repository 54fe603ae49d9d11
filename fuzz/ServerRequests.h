#pragma once
// The input of the server target: up to kMaxRequests requests one after the other, each
//   2 bytes  which protocol: an index (little endian, modulo the count) into the protocols the
//            local server has a handler for, in tag order (RequestTags)
//   2 bytes  the length of the record that follows (little endian; the last request takes what
//            is left when fewer bytes follow)
//   record   the request record's plain (unpacked) bytes
// The seed maker writes real requests in the same form.
#include "localserver/LocalGameServer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fuzzing {

inline constexpr std::size_t kMaxRequests = 8;

struct ServerRequest {
    std::size_t index = 0;
    std::span<const std::uint8_t> record;
};

// The protocols with a handler, in tag order.
inline std::vector<int> RequestTags(const Norvane::LocalGameServer& server) {
    std::vector<int> tags;
    for (const auto& module : server.Modules()) tags.insert(tags.end(), module.tags.begin(), module.tags.end());
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}

inline std::vector<ServerRequest> SplitRequests(std::span<const std::uint8_t> input) {
    std::vector<ServerRequest> out;
    std::size_t at = 0;
    while (out.size() < kMaxRequests && input.size() >= at + 4) {
        const std::size_t index = input[at] | input[at + 1] << 8;
        const std::size_t length = std::min<std::size_t>(input[at + 2] | input[at + 3] << 8, input.size() - at - 4);
        out.push_back({index, input.subspan(at + 4, length)});
        at += 4 + length;
    }
    return out;
}

inline void AppendRequest(std::vector<std::uint8_t>& input, std::size_t index, std::span<const std::uint8_t> record) {
    const std::size_t length = std::min<std::size_t>(record.size(), 0xFFFF);
    input.push_back(static_cast<std::uint8_t>(index & 0xFF));
    input.push_back(static_cast<std::uint8_t>(index >> 8));
    input.push_back(static_cast<std::uint8_t>(length & 0xFF));
    input.push_back(static_cast<std::uint8_t>(length >> 8));
    input.insert(input.end(), record.begin(), record.begin() + static_cast<std::ptrdiff_t>(length));
}

}  // namespace fuzzing
