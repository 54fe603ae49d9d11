/*
 * Gathers the device report from the player port, the GamePlayManager, the engine's application
 * settings and the current screen, then writes it as JSON. Collect takes a snapshot: numbers and
 * switches become text there, and ToJson only copies the fields out. A failure to read the player
 * or the quality level costs just those fields, so the rest of the report is still made.
 */
#include "core/boot/DeviceMetadata.h"

#include "core/boot/DevicePlayer.h"
#include "core/boot/GamePlayManager.h"
#include "core/boot/ScreenFit.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/render/QualitySettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Norvane {
namespace {

const char* Bool(bool b) { return b ? "True" : "False"; }

std::string CutOut(std::string text, const std::string& part) {
    // Searching for an empty text succeeds at every position and erases nothing, so the loop below
    // would never end.
    if (part.empty()) return text;
    // The search goes on from the place of the cut, where the following text has moved up. Cutting
    // ".xx" from "a.xx.b.xx" leaves "a.b".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

}  // namespace

DeviceMetadata DeviceMetadata::Collect(const GamePlayManager& gpm, const std::string& makerDomain) {
    const Engine::ApplicationSettings& app = Engine::Application::Settings();
    DeviceMetadata d;
    std::optional<PlayerSummary> player;
    // An exception from the player's side is logged and leaves player empty, as does a port
    // without a provider; both give uid 0 and the NoNickname text.
    try {
        if (auto* source = Ports::Get<DevicePlayer>()) player = source->Summary();
    } catch (const std::exception& e) {
        Engine::Log::Warn("DeviceMetadata: no player record: {}", e.what());
    }
    d.uid = player ? player->uid : 0;
    // An empty nickname counts as none and is replaced as well.
    d.nickname = player && !player->nickname.empty() ? player->nickname : NoNickname;
    d.logintype = LoginTypeName(gpm.loginType);
    d.channel = ChannelTypeName(gpm.channelType);
    d.imei = gpm.IMEI();
    d.resVersion = std::to_string(gpm.ResVer);
    d.host = CutOut(gpm.Host, makerDomain);
    d.BuildGUID = app.buildGuid;
    d.DeviceModel = app.deviceModel;
    d.DeviceType = app.deviceType;
    d.DeviceUniqueIdentifier = app.deviceUniqueIdentifier;
    d.DPI = fmt::format("{}", app.screenDpi);
    d.GraphicsDeviceName = app.graphicsDeviceName;
    d.GraphicsDeviceType = app.graphicsDeviceType;
    d.GraphicsDeviceVendor = app.graphicsDeviceVendor;
    d.GraphicsDeviceVersion = app.graphicsDeviceVersion;
    d.GraphicsMemorySize = std::to_string(app.graphicsMemorySize);
    d.InstallerName = app.installerName;
    d.InstallMode = app.installMode;
    d.IsEditor = Bool(app.isEditor);
    d.IsFullScreen = Bool(app.isFullScreen);
    d.OperatingSystem = app.operatingSystem;
    d.OperatingSystemFamily = app.operatingSystemFamily;
    d.Orientation = app.screenOrientation;
    d.Platform = app.platform;
    // Whatever is thrown here, the field ends up unset and is written as null.
    try {
        d.QualityLevel = Engine::QualitySettings::CurrentName();
    } catch (...) {
        d.QualityLevel.reset();
    }
    Resolution screen = ScreenFit::Current();
    d.ResolutionWidth = std::to_string(screen.width);
    d.ResolutionHeight = std::to_string(screen.height);
    d.ResolutionRefreshRate = std::to_string(app.screenRefreshRate);
    d.SystemLanguage = app.systemLanguage;
    d.SystemMemorySize = std::to_string(app.systemMemorySize);
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // The runtime's present target is preferred because it can differ from TargetFPS:
    // GamePlayManager lowers it to 1 while the application is paused.
    d.TargetFrameRate = std::to_string(runtime ? runtime->targetFrameRate() : gpm.TargetFPS);
    d.EngineVersion = app.engineVersion;
    d.Version = app.version;
    float frame = Engine::Time::unscaledDeltaTime();
    // The rate comes from the last frame alone, so a frame of 0.25 seconds gives 4. A frame time
    // of zero would divide by zero and is reported as "0".
    d.FramesPerSecond = frame > 0 ? fmt::format("{}", 1.0f / frame) : "0";
    // The headless run time keeps no managed heap and reports no battery.
    d.ManagedUsedSizeInBytes = "0";
    d.TotalAllocatedMemoryInBytes = "0";
    d.TotalReservedMemoryInBytes = "0";
    d.TotalUnusedReservedMemoryInBytes = "0";
    // -1 stands for no reading, where 0 would look like an empty battery.
    d.BatteryLevelInPercent = "-1";
    return d;
}

// ordered_json keeps the keys in the order they are assigned, while the plain json type would sort
// them. Moving a line below therefore moves its key in the report.
std::string DeviceMetadata::ToJson() const {
    nlohmann::ordered_json j;
    // A default-made JSON value is null, which is how an unset optional is written instead of
    // being left out.
    auto text = [](const std::optional<std::string>& v) { return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(); };
    j["uid"] = uid;
    j["nickname"] = nickname;
    j["logintype"] = logintype;
    j["channel"] = channel;
    j["gametype"] = text(gametype);
    j["imei"] = imei;
    j["resVersion"] = resVersion;
    j["host"] = host;
    j["BuildGUID"] = BuildGUID;
    j["DeviceModel"] = DeviceModel;
    j["DeviceType"] = DeviceType;
    j["DeviceUniqueIdentifier"] = DeviceUniqueIdentifier;
    j["DPI"] = DPI;
    j["GraphicsDeviceName"] = GraphicsDeviceName;
    j["GraphicsDeviceType"] = GraphicsDeviceType;
    j["GraphicsDeviceVendor"] = GraphicsDeviceVendor;
    j["GraphicsDeviceVersion"] = GraphicsDeviceVersion;
    j["GraphicsMemorySize"] = GraphicsMemorySize;
    j["InstallerName"] = InstallerName;
    j["InstallMode"] = InstallMode;
    j["IsEditor"] = IsEditor;
    j["IsFullScreen"] = IsFullScreen;
    j["OperatingSystem"] = OperatingSystem;
    j["OperatingSystemFamily"] = OperatingSystemFamily;
    j["Orientation"] = Orientation;
    j["Platform"] = Platform;
    j["QualityLevel"] = text(QualityLevel);
    j["ResolutionWidth"] = ResolutionWidth;
    j["ResolutionHeight"] = ResolutionHeight;
    j["ResolutionRefreshRate"] = ResolutionRefreshRate;
    j["SystemLanguage"] = SystemLanguage;
    j["SystemMemorySize"] = SystemMemorySize;
    j["TargetFrameRate"] = TargetFrameRate;
    j["EngineVersion"] = EngineVersion;
    j["Version"] = Version;
    j["FramesPerSecond"] = FramesPerSecond;
    j["ManagedUsedSizeInBytes"] = ManagedUsedSizeInBytes;
    j["TotalAllocatedMemoryInBytes"] = TotalAllocatedMemoryInBytes;
    j["TotalReservedMemoryInBytes"] = TotalReservedMemoryInBytes;
    j["TotalUnusedReservedMemoryInBytes"] = TotalUnusedReservedMemoryInBytes;
    j["BatteryLevelInPercent"] = BatteryLevelInPercent;
    // An indent of -1 gives a single line, and false keeps characters outside ASCII, such as those
    // of a nickname, as UTF-8. With the replace handler, bytes that are not valid UTF-8 become a
    // replacement character; the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Norvane
