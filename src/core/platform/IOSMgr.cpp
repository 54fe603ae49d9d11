/*
 * Receives share results from the host and hands them to the share receiver, dropping the host's
 * text. Awake makes the component current and attaches the callbacks; Receive then picks the
 * handler by name.
 */
#include "core/platform/IOSMgr.h"

#include "core/platform/HostReceivers.h"
#include "core/platform/NativeCallbacks.h"
#include "engine/GameObject.h"

namespace Norvane {
namespace {

Engine::Ref<IOSMgr>& CurrentIOSMgr() {
    static Engine::Ref<IOSMgr> current;
    return current;
}

}  // namespace

IOSMgr* IOSMgr::instance() {
    IOSMgr* m = CurrentIOSMgr().Get();
    // A component already being destroyed counts as gone, even while the reference still finds it.
    return m && !m->IsDestroying() ? m : nullptr;
}

void IOSMgr::Awake() {
    CurrentIOSMgr() = this;
    if (gameObject()) Engine::DontDestroyOnLoad(gameObject());
    NativeCallbacks::Attach();
}

void IOSMgr::OnDestroy() {
    // A newer component may have taken the place since; its entry must stay.
    if (CurrentIOSMgr().Get() == this) CurrentIOSMgr().Reset();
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
