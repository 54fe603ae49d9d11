#pragma once
// PNG file images, written and read by libpng (its simplified interface, which keeps libpng's
// error jumps inside the library: nothing is thrown, nothing leaks).
//
// Encode writes 8-bit RGB or RGBA rows, top row first. Decode reads whatever libpng reads (grey,
// palette, 16-bit and interlaced images are converted) into 8-bit RGBA rows, top row first. An
// empty, truncated or corrupt file (wrong signature, a bad chunk checksum, damaged compressed
// data) and a picture wider or higher than the caller's limit are refused with a readable reason;
// the limit is checked before any pixel memory is taken.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct PngImage {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;          // the file keeps transparency (an alpha channel or a tRNS chunk)
    std::vector<std::uint8_t> rgba;  // width x height x 4 bytes, the top row first
};

class Png {
public:
    // `pixels` holds height rows of width x channels bytes, the top row first; channels is 3 (RGB)
    // or 4 (RGBA). Empty (with the reason in *error) when the size or channel count is not usable
    // or libpng fails.
    static std::vector<std::uint8_t> Encode(int width, int height, int channels, const std::uint8_t* pixels,
                                            std::string* error = nullptr);
    // False, `out` unchanged, with the reason in *error, for anything that is not a whole PNG
    // image of at most maxSide x maxSide pixels.
    static bool Decode(const std::uint8_t* data, std::size_t size, int maxSide, PngImage& out,
                       std::string* error = nullptr);
};

}  // namespace Engine
