#pragma once
// Facts about the device and the build, read from the application settings (the main program
// fills them; tests set what they need and the test world restores the defaults).
#include <string>

namespace Engine {

class DeviceInfo {
public:
    static const std::string& deviceModel();
    static const std::string& deviceUniqueIdentifier();
    static const std::string& deviceType();
    static const std::string& operatingSystem();
    static const std::string& operatingSystemFamily();
    static const std::string& platform();
    static const std::string& appVersion();
    static const std::string& buildGuid();
    static const std::string& engineVersion();
    static const std::string& graphicsDeviceName();
    static const std::string& graphicsDeviceType();
    static const std::string& graphicsDeviceVendor();
    static const std::string& graphicsDeviceVersion();
    static int graphicsMemorySize();  // megabytes
    static int systemMemorySize();    // megabytes
    static int processorCount();
    static const std::string& systemLanguage();
    static const std::string& installerName();
    static const std::string& installMode();
    static bool isEditor();
    static bool isFullScreen();
    static int screenWidth();
    static int screenHeight();
    static int screenRefreshRate();
    static float screenDpi();
    static const std::string& screenOrientation();
    // True on the two mobile platforms ("Android", "IPhonePlayer").
    static bool isMobilePlatform();
};

}  // namespace Engine
