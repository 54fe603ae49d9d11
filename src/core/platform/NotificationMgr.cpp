#include "core/platform/NotificationMgr.h"

#include "core/platform/AndroidMgr.h"
#include "core/platform/BridgeHooks.h"
#include "core/platform/NativeCallbacks.h"

namespace Norvane {
namespace {

Engine::Ref<NotificationMgr>& Current() {
    static Engine::Ref<NotificationMgr> current;
    return current;
}

}  // namespace

NotificationMgr* NotificationMgr::instance() { return Current().Get(); }

void NotificationMgr::Awake() {
    Current() = this;
    NativeCallbacks::Attach();
}

void NotificationMgr::InitNotification() { AndroidMgr::JumpNotificationSettingIfNeed(); }

void NotificationMgr::SetNotification(int id, const std::string& /*desc*/, int hour, int minute,
                                      const std::string& title, const std::string& message,
                                      const std::string& sound, bool repeat) {
    AndroidMgr::AddNotification(id, title, message, sound, hour, minute, repeat);
}

void NotificationMgr::RemoveNotification(int id) { AndroidMgr::RemoveNotification(id); }

void NotificationMgr::OnNotification(const std::string& id) {
    if (auto& call = BridgeHooks::Instance().onNotification) call(id);
}

}  // namespace Norvane
