#pragma once
// Base of panels, widgets and the framework's managers.
//
// Listeners: a behaviour listens to the bus through its subscriptions_ and never has to remove
// them itself: when its object is destroyed every listener it made (several under one key
// included) leaves the bus.
//
//   subscriptions_.Listen<&MailPanel::OnMailUpdate>(GameSystemEvents::OnMailUpdate, this);
//
// Destruction also posts OnPanelClose (2) with the object's name, after OnBeforeDestroy.
//
// Show / Hide: Show activates the object and runs OnShow, whose base posts OnPanelShow (0) with
// the object's name (screens call the base first, then fill their view); Hide runs OnHide,
// deactivates the object and posts OnPanelHide (1).
//
// Framework messages (QMsg) travel through the behaviour's manager (mCurMgr): a panel's manager is
// the UI root, a manager is its own.
#include "core/events/EventArgs.h"
#include "core/events/EventSubscriptions.h"
#include "core/events/OnEvent.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/panels/QMsg.h"
#include "ui/panels/UIPanelData.h"

#include <cstdint>
#include <vector>

namespace Norvane {

class QMgrBehaviour;

class QBehaviour : public Engine::Component {
public:
    ~QBehaviour() override;

    // Framework messages are ignored while the object is inactive (unless switched off).
    bool mReceiveMsgOnlyObjActive = true;

    // The manager this behaviour registers listeners with and sends through; SetupMgr is asked
    // when none is set yet. Null (with the error "not set mgr yet") when there is still none.
    QMgrBehaviour* mCurMgr();

    virtual void ProcessMsg(int eventId, QMsg* msg);
    virtual void Show(const UIDataPtr& data);
    virtual void OnShow(const UIDataPtr& data);
    virtual void Hide();
    virtual void OnHide() {}
    virtual void SendMsg(const QMsgPtr& msg);
    virtual void SendEvent(int key);

    // Delivers a framework message (the first argument, a QMsgPtr) to ProcessMsg.
    void Process(int eventId, const EventArgs& param);

protected:
    QBehaviour() = default;

    // This behaviour's bus listeners; they end when its object is destroyed.
    EventSubscriptions subscriptions_;

    // Chooses the manager (sets it with SetMgr).
    virtual void SetupMgr() = 0;
    void SetMgr(QMgrBehaviour* mgr);
    // Runs first in the destruction sequence; screens drop their widget references here.
    virtual void OnBeforeDestroy() {}
    // Runs last in the destruction sequence (the panel releases its blur texture here).
    virtual void OnAfterDestroy() {}

    // The destruction sequence: tweens of the object killed (completing), OnBeforeDestroy, all
    // listeners removed, OnPanelClose posted, OnAfterDestroy. Derived classes extend it through
    // OnBeforeDestroy / OnAfterDestroy.
    void OnDestroy() final;

private:
    Engine::Ref<QMgrBehaviour> mgr_;
};

}  // namespace Norvane
