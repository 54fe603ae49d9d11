#pragma once
// What both room screens (PlayerRoomPanel and its twin NRoomPanel) share: the interaction lock
// and the server-confirmed interaction of a tapped room object with its scripted chain of steps.
//
// A tap (OnRoomItemClick, 2008) is taken unless the character is away or the screen is locked;
// the object's status decides: not available and cooling down answer with a toast, a ready
// object is asked of the server (RoomProxy::RequestFinishInteraction). Its rewards are kept, the
// pop-up queue paused, and the chain runs from the object's first step plus the record's
// state_data: each step rolls its chance (thousandths), draws a result from its group by the
// character's and the player's values and presents it by its result type:
//   1 dialogue   2 book page   3 nothing   4 sound and wait   5 zoom, dialogue, zoom back
//   6 black cover, picture, dialogue   7 object variant   8 question   9 room note
// A failed roll, a next step -1, no qualifying result or a value that does not fit its type ends
// the chain regularly: the pop-up queue resumes and each reward is toasted. A missing step row
// unlocks and resumes the queue without toasts. The screen stays locked until the chain ends.
//
// Continuations of other screens, tweens and timed calls hold the screen weakly: a screen that
// has closed ends nothing more.
#include "engine/Ref.h"
#include "sproto/Types.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>

namespace SprotoType {
class CharacterData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

class RoomInteractionItem;
struct RoomGoods;
struct RoomProcessRes;

class RoomPanelBase : public UIPanel {
public:
    static constexpr int kBadgeItemId = 802;
    static constexpr int kClickSound = 2115;

    Engine::Ref<RoomInteractionItem> ClickItem;
    sproto::RecordList<SprotoType::ItemData> receiveRewards;
    bool chrChating = false;

    // The interaction lock.
    virtual bool StartInteraction() const { return startInteraction_; }
    virtual void SetStartInteraction(bool locked) { startInteraction_ = locked; }

    void OnRoomItemClick(int key, const EventArgs& args);
    void HandleRoomItemClick();
    void ProcessItemInteraction(int processId);
    void OnProcessEnd();

protected:
    // The room's character record (never null once the screen is set up).
    virtual std::shared_ptr<SprotoType::CharacterData> Character() const = 0;
    // The character is away (presence state 2): taps are ignored.
    virtual bool CharacterAway() const = 0;
    // The twin plays the click sound, locks at once and skips the object's couple condition.
    virtual bool IsTwin() const { return false; }

private:
    void Present(int resType, const RoomProcessRes& result);
    void PlayDialogue(int dialogueId, int next1, int next2);
    // Ends the chain as a regular end after a value that does not fit its type.
    void ConfigError(const RoomProcessRes& result);
    Engine::Ref<RoomPanelBase> Self() { return Engine::Ref<RoomPanelBase>(this); }

    bool startInteraction_ = false;
    int extraId_ = 0;
};

}  // namespace Norvane
