#pragma once
// The managers that the start-up object initialises and tears down, and the restart steps that
// belong to later layers (the network, the UI root, the start scene).
//
// Each layer registers what it provides at start-up:
//   ManagerRegistry::Register(ManagerId::AudioManager,
//                             [] { AudioManager::Instance()->Init(); },
//                             [] { AudioManager::Instance()->UnInit(); });
//   ManagerRegistry::SetRestartStep(RestartStep::DisconnectNetwork, [] { ... });
// GamePlayManager::InitManager runs the init calls in InitOrder and Reload the teardown calls in
// UnInitOrder (the HTTP client, the alarm clock and the purchase service are never torn down, so
// their teardown is never called). A slot with nothing registered is skipped. The time manager
// and the data-service manager are registered by the core itself.
//
// A call that throws is logged and the sequence goes on: start-up and restart never fail.
#include "core/util/Singleton.h"

#include <array>
#include <functional>
#include <map>

namespace Norvane {

enum class ManagerId {
    AudioManager,
    AtlasManager,
    TimeManager,
    DownloaderManager,
    HttpManager,
    NetworkManager,
    ProxyManager,
    SaveMissingWord,
    RedPointSystem,
    PopWndManager,
    ClockManager,
    IAPManager,  // init: InitializePurchasing on the purchase manager's instance
    FSMLogin,    // teardown only: drops the login state machine
};

enum class RestartStep {
    ResetCipher,           // the message cipher stops using its cached session cipher
    CloseNetLoadingPanel,  // without fade
    DisconnectNetwork,
    TearDownUI,            // QUIManager.UnInit, then the UI root's object is destroyed
    LoadStartScene,        // loads "Splash" again, replacing the current scene
};

const char* ManagerName(ManagerId id);
const char* RestartStepName(RestartStep step);

class ManagerRegistry : public Singleton<ManagerRegistry> {
    NORVANE_SINGLETON(ManagerRegistry);

public:
    static constexpr std::array<ManagerId, 12> InitOrder{
        ManagerId::AudioManager,  ManagerId::AtlasManager,    ManagerId::TimeManager,    ManagerId::DownloaderManager,
        ManagerId::HttpManager,   ManagerId::NetworkManager,  ManagerId::ProxyManager,   ManagerId::SaveMissingWord,
        ManagerId::RedPointSystem, ManagerId::PopWndManager,  ManagerId::ClockManager,   ManagerId::IAPManager,
    };
    static constexpr std::array<ManagerId, 10> UnInitOrder{
        ManagerId::AudioManager,   ManagerId::AtlasManager,    ManagerId::TimeManager,
        ManagerId::DownloaderManager, ManagerId::NetworkManager, ManagerId::ProxyManager,
        ManagerId::SaveMissingWord, ManagerId::RedPointSystem, ManagerId::PopWndManager,
        ManagerId::FSMLogin,
    };

    using Call = std::function<void()>;
    // Replaces what was registered for the slot; an empty call leaves that half unset.
    static void Register(ManagerId id, Call init, Call uninit = {});
    static void SetRestartStep(RestartStep step, Call call);
    // Removes a registration (tests, or a layer that goes away).
    static void Unregister(ManagerId id);

    static bool HasInit(ManagerId id);
    static bool HasUnInit(ManagerId id);
    static bool HasRestartStep(RestartStep step);

    // Used by GamePlayManager.
    static void RunInit(ManagerId id);
    static void RunUnInit(ManagerId id);
    static void RunRestartStep(RestartStep step);

    void OnSingletonInit() override;

private:
    ManagerRegistry() = default;
    struct Entry {
        Call init;
        Call uninit;
    };
    static void Run(const Call& call, const char* what, const char* name);

    std::map<ManagerId, Entry> managers_;
    std::map<RestartStep, Call> steps_;
};

}  // namespace Norvane
