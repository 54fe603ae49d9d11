#include "engine/NativeHost.h"
#include "engine/Singleton.h"

#include "engine/Runtime.h"
#include "engine/platform/HeadlessNativeHost.h"

#include <mutex>

namespace Engine {
namespace {

struct HostSlot {
    std::mutex mutex;
    std::shared_ptr<NativeHost> installed;  // null: the headless host
    std::shared_ptr<NativeHost> headless = std::make_shared<HeadlessNativeHost>();
    // The runtime that has our frame service and a token its hook holds: the token expires when
    // that runtime (and with it the hook) is gone, so a new runtime at the same address is not
    // mistaken for the old one.
    Runtime* runtime = nullptr;
    std::weak_ptr<int> token;
};

HostSlot& Slot() {
    static auto* slot = new HostSlot();  // lives for the whole process
    return *slot;
}

std::shared_ptr<NativeHost> CurrentShared() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    return slot.installed ? slot.installed : slot.headless;
}

}  // namespace

NativeHost& NativeHost::Current() { return *CurrentShared(); }

void NativeHost::Install(std::unique_ptr<NativeHost> host) {
    std::shared_ptr<NativeHost> old;
    {
        auto& slot = Slot();
        std::lock_guard lock(slot.mutex);
        old = std::move(slot.installed);
        slot.installed = std::move(host);
    }
    old.reset();  // outside the lock; a delivery in progress holds its own reference
    AttachToRuntime();
}

void NativeHost::AttachToRuntime() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) return;
    auto& slot = Slot();
    if (slot.runtime == runtime && !slot.token.expired()) return;
    auto token = std::make_shared<int>(0);
    slot.runtime = runtime;
    slot.token = token;
    runtime->AddFrameService([token]() {
        // Keep the host alive for the whole delivery even if a receiver installs another one.
        std::shared_ptr<NativeHost> host = CurrentShared();
        host->Deliver();
    });
}

void NativeHost::SetReceiver(Receiver receiver) {
    receiver_ = std::move(receiver);
    AttachToRuntime();
}

namespace {
// A host or receiver installed by one test world must not answer in the next.
void ResetNativeHost() {
    NativeHost::Install(nullptr);
    NativeHost::Current().SetReceiver(nullptr);
}
const bool kNativeHostResetRegistered = StaticState::Register(&ResetNativeHost);
}  // namespace

}  // namespace Engine
