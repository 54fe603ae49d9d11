#pragma once
// Writes PNG file images: 8-bit RGB or RGBA, no interlace, one IDAT chunk whose zlib stream is
// compressed with fixed-code deflate (LZ77 matches within a 32 KiB window), so no compression
// library is needed.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class PngEncoder {
public:
    // `pixels` holds height rows of width x channels bytes, the top row first; channels is 3
    // (RGB) or 4 (RGBA). Empty when the size or channel count is not usable.
    static std::vector<std::uint8_t> Encode(int width, int height, int channels, const std::uint8_t* pixels);

    // The CRC-32 of PNG chunks (and zip), continued from `crc`.
    static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
    static std::uint32_t Adler32(const std::uint8_t* data, std::size_t size);
    // A zlib stream (RFC 1950) of the data.
    static std::vector<std::uint8_t> ZlibCompress(const std::uint8_t* data, std::size_t size);
};

}  // namespace Engine
