#pragma once
// Locks taps to one object (LockObjEvent); a second lock waits for its unlock.
#include "engine/Ref.h"
#include "ui/panels/QMgrBehaviour.h"
#include "ui/panels/UIFilterEvent.h"

namespace Engine {
class Object;
}

namespace Norvane {

class UILockObjEventMsg : public QMsg {
public:
    explicit UILockObjEventMsg(Engine::Object* lockedObj)
        : QMsg(static_cast<int>(UIFilterEvent::LockObjEvent)), LockedObj(lockedObj) {}
    Engine::Ref<Engine::Object> LockedObj;
};

}  // namespace Norvane
