/*
 * Answers every capture request with a refusal: the callback, which may be empty, runs inside the
 * call, and the file variant just returns false.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/Log.h"
#include "engine/render/Texture2D.h"

namespace Engine {

void ScreenCapture::CaptureScreenshotAsTexture(const Callback& callback) {
    Log::Debug("screen capture: {}", kNoTexture);
    if (callback) callback(nullptr, std::string(kNoTexture));
}

bool ScreenCapture::CaptureScreenshot(const std::string& /*path*/) {
    Log::Debug("screen capture to a file: {}", kNoTexture);
    return false;
}

}  // namespace Engine
