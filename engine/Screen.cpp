/*
 * Answers questions about the display from the application settings, so size, density, full-screen
 * flag and orientation have no second copy here. The safe area is the exception: it sits in a
 * file-level optional, is stored as given and is fitted to the current size on each read.
 * Orientation is kept in the settings as text, and one name function serves both directions.
 */
#include "engine/Screen.h"

#include "engine/Application.h"
#include "engine/Log.h"

#include <optional>
#include <string>

namespace Engine {
namespace {
std::optional<Rect> g_safeArea;

const char* OrientationName(ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    return "Portrait";
}
}  // namespace

int Screen::width() { return Application::Settings().screenWidth; }
int Screen::height() { return Application::Settings().screenHeight; }
float Screen::dpi() { return Application::Settings().screenDpi; }
bool Screen::fullScreen() { return Application::Settings().isFullScreen; }

Rect Screen::safeArea() {
    auto w = static_cast<float>(width());
    auto h = static_cast<float>(height());
    if (!g_safeArea) return {0, 0, w, h};
    Rect r = *g_safeArea;
    // Clamping edges instead of the size keeps the area on screen after a later resize: on a
    // screen 100 wide, edges 90 and 120 become 90 and 100, so the width is 10.
    float x0 = Mathf::Clamp(r.xMin(), 0.0f, w), x1 = Mathf::Clamp(r.xMax(), 0.0f, w);
    float y0 = Mathf::Clamp(r.yMin(), 0.0f, h), y1 = Mathf::Clamp(r.yMax(), 0.0f, h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

ScreenOrientation Screen::orientation() {
    const std::string& s = Application::Settings().screenOrientation;
    // Text that matches no name exactly, case included, reads as Portrait.
    for (auto o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown, ScreenOrientation::LandscapeLeft,
                   ScreenOrientation::LandscapeRight, ScreenOrientation::AutoRotation})
        if (s == OrientationName(o)) return o;
    return ScreenOrientation::Portrait;
}

bool Screen::SetResolution(int w, int h, bool full) {
    // Tested before any write, so a refused call leaves all three settings as they were.
    if (w <= 0 || h <= 0) {
        Log::Warn("Screen::SetResolution: refused {}x{}", w, h);
        return false;
    }
    auto& s = Application::Settings();
    s.screenWidth = w;
    s.screenHeight = h;
    s.isFullScreen = full;
    return true;
}

void Screen::SetDpi(float dpi) {
    // Zero, negative and NaN densities are ignored without a log line.
    if (dpi > 0) Application::Settings().screenDpi = dpi;
}

void Screen::SetSafeArea(Rect area) { g_safeArea = area; }

void Screen::SetOrientation(ScreenOrientation o) { Application::Settings().screenOrientation = OrientationName(o); }

void Screen::Reset() { g_safeArea.reset(); }

}  // namespace Engine
