#pragma once
// The message ids of the framework's click-lock block (UIFilter, 12000); see UIEventLockManager.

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

}  // namespace Norvane
