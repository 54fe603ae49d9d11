#include "core/platform/IOSMgr.h"

#include "core/platform/HostReceivers.h"
#include "core/platform/NativeCallbacks.h"
#include "engine/GameObject.h"

namespace Norvane {
namespace {

Engine::Ref<IOSMgr>& Current() {
    static Engine::Ref<IOSMgr> current;
    return current;
}

}  // namespace

IOSMgr* IOSMgr::instance() {
    IOSMgr* m = Current().Get();
    return m && !m->IsDestroying() ? m : nullptr;
}

void IOSMgr::Awake() {
    Current() = this;
    if (gameObject()) Engine::DontDestroyOnLoad(gameObject());
    NativeCallbacks::Attach();
}

void IOSMgr::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

void IOSMgr::ShareSuccess(const std::string&) {
    if (auto* share = Ports::Get<HostShareReceiver>()) share->Success();
}

void IOSMgr::ShareFailure(const std::string&) {
    if (auto* share = Ports::Get<HostShareReceiver>()) share->Failure();
}

bool IOSMgr::Receive(const std::string& method, const std::string& text) {
    if (method == "ShareSuccess") ShareSuccess(text);
    else if (method == "ShareFailure") ShareFailure(text);
    else return false;
    return true;
}

}  // namespace Norvane
