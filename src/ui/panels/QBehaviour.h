#pragma once
// Base of panels, widgets and the framework's managers.
//
// Listener bookkeeping: a behaviour registers its bus listeners through RegisterEvent and never
// has to remove them itself: when its object is destroyed every listener it registered (several
// under one key included) leaves the bus. Destruction also posts OnPanelClose (2) with the
// object's name, after OnBeforeDestroy.
//
// Show / Hide: Show activates the object and runs OnShow, whose base posts OnPanelShow (0) with
// the object's name (screens call the base first, then fill their view); Hide runs OnHide,
// deactivates the object and posts OnPanelHide (1).
//
// Framework messages (QMsg) travel through the behaviour's manager (mCurMgr): a panel's manager is
// the UI root, a manager is its own.
#include "core/events/EventArgs.h"
#include "core/events/OnEvent.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/panels/QMsg.h"
#include "ui/panels/UIPanelData.h"

#include <cstdint>
#include <map>
#include <type_traits>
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

    // Registers `handler` for `key` on the bus and remembers it for the removal on destruction.
    // False when the bus refused it (the same handler twice) or there is no manager.
    template <class K>
        requires(std::is_enum_v<K> || std::is_integral_v<K>)
    bool RegisterEvent(K key, const OnEvent& handler) {
        return RegisterEventKey(static_cast<int>(key), handler);
    }
    // Removes every handler this behaviour registered for the key.
    template <class K>
        requires(std::is_enum_v<K> || std::is_integral_v<K>)
    void UnRegisterEvent(K key) {
        UnRegisterEventKey(static_cast<int>(key));
    }
    void UnRegisterAllEvent();

    // The keys registered so far, as 16-bit numbers.
    const std::vector<std::uint16_t>& mEventIds() const { return eventIds_; }

    // Delivers a framework message (the first argument, a QMsgPtr) to ProcessMsg.
    void Process(int eventId, const EventArgs& param);

protected:
    QBehaviour() = default;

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
    bool RegisterEventKey(int key, const OnEvent& handler);
    void UnRegisterEventKey(int key);

    Engine::Ref<QMgrBehaviour> mgr_;
    std::map<int, std::vector<OnEvent>> innerEvents_;
    std::vector<std::uint16_t> eventIds_;
};

}  // namespace Norvane
