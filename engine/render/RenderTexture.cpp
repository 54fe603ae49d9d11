/*
 * Tracks whether a render texture is ready: Create checks the size and depth and sets the created
 * flag, and SetSize refuses until Release clears it.
 */
#include "engine/render/RenderTexture.h"

#include "engine/Log.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : depth_(depth), format_(format) {
    // The result is ignored, so an unusable size does not stop construction; Create reports it.
    AcceptSize(width, height);
}

void RenderTexture::SetAntiAliasing(int samples) {
    // Any other count turns antialiasing off: 4 stays 4, 3 becomes 1.
    antiAliasing_ = (samples == 2 || samples == 4 || samples == 8) ? samples : 1;
}

bool RenderTexture::Create() {
    if (width_ <= 0 || height_ <= 0) {
        Log::Error("render texture {}: cannot create one of {} x {}", name(), width_, height_);
        return false;
    }
    if (depth_ != 0 && depth_ != 16 && depth_ != 24 && depth_ != 32) {
        Log::Error("render texture {}: depth buffer of {} bits is not supported", name(), depth_);
        return false;
    }
    created_ = true;
    return true;
}

bool RenderTexture::SetSize(int width, int height) {
    if (created_) {
        Log::Error("render texture {}: release it before changing its size", name());
        return false;
    }
    return AcceptSize(width, height);
}

}  // namespace Engine
