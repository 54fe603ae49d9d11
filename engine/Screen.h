#pragma once
// The device screen: size in pixels, density, the safe area (what notches and rounded corners
// leave free) and the orientation. The size lives in the application settings, so everything
// that asks agrees; tests set it with SetResolution.
#include "engine/Math.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The safe area in pixels from the bottom-left corner; the whole screen unless set, and
    // always inside the screen.
    static Rect safeArea();
    static ScreenOrientation orientation();
    static bool fullScreen();

    // Refuses (logged, false) sizes that are not positive.
    static bool SetResolution(int width, int height, bool fullScreen = true);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    static void SetOrientation(ScreenOrientation orientation);
    // Forgets the safe area that was set (the test world calls it).
    static void Reset();
};

}  // namespace Engine
