#pragma once
// Little-endian loads and stores of the wire format.

#include <bit>
#include <cstdint>
#include <cstring>

namespace sproto::wire {

static_assert(std::endian::native == std::endian::little, "the codec assumes a little-endian host");

inline uint16_t load16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
inline uint32_t load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline uint64_t load64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline void store16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
inline void store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
inline void store64(uint8_t* p, uint64_t v) { std::memcpy(p, &v, 8); }

// True when v survives a round trip through int32 (v >> 31 is 0 or -1).
inline bool fits32(int64_t v) { return v == static_cast<int64_t>(static_cast<int32_t>(v)); }

} // namespace sproto::wire
