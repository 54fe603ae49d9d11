#include "core/platform/NotificationMgr.h"

#include "core/platform/AndroidMgr.h"
#include "core/platform/HostReceivers.h"
#include "core/platform/NativeCallbacks.h"
#include "engine/GameObject.h"

namespace Norvane {
namespace {

Engine::Ref<NotificationMgr>& Current() {
    static Engine::Ref<NotificationMgr> current;
    return current;
}

}  // namespace

NotificationMgr* NotificationMgr::instance() { return Current().Get(); }

void NotificationMgr::Awake() {
    // One receiver for the whole run: an alarm fires whichever scene is loaded. The start scene
    // of a restart makes another, which goes again.
    if (NotificationMgr* kept = Current().Get(); kept && kept != this) {
        Engine::Destroy(gameObject());
        return;
    }
    Current() = this;
    Engine::DontDestroyOnLoad(gameObject());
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
    if (auto* clock = Ports::Get<HostNotificationReceiver>()) clock->Notification(id);
}

}  // namespace Norvane
