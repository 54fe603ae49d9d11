/*
 * Answers each query straight from the application settings and keeps no state of its own. The
 * accessors go through one helper, so a changed setting shows at the next call. Only the mobile
 * check computes something, from the platform name.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/Application.h"

namespace Engine {
namespace {
// Asks for the settings at each call instead of holding a reference, so nothing here has to be
// refreshed when they change.
const ApplicationSettings& S() { return Application::Settings(); }
}  // namespace

// The text accessors return references into the settings, not copies: a caller that must keep a
// value across a change of the settings has to copy it.
const std::string& DeviceInfo::deviceModel() { return S().deviceModel; }
const std::string& DeviceInfo::deviceUniqueIdentifier() { return S().deviceUniqueIdentifier; }
const std::string& DeviceInfo::deviceType() { return S().deviceType; }
const std::string& DeviceInfo::operatingSystem() { return S().operatingSystem; }
const std::string& DeviceInfo::operatingSystemFamily() { return S().operatingSystemFamily; }
const std::string& DeviceInfo::platform() { return S().platform; }
const std::string& DeviceInfo::appVersion() { return S().version; }
const std::string& DeviceInfo::buildGuid() { return S().buildGuid; }
const std::string& DeviceInfo::engineVersion() { return S().engineVersion; }
const std::string& DeviceInfo::graphicsDeviceName() { return S().graphicsDeviceName; }
const std::string& DeviceInfo::graphicsDeviceType() { return S().graphicsDeviceType; }
const std::string& DeviceInfo::graphicsDeviceVendor() { return S().graphicsDeviceVendor; }
const std::string& DeviceInfo::graphicsDeviceVersion() { return S().graphicsDeviceVersion; }
int DeviceInfo::graphicsMemorySize() { return S().graphicsMemorySize; }
int DeviceInfo::systemMemorySize() { return S().systemMemorySize; }
int DeviceInfo::processorCount() { return S().processorCount; }
const std::string& DeviceInfo::systemLanguage() { return S().systemLanguage; }
const std::string& DeviceInfo::installerName() { return S().installerName; }
const std::string& DeviceInfo::installMode() { return S().installMode; }
bool DeviceInfo::isEditor() { return S().isEditor; }
bool DeviceInfo::isFullScreen() { return S().isFullScreen; }
int DeviceInfo::screenWidth() { return S().screenWidth; }
int DeviceInfo::screenHeight() { return S().screenHeight; }
int DeviceInfo::screenRefreshRate() { return S().screenRefreshRate; }
float DeviceInfo::screenDpi() { return S().screenDpi; }
const std::string& DeviceInfo::screenOrientation() { return S().screenOrientation; }
// An exact, case-sensitive match: "Android" gives true, while "android" or an empty name gives
// false.
bool DeviceInfo::isMobilePlatform() { return S().platform == "Android" || S().platform == "IPhonePlayer"; }

}  // namespace Engine
