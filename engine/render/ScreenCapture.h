#pragma once
// Screen captures. Nothing is drawn on this platform, so there is never a picture to hand out:
// a capture calls back at once, before it returns, with no texture and the reason "no texture",
// so a caller never waits for an answer that cannot come.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Texture2D;

class ScreenCapture {
public:
    static constexpr std::string_view kNoTexture = "no texture";

    using Callback = std::function<void(std::shared_ptr<Texture2D> texture, const std::string& reason)>;
    // Calls back once with the captured picture, or with null and the reason.
    static void CaptureScreenshotAsTexture(const Callback& callback);
    // Writes a capture to a file; false (nothing written) when there is no picture.
    static bool CaptureScreenshot(const std::string& path);
};

}  // namespace Engine
