#pragma once
// Lifts the lock on the object of a UILockObjEventMsg (UnlockObjEvent).
#include "engine/Ref.h"
#include "ui/panels/QMgrBehaviour.h"
#include "ui/panels/UIFilterEvent.h"

namespace Engine {
class Object;
}

namespace Norvane {

class UIUnlockObjEventMsg : public QMsg {
public:
    explicit UIUnlockObjEventMsg(Engine::Object* unlockedObj)
        : QMsg(static_cast<int>(UIFilterEvent::UnlockObjEvent)), UnlockedObj(unlockedObj) {}
    Engine::Ref<Engine::Object> UnlockedObj;
};

}  // namespace Norvane
