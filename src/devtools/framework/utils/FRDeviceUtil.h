#pragma once
// Device questions for developer tools: the platform the program runs as (the application
// settings' platform name) and the shape class of the screen. The shape is the screen's long
// side over its short side, computed in single precision; each class allows 0.05 either side of
// its ratio, exclusive: 16:9 phones, 5:3 phones, 16:10 phones and 4:3 pads. No device model is
// read, so the device id is always -100 and no phone or tablet generation matches. Built in
// developer builds only.
#include <string>

namespace Norvane {

class FRDeviceUtil {
public:
    static void Vibrate() {}
    static bool IsApplePlatform();
    static bool IsAndroidPlatform();
    static bool IsEditor();
    static bool PhoneResolution();
    static bool Phone167Resolution();
    static bool Phone160Resolution();
    static bool PadResolution();
    static int GetDeviceID() { return -100; }
    static bool IsIPhone();
    static bool IsIPad();
    static std::string GetOSSuffix();
    static bool IsAndroidPhone();
    static bool IsAndroidPhone167();
    static bool IsAndroidPhone160();
    static bool IsAndroidPad();
    static bool IsCorvix();
};

}  // namespace Norvane
