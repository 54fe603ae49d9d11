/*
 * Turns each lock message into a change of one of the three state fields. The two flags depend on
 * the key alone, while the object lock also needs the message of the matching class and holds one
 * object at a time.
 */
#include "ui/panels/UIEventLockManager.h"

#include "core/util/ComponentSingletonProperty.h"
#include "engine/Log.h"
#include "ui/panels/UIFilterEvent.h"
#include "ui/panels/UILockObjEventMsg.h"
#include "ui/panels/UIUnlockObjEventMsg.h"

namespace Norvane {

UIEventLockManager* UIEventLockManager::Instance() {
    return ComponentSingletonProperty<UIEventLockManager>::Instance();
}

void UIEventLockManager::ProcessMsg(int key, QMsg* msg) {
    if (msg) Engine::Log::Info("{0}", msg->EventID);
    switch (static_cast<UIFilterEvent>(key)) {
        case UIFilterEvent::DelayLock:
            Engine::Log::Info("receive");
            LockBtnOnClick = true;
            break;
        case UIFilterEvent::Lock:
            Engine::Log::Info("Lock");
            Lock = true;
            break;
        case UIFilterEvent::UnLock:
            Engine::Log::Info("UnLock");
            Lock = false;
            break;
        case UIFilterEvent::LockObjEvent: {
            auto* lock = dynamic_cast<UILockObjEventMsg*>(msg);
            // A null message or one of another class ends here with the state unchanged.
            if (!lock) break;
            Engine::Object* o = lock->LockedObj.Get();
            Engine::Object* held = LockedObj.Get();
            if (!held) {
                LockedObj = o;
            } else if (held == o) {
                Engine::Log::Warn("error: curLockedObj is already seted");
            } else {
                // The first lock wins: with A held, a request for B is only logged and A stays
                // locked.
                Engine::Log::Error("error: pre obj need unlocked");
            }
            break;
        }
        case UIFilterEvent::UnlockObjEvent: {
            auto* unlock = dynamic_cast<UIUnlockObjEventMsg*>(msg);
            if (!unlock) break;
            Engine::Object* o = unlock->UnlockedObj.Get();
            Engine::Object* held = LockedObj.Get();
            // Only the object that holds the lock can release it. Testing `held` first keeps a
            // null request from matching an empty lock.
            if (held && held == o) {
                // The message's own reference is cleared too, so its sender can see that the
                // unlock took effect.
                unlock->UnlockedObj.Reset();
                LockedObj.Reset();
            } else if (!held) {
                Engine::Log::Warn("error: curLockedObj is already unlocked");
            } else {
                Engine::Log::Error("error: pre obj need unlocked");
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace Norvane
