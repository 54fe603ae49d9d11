#pragma once
// The one global settings and boot object of the client.
//
// It is a component on an object of the first scene ("Splash"); on creation it moves its object to
// the scene that survives scene loads and lives until the next full restart. It carries the
// start-up switches and connection settings (see GamePlaySettings: defaults, overridden by the
// program's settings file), sets the device up (target frame rate, the screen fitted to a design
// width of 750), initialises the managers in their fixed order (InitManager, once per start),
// restarts the whole game (Reload, the single way back to the start), restarts after a long
// absence in the background and polls the feedback badge.
//
// Managers and steps of later layers are reached through ManagerRegistry; questions to later
// layers (top panel, player record) through the ports PanelOnTop and DevicePlayer. Main thread
// only.
#include "core/boot/GamePlaySettings.h"
#include "core/boot/ScreenFit.h"
#include "core/platform/ChannelType.h"
#include "core/platform/LoginType.h"
#include "core/platform/PayChannelType.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Norvane {

enum class AddressFamily { IPv4, IPv6 };

// The settings fields (Host, Port, ServerUrl, the switches such as UseLocalResource, Decryption,
// NetEncryption, AutoLogin, TargetFPS, ResVer) and their defaults come from GamePlayObjectSettings.
class GamePlayManager : public Engine::Component, public GamePlayObjectSettings {
public:
    // Preference keys of this object.
    static constexpr const char* IsReloadKey = "isReload";
    static constexpr const char* ScreenWidthKey = "DEVICE_SCREEN_WIDTH";
    static constexpr const char* ScreenHeightKey = "DEVICE_SCREEN_HEIGHT";
    static constexpr const char* ScreenScaleWidthKey = "DEVICE_SCREEN_SCALE_WIDTH";
    static constexpr const char* ScreenScaleHeightKey = "DEVICE_SCREEN_SCALE_HEIGHT";
    // Seconds in the background before a restart when the constants table gives none.
    static constexpr int DefaultBackgroundRestartSeconds = 300;

    GamePlayManager();
    ~GamePlayManager() override;

    // The one object; null from Reload until the new first scene makes the next one.
    static GamePlayManager* Instance();

    // ---- state (the settings fields are the base's) ----
    std::any ServerData;  // the server-list reply record (set and read by the login screen)
    std::string ServerName;
    ChannelType channelType = ChannelType::Norvane;
    LoginType loginType = LoginType::None;
    PayChannelType payChannelType = PayChannelType::None;
    bool SwitchLogger = false;
    std::optional<std::vector<std::uint8_t>> NetCipher;  // the session cipher; never logged
    int LoginStatus = 0;  // 0 not logged in, 1 login reply received, 2 all login data received
    int ServerResVer = 0;
    AddressFamily IpvType = AddressFamily::IPv4;
    int scaleWidth = 0;
    int scaleHeight = 0;
    bool lastFeedBackRedPointState = false;

    // Static state (kept across a restart).
    static float ScreenScale();
    static float CameraBarHeightCache();
    static const std::string& FeedbackRoute();
    static const std::string& NoticeRoute();
    // Points the feedback service and the notice history at one web service (its address without
    // a path, e.g. the in-process server's): "<root>/feedback" and "<root>/notice/history".
    static void UseWebService(const std::string& root);

    // The content-file switches (UseLocalResource, Decryption) as the file loader reads them at
    // every load: those of the live object, or the defaults while there is none.
    struct FileSwitches {
        bool UseLocalResource;
        bool Decryption;
    };
    static FileSwitches CurrentFileSwitches();

    // ---- operations ----
    void SetResolution();
    void CheckNeedReconnect();
    void InitManager();
    void Reload();
    Engine::Routine CheckFeedback();
    void OpenFeedback();
    void UpdateFeedback();
    bool GetFeedbackRedPoint();
    std::string GetDeviceMetadata();

    std::string IMEI() const;
    Engine::Transform* ObjectPool();

    static bool IsIphoneXDevice();
    static bool IsIPad() { return false; }
    static float GetCameraBarHeight();

    // The background stopwatch: running since the last pause; nothing before the first pause.
    bool watcherRunning() const { return watcher_.has_value() && watcher_->running; }
    std::int64_t WatcherElapsedMilliseconds() const;

    // Feedback poll periods (real seconds).
    static constexpr double FeedbackRefreshSeconds = 30.0;
    static constexpr double FeedbackReadSeconds = 5.0;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    explicit GamePlayManager(GamePlaySettings settings);
    struct Stopwatch {
        double startedAt = 0;
        double stoppedAt = 0;
        bool running = false;
    };
    void RecordScreenOnce();
    static bool FeedbackScreenOnTop();

    GamePlaySettings settings_;
    Engine::Ref<Engine::Transform> objectPool_;
    std::optional<Stopwatch> watcher_;
};

}  // namespace Norvane
