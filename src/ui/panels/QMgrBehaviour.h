#pragma once
// Base of the framework's managers (the UI root, the click lock). A manager is its own manager;
// it owns a block of framework message ids (mMgrId, a QMgrID value) and processes the messages of
// its block itself, handing every other message to the message centre.
#include "ui/panels/QBehaviour.h"

namespace Norvane {

class QMgrBehaviour : public QBehaviour {
public:
    int mMgrId = 0;

    virtual void Init() {}
    virtual void OnSingletonInit() {}

    void SendMsg(const QMsgPtr& msg) override;
    // Allocates a pooled message with that id and sends it.
    void SendEvent(int key) override;
    // Posts the message's id on the bus with the message as the only argument.
    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    explicit QMgrBehaviour(QMgrID id) : mMgrId(static_cast<int>(id)) {}
    void SetupMgr() override { SetMgr(this); }
};

}  // namespace Norvane
