#pragma once
// Base of the engine's pictures (Texture2D, RenderTexture). Nothing is drawn on this platform:
// a texture is its size, its settings and, for a Texture2D, its pixels. Textures are shared
// values (std::shared_ptr), not objects of the tree.
#include <string>

namespace Engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

class Texture {
public:
    // Largest width or height a texture accepts; larger sizes are refused.
    static constexpr int kMaxSize = 16384;

    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

protected:
    Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;
    // Clamps a requested size into 0..kMaxSize; false (both 0) when it was outside.
    bool AcceptSize(int width, int height);

    int width_ = 0;
    int height_ = 0;

private:
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

}  // namespace Engine
