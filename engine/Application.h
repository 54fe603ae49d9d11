#pragma once
// Settings of the runtime that the platform would give: the three folders (persistent data,
// built-in content, hot update) and the device and build facts. The main program fills them from
// its options and configuration; tests get fresh temporary folders from the test world.
#include <string>

namespace Engine {

// How the device reaches the internet.
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

struct ApplicationSettings {
    std::string persistentDataPath;   // saves, preferences, protected storage
    std::string contentPath;          // built-in content (read only)
    std::string hotUpdatePath;        // downloaded content (below the persistent data by default)
    std::string platform = "Android";  // "Android", "IPhonePlayer", "LinuxPlayer", ...
    std::string version = "1.0.0";
    std::string deviceModel = "Headless";
    std::string deviceUniqueIdentifier = "headless-device";
    std::string operatingSystem = "Linux";
    int systemMemorySize = 4096;
    int graphicsMemorySize = 1024;
    int processorCount = 8;
    // Further device facts (the device report and the platform services read them).
    std::string buildGuid = "headless-build";
    std::string deviceType = "Handheld";          // "Handheld", "Desktop", "Console", "Unknown"
    std::string operatingSystemFamily = "Linux";  // "Windows", "MacOSX", "Linux", "Other"
    std::string graphicsDeviceName = "Null Device";
    std::string graphicsDeviceType = "Null";
    std::string graphicsDeviceVendor = "None";
    std::string graphicsDeviceVersion = "NULL 1.0";
    std::string installerName;                    // the store that installed the build, if known
    std::string installMode = "Store";
    std::string systemLanguage = "ChineseSimplified";
    std::string screenOrientation = "Portrait";
    std::string engineVersion = "1.0";
    bool isEditor = false;
    bool isFullScreen = true;
    int screenWidth = 1080;   // pixels
    int screenHeight = 1920;  // pixels
    int screenRefreshRate = 60;
    float screenDpi = 440.0f;
    // A headless machine has no radio to ask: the network counts as a local one unless set.
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

class Application {
public:
    static ApplicationSettings& Settings();
    static const std::string& persistentDataPath() { return Settings().persistentDataPath; }
    static const std::string& contentPath() { return Settings().contentPath; }
    static const std::string& hotUpdatePath() { return Settings().hotUpdatePath; }
    static const std::string& platform() { return Settings().platform; }
    static const std::string& version() { return Settings().version; }
    static NetworkReachability internetReachability() { return Settings().internetReachability; }
    // Restores every setting to its default (the test world calls it).
    static void Reset();
};

}  // namespace Engine
