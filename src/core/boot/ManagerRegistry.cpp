/*
 * Maps each manager slot to an init and a teardown call and runs either half on request.
 * OnSingletonInit fills the slots the core provides, and Register can replace them or add others.
 * RunInit and RunUnInit look a slot up, copy its call and pass it to Run, which logs an exception
 * instead of letting it out.
 */
#include "core/boot/ManagerRegistry.h"

#include "core/services/ProxyManager.h"
#include "core/hotupdate/DownloaderManager.h"
#include "core/time/TimeManager.h"
#include "engine/Log.h"

#include <exception>

namespace Norvane {

const char* ManagerName(ManagerId id) {
    switch (id) {
        case ManagerId::AudioManager: return "AudioManager";
        case ManagerId::AtlasManager: return "AtlasManager";
        case ManagerId::TimeManager: return "TimeManager";
        case ManagerId::DownloaderManager: return "DownloaderManager";
        case ManagerId::HttpManager: return "HttpManager";
        case ManagerId::NetworkManager: return "NetworkManager";
        case ManagerId::ProxyManager: return "ProxyManager";
        case ManagerId::SaveMissingWord: return "SaveMissingWord";
        case ManagerId::RedPointSystem: return "RedPointSystem";
        case ManagerId::PopWndManager: return "PopWndManager";
        case ManagerId::ClockManager: return "ClockManager";
        case ManagerId::IAPManager: return "IAPManager";
        case ManagerId::FSMLogin: return "FSMLogin";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

// Each lambda asks for its manager when it runs, not when it is stored, so filling the map touches
// no manager. A null instance turns the call into a no-op.
void ManagerRegistry::OnSingletonInit() {
    managers_[ManagerId::TimeManager] = {
        [] {
            if (TimeManager* m = TimeManager::Instance()) m->Init();
        },
        [] {
            if (TimeManager* m = TimeManager::Instance()) m->UnInit();
        }};
    managers_[ManagerId::DownloaderManager] = {
        [] {
            if (DownloaderManager* m = DownloaderManager::Instance()) m->Init();
        },
        [] {
            if (DownloaderManager* m = DownloaderManager::Instance()) m->UnInit();
        }};
    managers_[ManagerId::ProxyManager] = {
        [] {
            if (ProxyManager* m = ProxyManager::Instance()) m->Init();
        },
        [] {
            if (ProxyManager* m = ProxyManager::Instance()) m->UnInit();
        }};
}

void ManagerRegistry::Register(ManagerId id, Call init, Call uninit) {
    // Both halves are overwritten together: registering a slot again with only an init call also
    // drops its earlier teardown.
    Instance().managers_[id] = {std::move(init), std::move(uninit)};
}

void ManagerRegistry::Unregister(ManagerId id) { Instance().managers_.erase(id); }

bool ManagerRegistry::HasInit(ManagerId id) {
    auto& m = Instance().managers_;
    auto it = m.find(id);
    // Looking up with find keeps the query from adding an empty entry, as operator[] would.
    return it != m.end() && it->second.init;
}

bool ManagerRegistry::HasUnInit(ManagerId id) {
    auto& m = Instance().managers_;
    auto it = m.find(id);
    return it != m.end() && it->second.uninit;
}

void ManagerRegistry::Run(const Call& call, const char* what, const char* name) {
    // Calling an empty std::function throws std::bad_function_call, which would be logged below as
    // a failure of a slot that merely has no such half.
    if (!call) return;
    try {
        call();
    } catch (const std::exception& e) {
        Engine::Log::Error("GamePlayManager: {} of {} failed: {}", what, name, e.what());
    } catch (...) {
        Engine::Log::Error("GamePlayManager: {} of {} failed", what, name);
    }
}

void ManagerRegistry::RunInit(ManagerId id) {
    auto& m = Instance().managers_;
    auto it = m.find(id);
    if (it == m.end()) return;
    Call call = it->second.init;  // the call may re-register
    Run(call, "Init", ManagerName(id));
}

void ManagerRegistry::RunUnInit(ManagerId id) {
    auto& m = Instance().managers_;
    auto it = m.find(id);
    if (it == m.end()) return;
    // Copied as in RunInit: if the call replaces or erases its own slot, the stored function would
    // be destroyed while still running.
    Call call = it->second.uninit;
    Run(call, "UnInit", ManagerName(id));
}

}  // namespace Norvane
