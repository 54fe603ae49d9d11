#include "core/util/PlatformUtil.h"

#include "engine/Application.h"

namespace Norvane {

std::optional<std::string> PlatformUtil::GetPlatformForAssetBundles(std::string_view platform) {
    if (platform == "OSXPlayer") return "OSX";
    if (platform == "WindowsPlayer") return "Windows";
    if (platform == "IPhonePlayer") return "iOS";
    if (platform == "Android") return "Android";
    if (platform == "WebGLPlayer") return "WebGL";
    return std::nullopt;
}

std::optional<std::string> PlatformUtil::GetPlatformName() {
    return GetPlatformForAssetBundles(Engine::Application::platform());
}

}  // namespace Norvane
