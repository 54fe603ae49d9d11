/*
 * A manager keeps a message whose block equals mMgrId (id 3005 gives 3005 / 3000 * 3000 = 3000,
 * the UI root's block) and passes the others to QMsgCenter; null messages are ignored.
 */
#include "ui/panels/QMgrBehaviour.h"

#include "core/events/QEventSystem.h"
#include "ui/panels/QMsgCenter.h"

namespace Norvane {

void QMgrBehaviour::SendMsg(const QMsgPtr& msg) {
    if (!msg) return;
    if (msg->ManagerID() == mMgrId) {
        Process(msg->EventID, EventArgs{msg});
    } else {
        QMsgCenter::SendMsg(msg);
    }
}

void QMgrBehaviour::SendEvent(int key) { SendMsg(QMsg::Allocate(key)); }

void QMgrBehaviour::ProcessMsg(int /*eventId*/, QMsg* msg) {
    if (!msg) return;
    QMsgPtr held = msg->weak_from_this().lock();
    EventArgs args;
    if (held) args.emplace_back(held);
    QEventSystem::SendEvent(msg->EventID, args);
}

}  // namespace Norvane
