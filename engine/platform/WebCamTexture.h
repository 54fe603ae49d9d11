#pragma once
// The device cameras. Nothing is filmed on this platform: the device list and the answer to
// the camera authorisation are settings (none and refused unless the program or a test sets
// them), and a playing camera picture is one flat colour of the requested size.
//
//   WebCam::SetDevices({{"back", false}, {"front", true}});
//   WebCam::SetAuthorized(true);
//   WebCam::RequestUserAuthorization([](bool granted) { ... });   // answers in the next frame
#include "engine/render/Texture2D.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

struct WebCamDevice {
    std::string name;
    bool isFrontFacing = false;
};

class WebCam {
public:
    static const std::vector<WebCamDevice>& devices();
    static void SetDevices(std::vector<WebCamDevice> devices);
    static bool authorized();
    static void SetAuthorized(bool granted);
    // The user's answer, delivered by a delayed call of the next frame (at once when no runtime
    // runs).
    static void RequestUserAuthorization(std::function<void(bool granted)> answer);
    // Back to no device and refused.
    static void Reset();
};

// A running camera picture: while playing it holds a picture of the requested size filled
// with `color` (a device that is not in the list plays nothing).
class WebCamTexture final : public Texture {
public:
    WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight);
    const std::string& deviceName() const { return deviceName_; }
    bool isPlaying() const { return playing_; }
    void Play();
    void Stop();
    // The flat colour of the frames (a mid grey by default).
    Color32 color{128, 128, 128, 255};
    // The current frame as a picture (empty while stopped).
    const Texture2D& frame() const { return frame_; }

private:
    std::string deviceName_;
    int requestedWidth_;
    int requestedHeight_;
    bool playing_ = false;
    Texture2D frame_{0, 0};
};

}  // namespace Engine
