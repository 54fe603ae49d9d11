#pragma once
// The framework's click lock: a manager of the UIFilter block (12000) that keeps three pieces of
// lock state and changes them when it processes the messages of its block (sent to it with
// SendMsg). Nothing in the client reads the state yet.
#include "core/util/ISingleton.h"
#include "engine/Ref.h"
#include "ui/panels/QMgrBehaviour.h"

namespace Engine {
class Object;
}

namespace Norvane {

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
