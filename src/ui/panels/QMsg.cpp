/*
 * Moves messages in and out of the shared pool; Allocate sets the id and flags each time because a
 * reused message still carries the id of its last use.
 */
#include "ui/panels/QMsg.h"

#include "core/util/SafeObjectPool.h"

namespace Norvane {

std::shared_ptr<QMsg> QMsg::Allocate(int eventId) {
    std::shared_ptr<QMsg> msg = SafeObjectPool<QMsg>::Instance().Allocate();
    msg->EventID = eventId;
    msg->Processed = false;
    msg->ReuseAble = true;
    msg->pooled_ = true;
    return msg;
}

void QMsg::Recycle2Cache() {
    if (!pooled_) return;
    std::shared_ptr<QMsg> self = weak_from_this().lock();
    if (self) SafeObjectPool<QMsg>::Instance().Recycle(self);
}

}  // namespace Norvane
