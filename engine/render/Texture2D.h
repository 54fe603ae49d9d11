#pragma once
// A picture held in memory as 8-bit RGBA pixels, row 0 at the bottom. SetPixel / SetPixels
// change the pixels, Apply marks them uploaded (nothing is drawn here), EncodeToPNG writes the
// PNG file image and LoadImage reads one (both through libpng, engine/render/Png.h).
#include "engine/Math.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const;
};

// RGB24 keeps no alpha: its pixels read back opaque.
enum class TextureFormat { RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class Texture2D final : public Texture {
public:
    // Every pixel starts (0, 0, 0, 0), or opaque black for RGB24. A size outside 0..kMaxSize is
    // refused (logged) and gives an empty texture.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    TextureFormat format() const { return format_; }
    int mipmapCount() const { return mipmapCount_; }
    bool isReadable() const { return readable_; }
    // True when the texture has pixels (a size above 0 and still readable).
    bool hasPixels() const { return readable_ && !pixels_.empty(); }

    // Out of range coordinates are clamped (reads) or ignored (writes).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 color);

    // Whole picture, row by row from the bottom. Set* refuses (false, logged) a list whose
    // length is not width x height.
    std::vector<Color> GetPixels() const;
    bool SetPixels(const std::vector<Color>& colors);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    bool SetPixels32(const std::vector<Color32>& colors);

    // Hands the pixels to the graphics device (here: counts). makeNoLongerReadable drops the
    // pixels kept in memory, so later reads and EncodeToPNG have none.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int applyCount() const { return applyCount_; }

    // Changes size and format; the pixels are reset. False (logged) for a refused size.
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);
    bool Reinitialize(int width, int height) { return Reinitialize(width, height, format_, mipmapCount_ > 1); }

    // Reads the screen rectangle `source` (pixels, origin bottom left) into the texture at
    // (destX, destY). Nothing is drawn on this platform, so the screen reads opaque black; the
    // parts of the rectangle outside the screen or the texture are skipped.
    void ReadPixels(const Rect& source, int destX, int destY);
    // Compression is the device's business; the pixels stay as they are.
    void Compress(bool /*highQuality*/) {}

    // The PNG file image (8-bit RGBA, or RGB for RGB24, top row first); empty when the texture
    // has no pixels.
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Replaces size, format and pixels with the PNG image: RGBA32 when the file keeps
    // transparency, otherwise RGB24; the mip chain setting stays and the pixels are readable
    // again. A truncated, corrupt or oversized (beyond kMaxSize per side) file is refused: false,
    // logged with the reason (also in *error), and the texture stays as it was.
    bool LoadImage(std::span<const std::uint8_t> png, std::string* error = nullptr);
    bool LoadImage(std::string_view png, std::string* error = nullptr);
    // The same from a file; a missing or unreadable file is refused the same way.
    bool LoadImageFile(const std::string& path, std::string* error = nullptr);

private:
    bool LoadPng(std::span<const std::uint8_t> png, const std::string& source, std::string* error);
    static int MipCount(int width, int height, bool mipChain);

    TextureFormat format_;
    int mipmapCount_ = 1;
    bool readable_ = true;
    int applyCount_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace Engine
