/*
 * Keeps a picture as one flat vector of Color32, row by row from the bottom, and converts between
 * it, float colours and PNG bytes. The constructor and the loaders go through Reinitialize, which
 * sets size, format and mip count and resets the pixels together. Every loader ends in LoadPng,
 * which decodes before it touches the texture. The vector holds width x height entries until Apply
 * drops them, after which the size stays but the vector is empty.
 */
#include "engine/render/Texture2D.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Png.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

// Rounds to the nearest byte: 0.5 gives 127.5, which lround takes to 128. NaN is turned into 0
// first because a clamp by comparisons need not catch it.
std::uint8_t ToByte(float v) {
    float c = Mathf::Clamp01(std::isnan(v) ? 0.0f : v);
    return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

}  // namespace

Color32 Color32::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) : format_(format) {
    Reinitialize(width, height, format, mipChain);
}

// Counts the halvings of the longer side down to 1: 256 x 64 needs 8, which makes 9 levels. An
// empty texture still reports 1.
int Texture2D::MipCount(int width, int height, bool mipChain) {
    if (!mipChain) return 1;
    int n = 1;
    for (int size = std::max(width, height); size > 1; size /= 2) ++n;
    return n;
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    // This has to come first: the mip count and the pixel vector are built from the stored width_
    // and height_. After a refusal both are 0, so the texture ends up empty yet consistent.
    bool ok = AcceptSize(width, height);
    format_ = format;
    mipmapCount_ = MipCount(width_, height_, mipChain);
    readable_ = true;
    Color32 start = format == TextureFormat::RGB24 ? Color32{0, 0, 0, 255} : Color32{0, 0, 0, 0};
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), start);
    return ok;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // With no pixels there is nothing to index, and for a width of 0 the clamp below would get the
    // invalid range 0..-1.
    if (pixels_.empty()) return {0, 0, 0, 0};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    // The empty test matters after Apply has dropped the pixels: width_ and height_ still describe
    // the old picture then, so the range tests alone would let the write through.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    if (format_ == TextureFormat::RGB24) color.a = 255;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color;
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
void Texture2D::SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32::From(color)); }

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (const auto& p : pixels_) out.push_back(p.ToColor());
    return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
    // The readable test is needed besides the length: once the pixels are dropped, an empty list
    // would match the empty vector.
    if (colors.size() != pixels_.size() || !readable_) {
        Log::Error("texture {}: {} colours given for {} x {} pixels", name(), colors.size(), width_, height_);
        return false;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        pixels_[i] = Color32::From(colors[i]);
        if (format_ == TextureFormat::RGB24) pixels_[i].a = 255;
    }
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels_.size() || !readable_) {
        Log::Error("texture {}: {} colours given for {} x {} pixels", name(), colors.size(), width_, height_);
        return false;
    }
    pixels_ = colors;
    if (format_ == TextureFormat::RGB24)
        for (auto& p : pixels_) p.a = 255;
    return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    ++applyCount_;
    if (makeNoLongerReadable) {
        readable_ = false;
        pixels_.clear();
        // clear() alone keeps the vector's capacity; this asks for the memory to be given back.
        pixels_.shrink_to_fit();
    }
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    if (!readable_) return;
    // A NaN would pass through the clamps below, and converting it to int is undefined, so a
    // rectangle with any non-finite value reads nothing.
    for (float v : {source.x, source.y, source.width, source.height})
        if (!std::isfinite(v)) return;
    const auto& settings = Application::Settings();
    constexpr float kFar = 4.0f * kMaxSize;  // beyond any screen either way
    // Clamping before the cast keeps huge values inside int, and leaves room for adding dx without
    // overflow.
    int x0 = static_cast<int>(std::floor(std::clamp(source.x, -kFar, kFar)));
    int y0 = static_cast<int>(std::floor(std::clamp(source.y, -kFar, kFar)));
    // Only the part that lands inside the texture is visited.
    float fw = std::clamp(source.width, 0.0f, static_cast<float>(kMaxSize));
    float fh = std::clamp(source.height, 0.0f, static_cast<float>(kMaxSize));
    // dx and dy count from the rectangle's corner. With destX 1 in a texture 4 wide, a rectangle 4
    // wide is cut to 3 columns; a negative destX instead makes dx start at -destX.
    int w = std::min(static_cast<int>(fw), width_ - destX);
    int h = std::min(static_cast<int>(fh), height_ - destY);
    for (int dy = std::max(0, -destY); dy < h; ++dy) {
        int sy = y0 + dy;
        if (sy < 0 || sy >= settings.screenHeight) continue;
        for (int dx = std::max(0, -destX); dx < w; ++dx) {
            int sx = x0 + dx;
            if (sx < 0 || sx >= settings.screenWidth) continue;
            SetPixel32(destX + dx, destY + dy, Color32{0, 0, 0, 255});
        }
    }
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (!hasPixels()) return {};
    const int channels = format_ == TextureFormat::RGB24 ? 3 : 4;
    const std::size_t w = static_cast<std::size_t>(width_);
    // Rows are packed without padding, 3 or 4 bytes a pixel, which is the layout handed to
    // Png::Encode.
    std::vector<std::uint8_t> rows(w * static_cast<std::size_t>(height_) * static_cast<std::size_t>(channels));
    std::size_t o = 0;
    for (int y = height_ - 1; y >= 0; --y) {  // PNG starts at the top row
        const Color32* row = pixels_.data() + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            rows[o++] = row[x].r;
            rows[o++] = row[x].g;
            rows[o++] = row[x].b;
            if (channels == 4) rows[o++] = row[x].a;
        }
    }
    std::string why;
    std::vector<std::uint8_t> png = Png::Encode(width_, height_, channels, rows.data(), &why);
    if (png.empty()) Log::Error("texture {}: {}", name(), why);
    return png;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png, std::string* error) { return LoadPng(png, {}, error); }

bool Texture2D::LoadImage(std::string_view png, std::string* error) {
    return LoadPng(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()), {}, error);
}

bool Texture2D::LoadImageFile(const std::string& path, std::string* error) {
    // The spans made from these bytes do not own them, so the string has to live until LoadPng
    // returns.
    std::optional<std::string> bytes = Resources::ReadFile(path);
    if (!bytes) {
        std::string why = "cannot read the PNG file " + path;
        Log::Error("texture {}: {}", name(), why);
        if (error) *error = std::move(why);
        return false;
    }
    return LoadPng(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), path, error);
}

bool Texture2D::LoadPng(std::span<const std::uint8_t> png, const std::string& source, std::string* error) {
    PngImage image;
    std::string why;
    // Decoding goes into a local image, so a failure returns before any member has changed. The
    // message is logged before it is moved into *error.
    if (!Png::Decode(png.data(), png.size(), kMaxSize, image, &why)) {
        if (!source.empty()) why = source + ": " + why;
        Log::Error("texture {}: {}", name(), why);
        if (error) *error = std::move(why);
        return false;
    }
    // The old mipmapCount_ is read as an argument here, before Reinitialize overwrites it; that is
    // how the mip setting survives a load.
    Reinitialize(image.width, image.height, image.hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24,
                 mipmapCount_ > 1);
    const std::size_t w = static_cast<std::size_t>(width_);
    for (int y = 0; y < height_; ++y) {  // the PNG starts at the top row
        // Flips the rows: in a picture 48 high, texture row 0 takes file row 47. The decoded image
        // has four bytes per pixel whether or not the file has alpha, hence the fixed step of 4.
        const std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(height_ - 1 - y) * w * 4;
        Color32* to = pixels_.data() + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x) to[x] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
    }
    return true;
}

}  // namespace Engine
