#pragma once
// The alarm clock's local notifications, scheduled through the platform bridge.
#include "engine/Component.h"

#include <string>

namespace Norvane {

class NotificationMgr : public Engine::Component {
public:
    static constexpr int NOTIFICATION_TAG_CLOCK = 1;

    // Set when the first component is made; it outlives scene loads (a later one removes its own
    // object). Null once its object is gone.
    static NotificationMgr* instance();

    void InitNotification();
    // desc is not passed on.
    void SetNotification(int id, const std::string& desc, int hour, int minute, const std::string& title,
                         const std::string& message, const std::string& sound, bool repeat);
    void RemoveNotification(int id);
    void CleanNotification() {}
    // Host callback: a notification fired or was tapped (its id as text).
    void OnNotification(const std::string& id);

protected:
    void Awake() override;
};

}  // namespace Norvane
