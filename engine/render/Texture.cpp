/*
 * Stores a size only when both sides fit; one bad side zeroes both, so 20000 x 10 leaves 0 x 0.
 */
#include "engine/render/Texture.h"

#include "engine/Log.h"

namespace Engine {

bool Texture::AcceptSize(int width, int height) {
    if (width < 0 || height < 0 || width > kMaxSize || height > kMaxSize) {
        Log::Error("texture size {} x {} refused (0 to {} per side)", width, height, kMaxSize);
        width_ = height_ = 0;
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

}  // namespace Engine
