/*
 * Runs the life of the start-up object: it sets frame rate and resolution on waking, starts the
 * managers, watches for long pauses and restarts the game from the start scene. Values that must
 * outlast one manager, such as the screen scale and the web routes, sit in the BootState
 * singleton, which also tells Instance which manager is current. A return from pause refits the
 * screen, then compares the time away with a limit and may end in Reload. InitManager starts the
 * feedback polling, and Reload stops it with the other coroutines.
 */
#include "core/boot/GamePlayManager.h"

#include "core/boot/PanelOnTop.h"
#include "core/boot/CoreConstants.h"
#include "core/boot/DeviceMetadata.h"
#include "core/boot/ManagerRegistry.h"
#include "core/boot/NetRestart.h"
#include "core/boot/StartScene.h"
#include "core/boot/UiRestart.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/platform/AndroidMgr.h"
#include "core/platform/IOSMgr.h"
#include "core/util/Singleton.h"
#include "engine/Application.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

#include <array>
#include <cmath>
#include <string_view>

namespace Norvane {
namespace {

// What outlives one GamePlayManager: the static fields.
class BootState : public Singleton<BootState> {
    NORVANE_SINGLETON(BootState);

public:
    // Set in Awake and cleared by OnDestroy or Reload, so it can be empty while the rest of the
    // state is kept.
    Engine::Ref<GamePlayManager> instance;
    float screenScale = 1.0f;
    // Below zero means the height has not been obtained yet; GetCameraBarHeight fills it.
    float cameraBarHeight = -1.0f;
    std::string feedbackRoute = GamePlaySettings{}.FeedbackRoute;
    std::string noticeRoute = GamePlaySettings{}.NoticeRoute;

private:
    BootState() = default;
};

constexpr std::array<std::string_view, 13> kNotchedModels{
    "iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,6", "iPhone11,4", "iPhone12,1",
    "iPhone12,3", "iPhone12,5", "iPhone13,1", "iPhone13,2", "iPhone13,3", "iPhone13,4",
};

void SetFrameRate(int fps) {
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->SetTargetFrameRate(fps);
}

// "hh:mm:ss.fffffff", as a span of time is written in the log.
std::string FormatSpan(std::int64_t milliseconds) {
    // For example, 3725042 ms gives 1 hour, 62 % 60 = 2 minutes, 3725 % 60 = 5 seconds and 42 ms,
    // written "01:02:05.0420000". Hours are not wrapped into days, and a negative span is written
    // as zero.
    std::int64_t ms = milliseconds < 0 ? 0 : milliseconds;
    std::int64_t h = ms / 3'600'000, m = ms / 60'000 % 60, s = ms / 1000 % 60, f = ms % 1000;
    return fmt::format("{:02}:{:02}:{:02}.{:03}0000", h, m, s, f);
}

}  // namespace

GamePlayManager::GamePlayManager() : GamePlayManager(GamePlaySettings::Load()) {}

// The base class is initialised before the member, so the settings are copied from before they are
// moved away. Building a manager also overwrites the routes, so those set by UseWebService last
// only until the next one is built.
GamePlayManager::GamePlayManager(GamePlaySettings settings)
    : GamePlayObjectSettings(settings), settings_(std::move(settings)) {
    BootState& state = BootState::Instance();
    state.feedbackRoute = settings_.FeedbackRoute;
    state.noticeRoute = settings_.NoticeRoute;
}

GamePlayManager::~GamePlayManager() = default;

GamePlayManager* GamePlayManager::Instance() {
    if (!BootState::Exists()) return nullptr;
    GamePlayManager* gpm = BootState::Instance().instance.Get();
    // A manager already being destroyed counts as absent, so callers must expect null during a
    // restart.
    return gpm && !gpm->IsDestroying() ? gpm : nullptr;
}

float GamePlayManager::ScreenScale() { return BootState::Instance().screenScale; }
float GamePlayManager::CameraBarHeightCache() { return BootState::Instance().cameraBarHeight; }
const std::string& GamePlayManager::FeedbackRoute() { return BootState::Instance().feedbackRoute; }
const std::string& GamePlayManager::NoticeRoute() { return BootState::Instance().noticeRoute; }

void GamePlayManager::UseWebService(const std::string& root) {
    BootState& state = BootState::Instance();
    state.feedbackRoute = root + "/feedback";
    state.noticeRoute = root + "/notice/history";
}

GamePlayManager::FileSwitches GamePlayManager::CurrentFileSwitches() {
    // Used while no manager is alive, so that files can be read under the default switches before
    // start-up and between two runs.
    static const GamePlayObjectSettings defaults;
    const GamePlayManager* gpm = Instance();
    const GamePlayObjectSettings& from = gpm ? static_cast<const GamePlayObjectSettings&>(*gpm) : defaults;
    return {from.UseLocalResource, from.Decryption};
}

void GamePlayManager::Awake() {
    BootState::Instance().instance = this;
    // The object survives scene changes, which is why Reload has to destroy it explicitly.
    if (gameObject()) Engine::DontDestroyOnLoad(gameObject());

    // The request-logger switch governs request logging only (off in a release start): the
    // engine's console output stays as the program set it, so warnings and errors always show.
    SwitchLogger = false;

    SetFrameRate(TargetFPS);  // the headless engine has no screen to keep awake
    if (InnerServer) ServerUrl = settings_.InnerServerUrl;
    RecordScreenOnce();
    SetResolution();
}

void GamePlayManager::OnDestroy() {
    BootState& state = BootState::Instance();
    // After a restart a newer manager may already be registered when the old one is torn down; its
    // entry must stay.
    if (state.instance.Get() == this) state.instance.Reset();
}

// Writes the first screen size seen to the preferences. Width and height are tested apart, and a
// pair is written only when both its size and its scale are missing, so later starts keep the
// first values.
void GamePlayManager::RecordScreenOnce() {
    Resolution screen = ScreenFit::Current();
    float w = static_cast<float>(screen.width);
    float h = static_cast<float>(screen.height);
    if (Engine::Preferences::GetInt(ScreenWidthKey, 0) == 0 &&
        Engine::Preferences::GetFloat(ScreenScaleWidthKey, 0.0f) < 0.1f) {
        Engine::Preferences::SetInt(ScreenWidthKey, screen.width);
        Engine::Preferences::SetFloat(ScreenScaleWidthKey, w / static_cast<float>(ScreenFit::DesignWidth));
    }
    if (Engine::Preferences::GetInt(ScreenHeightKey, 0) == 0 &&
        Engine::Preferences::GetFloat(ScreenScaleHeightKey, 0.0f) < 0.1f && screen.width > 0 && screen.height > 0) {
        // The height the design would have at this screen's shape: with w / h = 0.5 it is twice
        // DesignWidth. The size checks above keep both divisions away from zero.
        float designHeight = std::floor(static_cast<float>(ScreenFit::DesignWidth) / (w / h));
        Engine::Preferences::SetInt(ScreenHeightKey, screen.height);
        if (designHeight > 0) Engine::Preferences::SetFloat(ScreenScaleHeightKey, h / designHeight);
    }
}

void GamePlayManager::SetResolution() {
    // Fit works on a copy of the three scales, which are written back afterwards whether or not a
    // new resolution is to be applied.
    ScreenFitState state{scaleWidth, scaleHeight, BootState::Instance().screenScale};
    std::optional<Resolution> apply = ScreenFit::Fit(ScreenFit::Current(), state);
    scaleWidth = state.scaleWidth;
    scaleHeight = state.scaleHeight;
    BootState::Instance().screenScale = state.screenScale;
    if (apply) ScreenFit::Apply(*apply, true);
}

void GamePlayManager::OnApplicationPause(bool paused) {
    if (paused) {
        SetFrameRate(1);
        // Each pause starts a new stopwatch, so the time away is that of the latest pause and not
        // a sum.
        watcher_ = Stopwatch{Engine::Time::realtimeSinceStartup(), 0, true};
        return;
    }
    // The time away is checked before the normal frame rate returns, and the check may already
    // have started a restart.
    SetResolution();
    CheckNeedReconnect();
    SetFrameRate(TargetFPS);
}

std::int64_t GamePlayManager::WatcherElapsedMilliseconds() const {
    if (!watcher_) return 0;
    double end = watcher_->running ? Engine::Time::realtimeSinceStartup() : watcher_->stoppedAt;
    // Whole microseconds first, so the floating-point noise of the clock never loses a millisecond.
    auto micros = static_cast<std::int64_t>(std::llround((end - watcher_->startedAt) * 1e6));
    return micros < 0 ? 0 : micros / 1000;
}

void GamePlayManager::CheckNeedReconnect() {
    // Without an earlier pause there is nothing to measure.
    if (!watcher_) return;
    // The limit is widened to 64 bits before it is turned into milliseconds, so a large constant
    // cannot overflow an int. With 300 seconds the limit is 300000 ms: exactly that passes, 300001
    // restarts.
    std::int64_t limit = static_cast<std::int64_t>(CoreConstants::GetInt(CoreConstants::BackgroundRestartSeconds,
                                                                         DefaultBackgroundRestartSeconds)) *
                         1000;
    std::int64_t elapsed = WatcherElapsedMilliseconds();
    if (elapsed <= limit) return;
    Engine::Log::Warn("Restart by background-timeout {} ", FormatSpan(elapsed));
    Reload();
    watcher_->stoppedAt = Engine::Time::realtimeSinceStartup();
    watcher_->running = false;
}

void GamePlayManager::InitManager() {
    LoginStatus = 0;
    for (ManagerId id : ManagerRegistry::InitOrder) ManagerRegistry::RunInit(id);
    StartCoroutine(CheckFeedback());
}

// Takes the running game down and loads the start scene. The order matters: the network is cut and
// the UI removed before the managers are shut down, and the scene load comes last. The network and
// UI steps are skipped when their port has no provider.
void GamePlayManager::Reload() {
    NetRestart* net = Ports::Get<NetRestart>();
    if (net) ManagerRegistry::Run([net] { net->ResetCipher(); }, "restart step", "ResetCipher");
    NetCipher.reset();
    if (net) ManagerRegistry::Run([net] { net->CloseWaitScreen(); }, "restart step", "CloseNetLoadingPanel");
    LoginStatus = 0;
    // Kept in the preferences because this object, and its fields with it, will be gone when the
    // next start reads it.
    Engine::Preferences::SetInt(IsReloadKey, 1);
    if (AndroidMgr* android = AndroidMgr::instance()) Engine::Destroy(android->gameObject());
    if (IOSMgr* ios = IOSMgr::instance()) Engine::Destroy(ios->gameObject());
    // Tweens and delayed calls of the old run (the heartbeat among them) stop without completing.
    Engine::Tweens::KillAll(false);
    Engine::KillAllDelayed();
    if (net) ManagerRegistry::Run([net] { net->Disconnect(); }, "restart step", "DisconnectNetwork");
    if (UiRestart* ui = Ports::Get<UiRestart>()) ManagerRegistry::Run([ui] { ui->TearDown(); }, "restart step", "TearDownUI");
    for (ManagerId id : ManagerRegistry::UnInitOrder) ManagerRegistry::RunUnInit(id);
    StopAllCoroutines();
    if (gameObject()) Engine::Destroy(gameObject());
    // Cleared at once, so Instance answers null from here until the next manager wakes.
    BootState::Instance().instance.Reset();
    StartScene::LoadAsync();
}

bool GamePlayManager::FeedbackScreenOnTop() {
    auto* screens = Ports::Get<PanelOnTop>();
    return screens && screens->FeedbackScreenOnTop();
}

// Sends the badge state once at the start, whatever it is, and afterwards only when it changes.
// Asking for a new count and reading the badge run on separate timers, since UpdateFeedback
// returns no result.
Engine::Routine GamePlayManager::CheckFeedback() {
    double refreshedAt = Engine::Time::realtimeSinceStartup();
    double readAt = refreshedAt;
    UpdateFeedback();
    bool state = GetFeedbackRedPoint();
    lastFeedBackRedPointState = state;
    QEventSystem::SendEvent(GameSystemEvents::OnChackFeedbackRedpoint, EventArgs{state});
    for (;;) {
        // The timers are only looked at while such a screen is on top. After a long stay elsewhere
        // both are overdue and run on the first frame back.
        if (FeedbackScreenOnTop()) {
            double now = Engine::Time::realtimeSinceStartup();
            if (now - refreshedAt > FeedbackRefreshSeconds) {
                refreshedAt = now;
                UpdateFeedback();
            }
            if (now - readAt > FeedbackReadSeconds) {
                readAt = now;
                bool current = GetFeedbackRedPoint();
                if (current != lastFeedBackRedPointState) {
                    QEventSystem::SendEvent(GameSystemEvents::OnChackFeedbackRedpoint, EventArgs{current});
                    lastFeedBackRedPointState = current;
                }
            }
        }
        // Waits on every pass, also when nothing was due; otherwise the loop would never give
        // control back.
        co_await Engine::NextFrame();
    }
}

void GamePlayManager::OpenFeedback() { AndroidMgr::OpenFeedback(GetDeviceMetadata()); }

void GamePlayManager::UpdateFeedback() { AndroidMgr::UpdateFeedbackCount(); }

bool GamePlayManager::GetFeedbackRedPoint() { return AndroidMgr::GetFeedbackRedPoint(); }

std::string GamePlayManager::GetDeviceMetadata() {
    return DeviceMetadata::Collect(*this, settings_.MakerDomain).ToJson();
}

std::string GamePlayManager::IMEI() const { return Engine::Application::Settings().deviceUniqueIdentifier; }

// Finds or makes the child that holds pooled objects: first the remembered one, then a living
// child of that name, then a new one. Null is returned when the manager has no game object.
Engine::Transform* GamePlayManager::ObjectPool() {
    if (Engine::Transform* cached = objectPool_.Get()) return cached;
    Engine::GameObject* self = gameObject();
    if (!self) return nullptr;
    for (std::size_t i = 0; i < self->childCount(); ++i) {
        Engine::GameObject* child = self->GetChild(i);
        // A child on its way out is passed over, as it would vanish together with what is put
        // under it.
        if (child && child->name() == "ObjectPool" && !child->IsDestroying()) {
            objectPool_ = child->transform();
            return child->transform();
        }
    }
    Engine::GameObject* pool = Engine::GameObject::Create("ObjectPool", self);
    if (!pool) return nullptr;
    pool->transform()->SetLocalPosition({0, 0, 0});
    pool->transform()->SetLocalScale({1, 1, 1});
    objectPool_ = pool->transform();
    return pool->transform();
}

bool GamePlayManager::IsIphoneXDevice() {
    const std::string& model = Engine::Application::Settings().deviceModel;
    // The model must match in full; a longer or shorter name is not taken.
    for (std::string_view m : kNotchedModels)
        if (model == m) return true;
    return false;
}

float GamePlayManager::GetCameraBarHeight() {
    BootState& state = BootState::Instance();
    // The unscaled height is what is cached, so a later change of screen scale still gives the
    // right result. A negative answer is asked for again on the next call.
    if (state.cameraBarHeight < 0) state.cameraBarHeight = AndroidMgr::GetCameraBarHeight();
    // Guards the division below, where a height of 60 at scale 0.5 becomes 120.
    if (state.screenScale <= 0) return state.cameraBarHeight;
    return state.cameraBarHeight / state.screenScale;
}

}  // namespace Norvane
