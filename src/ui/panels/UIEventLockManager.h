#pragma once
// The framework's click lock: a manager of the UIFilter block (12000) that keeps three pieces of
// lock state and changes them when it processes the messages of its block (sent to it with
// SendMsg). Nothing in the client reads the state yet.
#include "core/util/ISingleton.h"
#include "engine/Ref.h"
#include "ui/panels/QMgrBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {
class Object;
}

namespace Norvane {

enum class UIFilterEvent : int {
    Began = 12000,
    DelayLock = 12001,
    Lock = 12002,
    UnLock = 12003,
    LockObjEvent = 12004,
    UnlockObjEvent = 12005,
    Ended = 12006,
};

class UILockOnClickEventMsg : public QMsg {
public:
    explicit UILockOnClickEventMsg(float lockTime)
        : QMsg(static_cast<int>(UIFilterEvent::DelayLock)), LockTime(lockTime) {}
    std::uint16_t DstEventId = 0;
    float LockTime = 0;
    std::shared_ptr<const std::function<bool()>> Validate = AlwaysTrue();

private:
    static std::shared_ptr<const std::function<bool()>> AlwaysTrue();
};

class LockMsg : public QMsg {
public:
    LockMsg() : QMsg(static_cast<int>(UIFilterEvent::Lock)) {}
};

class UnLockMsg : public QMsg {
public:
    UnLockMsg() : QMsg(static_cast<int>(UIFilterEvent::UnLock)) {}
};

class UILockObjEventMsg : public QMsg {
public:
    explicit UILockObjEventMsg(Engine::Object* lockedObj)
        : QMsg(static_cast<int>(UIFilterEvent::LockObjEvent)), LockedObj(lockedObj) {}
    Engine::Ref<Engine::Object> LockedObj;
};

class UIUnlockObjEventMsg : public QMsg {
public:
    explicit UIUnlockObjEventMsg(Engine::Object* unlockedObj)
        : QMsg(static_cast<int>(UIFilterEvent::UnlockObjEvent)), UnlockedObj(unlockedObj) {}
    Engine::Ref<Engine::Object> UnlockedObj;
};

class UIEventLockManager : public QMgrBehaviour, public ISingleton {
public:
    UIEventLockManager() : QMgrBehaviour(QMgrID::UIFilter) {}

    static UIEventLockManager* Instance();

    bool LockBtnOnClick = false;
    bool Lock = false;
    Engine::Ref<Engine::Object> LockedObj;

    void ProcessMsg(int key, QMsg* msg) override;
    void OnSingletonInit() override {}
};

}  // namespace Norvane
