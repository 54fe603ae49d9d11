#pragma once
// The managers that the start-up object initialises and tears down. (What a restart asks of the
// connection and the UI layer are the ports NetRestart and UiRestart.)
//
// Each layer registers what it provides at start-up:
//   ManagerRegistry::Register(ManagerId::AudioManager,
//                             [] { AudioManager::Instance()->Init(); },
//                             [] { AudioManager::Instance()->UnInit(); });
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

const char* ManagerName(ManagerId id);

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
    // Removes a registration (tests, or a layer that goes away).
    static void Unregister(ManagerId id);

    static bool HasInit(ManagerId id);
    static bool HasUnInit(ManagerId id);

    // Used by GamePlayManager.
    static void RunInit(ManagerId id);
    static void RunUnInit(ManagerId id);

    // Runs the call (none: nothing); one that throws is logged as "<what> of <name> failed".
    static void Run(const Call& call, const char* what, const char* name);

    void OnSingletonInit() override;

private:
    ManagerRegistry() = default;
    struct Entry {
        Call init;
        Call uninit;
    };

    std::map<ManagerId, Entry> managers_;
};

}  // namespace Norvane
