/*
 * Chooses by block: 6010 is audio and ends here, 9010 goes on the bus, and 3010 asks
 * QUIManager::Instance, which may build the UI root on the spot.
 */
#include "ui/panels/QMsgCenter.h"

#include "core/events/QEventSystem.h"
#include "ui/panels/QUIManager.h"

namespace Norvane {

void QMsgCenter::SendMsg(const QMsgPtr& msg) {
    if (!msg) return;
    switch (msg->ManagerID()) {
        case static_cast<int>(QMgrID::Audio):
            return;
        case static_cast<int>(QMgrID::UI):
            if (QUIManager* ui = QUIManager::Instance()) ui->SendMsg(msg);
            return;
        default:
            QEventSystem::SendEvent(msg->EventID, EventArgs{});
            return;
    }
}

}  // namespace Norvane
