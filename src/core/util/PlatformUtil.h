#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

class PlatformUtil {
public:
    // The asset-bundle folder of a run-time platform name: "OSXPlayer" "OSX", "WindowsPlayer"
    // "Windows", "IPhonePlayer" "iOS", "Android" "Android", "WebGLPlayer" "WebGL"; nothing else.
    static std::optional<std::string> GetPlatformForAssetBundles(std::string_view platform);
    // The same for the platform the program runs on (Engine::Application's setting).
    static std::optional<std::string> GetPlatformName();
};

}  // namespace Norvane
