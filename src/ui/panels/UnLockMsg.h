#pragma once
// Lifts the lock of a LockMsg (UnLock).
#include "ui/panels/QMgrBehaviour.h"
#include "ui/panels/UIFilterEvent.h"

namespace Norvane {

class UnLockMsg : public QMsg {
public:
    UnLockMsg() : QMsg(static_cast<int>(UIFilterEvent::UnLock)) {}
};

}  // namespace Norvane
