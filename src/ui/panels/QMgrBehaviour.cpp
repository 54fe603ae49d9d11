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

bool QMgrBehaviour::RegisterManagerEvent(int key, const OnEvent& handler) {
    return QEventSystem::Instance().Register(key, handler);
}

void QMgrBehaviour::RegisterEvents(const std::vector<int>& keys, const OnEvent& handler) {
    for (int key : keys) RegisterManagerEvent(key, handler);
}

void QMgrBehaviour::UnRegistEvent(int key, const OnEvent& handler) {
    if (QEventSystem::Exists()) QEventSystem::Instance().UnRegister(key, handler);
}

void QMgrBehaviour::UnRegisterEvents(const std::vector<int>& keys, const OnEvent& handler) {
    for (int key : keys) UnRegistEvent(key, handler);
}

}  // namespace Norvane
