#pragma once
// A picture that a camera renders into. Here it holds its size, depth buffer bits and format;
// Create makes it ready (nothing is allocated on this platform) and Release gives it up.
#include "engine/render/Texture.h"

namespace Engine {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, RGB565 = 4, ARGB4444 = 5, R8 = 16 };

class RenderTexture final : public Texture {
public:
    // depth: bits of the depth buffer, 0, 16, 24 or 32.
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    bool useMipMap() const { return useMipMap_; }
    void SetUseMipMap(bool on) { useMipMap_ = on; }
    bool autoGenerateMips() const { return autoGenerateMips_; }
    void SetAutoGenerateMips(bool on) { autoGenerateMips_ = on; }
    int antiAliasing() const { return antiAliasing_; }
    void SetAntiAliasing(int samples);

    // Makes the texture ready; false (logged) when its size or depth is not usable.
    bool Create();
    void Release() { created_ = false; }
    bool IsCreated() const { return created_; }
    // Changes the size; refused (false) while created.
    bool SetSize(int width, int height);

private:
    int depth_ = 0;
    RenderTextureFormat format_;
    bool useMipMap_ = false;
    bool autoGenerateMips_ = true;
    int antiAliasing_ = 1;
    bool created_ = false;
};

}  // namespace Engine
