/*
 * Runs the life cycle of a UI behaviour: showing, hiding, message delivery and teardown. Outgoing
 * messages go through the manager that mCurMgr resolves on demand, and are dropped after the
 * logged error when there is none. Show, hide and destruction are announced on the event bus with
 * the object's name.
 */
#include "ui/panels/QBehaviour.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"
#include "ui/panels/QMgrBehaviour.h"

#include <string>

namespace Norvane {

QBehaviour::~QBehaviour() = default;

void QBehaviour::SetMgr(QMgrBehaviour* mgr) { mgr_ = mgr; }

QMgrBehaviour* QBehaviour::mCurMgr() {
    if (!mgr_.Get()) SetupMgr();
    QMgrBehaviour* mgr = mgr_.Get();
    if (!mgr) Engine::Log::Error("not set mgr yet");
    return mgr;
}

void QBehaviour::ProcessMsg(int /*eventId*/, QMsg* /*msg*/) {}

void QBehaviour::Show(const UIDataPtr& data) {
    if (Engine::GameObject* go = gameObject()) {
        go->SetActive(true);
        Engine::Log::Info("On Show {0}", go->name());
    }
    OnShow(data);
}

void QBehaviour::OnShow(const UIDataPtr& /*data*/) {
    QEventSystem::SendEvent(GameSystemEvents::OnPanelShow, EventArgs{std::string(name())});
}

void QBehaviour::Hide() {
    OnHide();
    if (Engine::GameObject* go = gameObject()) go->SetActive(false);
    Engine::Log::Info("On Hide:{0}", name());
    QEventSystem::SendEvent(GameSystemEvents::OnPanelHide, EventArgs{std::string(name())});
}

void QBehaviour::SendMsg(const QMsgPtr& msg) {
    if (QMgrBehaviour* mgr = mCurMgr()) mgr->SendMsg(msg);
}

void QBehaviour::SendEvent(int key) {
    if (QMgrBehaviour* mgr = mCurMgr()) mgr->SendEvent(key);
}

void QBehaviour::Process(int eventId, const EventArgs& param) {
    if (mReceiveMsgOnlyObjActive && !(gameObject() && gameObject()->activeInHierarchy())) return;
    // A missing first argument gives a null message, and ProcessMsg still runs with the event id
    // alone, so overrides must accept null. Only a real message is marked processed and, if
    // reusable, recycled afterwards.
    const QMsgPtr* boxed = EventArg::Get<QMsgPtr>(param, 0);
    QMsgPtr msg = boxed ? *boxed : nullptr;
    ProcessMsg(eventId, msg.get());
    if (!msg) return;
    msg->Processed = true;
    if (msg->ReuseAble) msg->Recycle2Cache();
}

void QBehaviour::OnDestroy() {
    const std::string objectName = name();
    if (Engine::Runtime::Current()) {
        Engine::Tweens::Kill(objectName, true);
        Engine::Tweens::KillTarget(gameObject(), true);
        Engine::Tweens::KillTarget(this, true);
    }
    // The hook runs before the listeners and the manager reference are dropped, so an override can
    // still use both. By OnAfterDestroy they are gone.
    OnBeforeDestroy();
    subscriptions_.Clear();
    mgr_.Reset();
    if (QEventSystem::Exists()) QEventSystem::SendEvent(GameSystemEvents::OnPanelClose, EventArgs{objectName});
    OnAfterDestroy();
}

}  // namespace Norvane
