#pragma once
// The device report handed to the host's feedback service: the player, the build and the device,
// written as one flat JSON object with the keys in the order of the fields below. Every value is
// a text except uid; a value that is not known is written as null.
#include <cstdint>
#include <optional>
#include <string>

namespace Norvane {

class GamePlayManager;

struct DeviceMetadata {
    std::int64_t uid = 0;
    std::string nickname;
    std::string logintype;
    std::string channel;
    std::optional<std::string> gametype;  // never filled
    std::string imei;
    std::string resVersion;
    std::string host;
    std::string BuildGUID;
    std::string DeviceModel;
    std::string DeviceType;
    std::string DeviceUniqueIdentifier;
    std::string DPI;
    std::string GraphicsDeviceName;
    std::string GraphicsDeviceType;
    std::string GraphicsDeviceVendor;
    std::string GraphicsDeviceVersion;
    std::string GraphicsMemorySize;
    std::string InstallerName;
    std::string InstallMode;
    std::string IsEditor;
    std::string IsFullScreen;
    std::string OperatingSystem;
    std::string OperatingSystemFamily;
    std::string Orientation;
    std::string Platform;
    std::optional<std::string> QualityLevel;  // unset when it cannot be read
    std::string ResolutionWidth;
    std::string ResolutionHeight;
    std::string ResolutionRefreshRate;
    std::string SystemLanguage;
    std::string SystemMemorySize;
    std::string TargetFrameRate;
    std::string EngineVersion;
    std::string Version;
    std::string FramesPerSecond;
    std::string ManagedUsedSizeInBytes;
    std::string TotalAllocatedMemoryInBytes;
    std::string TotalReservedMemoryInBytes;
    std::string TotalUnusedReservedMemoryInBytes;
    std::string BatteryLevelInPercent;

    static constexpr const char* NoNickname = "无";

    // The report for the running client; makerDomain is cut out of the host.
    static DeviceMetadata Collect(const GamePlayManager& gpm, const std::string& makerDomain);
    std::string ToJson() const;
};

}  // namespace Norvane
