/*
 * Answers questions about the device from three sources: the platform name, the screen's side
 * ratio and the device generation number. The Android form checks combine the first two, while
 * IsIPhone and IsIPad look only at the generation number. Nothing is cached, so each call reads
 * the current values.
 */
#include "devtools/framework/utils/FRDeviceUtil.h"

#include "engine/Application.h"
#include "engine/Screen.h"

#include <algorithm>
#include <array>

namespace Norvane {
namespace {

// The engine's iOS device generation numbers.
constexpr std::array<int, 17> kPhoneGenerations{1, 2, 3, 8, 10, 11, 13, 17, 18, 21, 22, 25, 26, 29, 31, 32, 10001};
constexpr std::array<int, 13> kTabletGenerations{7, 10, 12, 15, 16, 19, 20, 24, 25, 27, 28, 30, 10002};

// True when the platform name equals one of the names exactly, letter case included.
bool PlatformIs(std::initializer_list<const char*> names) {
    const std::string& platform = Engine::Application::platform();
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return platform == n; });
}

bool RatioBetween(double low, double high) {
    const int w = Engine::Screen::width(), h = Engine::Screen::height();
    // Dividing the long side by the short one makes the answer the same in portrait and landscape.
    const int longSide = std::max(w, h), shortSide = std::min(w, h);
    if (shortSide <= 0) return false;
    const float ratio = static_cast<float>(longSide) / static_cast<float>(shortSide);
    const double r = ratio;
    // Both bounds are exclusive. 1920 by 1080 gives about 1.778, which lies inside
    // PhoneResolution's window, while 2340 by 1080 gives about 2.167 and fits none of the four.
    return r > low && r < high;
}

}  // namespace

bool FRDeviceUtil::IsApplePlatform() { return PlatformIs({"IPhonePlayer", "OSXEditor", "OSXPlayer"}); }
bool FRDeviceUtil::IsAndroidPlatform() { return PlatformIs({"Android"}); }
bool FRDeviceUtil::IsEditor() { return PlatformIs({"OSXEditor", "WindowsEditor"}); }

// Each window is a nominal ratio plus or minus 0.05: 16:9 here, then 5:3, 16:10 and 4:3.
bool FRDeviceUtil::PhoneResolution() { return RatioBetween(1.7277777777777776, 1.8277777777777777); }
bool FRDeviceUtil::Phone167Resolution() { return RatioBetween(1.6166666666666667, 1.7166666666666668); }
// This window overlaps the one above between about 1.617 and 1.65, so a ratio of 1.63 passes both
// checks.
bool FRDeviceUtil::Phone160Resolution() { return RatioBetween(1.55, 1.6500000000000001); }
bool FRDeviceUtil::PadResolution() { return RatioBetween(1.2833333333333332, 1.3833333333333333); }

bool FRDeviceUtil::IsIPhone() {
    return std::find(kPhoneGenerations.begin(), kPhoneGenerations.end(), GetDeviceID()) != kPhoneGenerations.end();
}
bool FRDeviceUtil::IsIPad() {
    return std::find(kTabletGenerations.begin(), kTabletGenerations.end(), GetDeviceID()) != kTabletGenerations.end();
}

// Whatever is not an Apple platform gets "android", the Windows editor included.
std::string FRDeviceUtil::GetOSSuffix() { return IsApplePlatform() ? "ios" : "android"; }

bool FRDeviceUtil::IsAndroidPhone() { return IsAndroidPlatform() && PhoneResolution(); }
bool FRDeviceUtil::IsAndroidPhone167() { return IsAndroidPlatform() && Phone167Resolution(); }
bool FRDeviceUtil::IsAndroidPhone160() { return IsAndroidPlatform() && Phone160Resolution(); }
bool FRDeviceUtil::IsAndroidPad() { return IsAndroidPlatform() && PadResolution(); }
bool FRDeviceUtil::IsCorvix() { return IsAndroidPlatform(); }

}  // namespace Norvane
