#pragma once
// Locks taps (Lock) until an UnLockMsg.
#include "ui/panels/QMgrBehaviour.h"
#include "ui/panels/UIFilterEvent.h"

namespace Norvane {

class LockMsg : public QMsg {
public:
    LockMsg() : QMsg(static_cast<int>(UIFilterEvent::Lock)) {}
};

}  // namespace Norvane
