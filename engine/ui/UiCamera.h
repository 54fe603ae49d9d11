#pragma once
// How a UI canvas that is seen through a camera maps onto the screen. A screen point is in pixels
// from the bottom-left corner of the screen. Canvases drawn over the screen (overlay) need no
// camera: their world units are screen pixels.
//
// OrthographicUiCamera is the plain UI camera: it looks along +z from `position`, shows
// 2 * orthographicSize world units vertically over the screen's height, centred on the screen.
#include "engine/Math.h"

namespace Engine {

class UiCamera {
public:
    virtual ~UiCamera() = default;
    virtual Vector3 WorldToScreenPoint(Vector3 world) const = 0;
    // The world point under a screen point at z = screen.z in front of the camera.
    virtual Vector3 ScreenToWorldPoint(Vector3 screen) const = 0;
};

struct OrthographicUiCamera final : UiCamera {
    Vector3 position{0, 0, -10};
    float orthographicSize = 5;
    float pixelWidth = 0;   // 0: the screen's width
    float pixelHeight = 0;  // 0: the screen's height

    Vector3 WorldToScreenPoint(Vector3 world) const override;
    Vector3 ScreenToWorldPoint(Vector3 screen) const override;
};

}  // namespace Engine
