#pragma once
// An interactive object of a room scene (a bottle, a flower pot...), bound to one RoomGoods row
// by ItemId. It shows the state the server keeps for it: whether it exists (type-2 objects),
// which variant view is up (the record's state_data, 1 = the first view), whether its ready
// bubble shows, whether it takes taps, and for object 802 the server badge. A tap is handed to
// the room screen on top (OnRoomItemClick, 2008, with the object as its one argument, an
// Engine::Ref<RoomInteractionItem>).
//
// Template values: "ItemId", and paths below the object: "button", "tips" (the bubble; the
// child "Tips" when unset), "tableGroup" (a TableGroup whose variant views are the children that
// carry a TableView, in order, when it names no pairs itself).
// It refreshes when first active, on OnRoomItemDataUpdate (2007) and OnRedpointDataUpdate (2023).
#include "core/events/EventSubscriptions.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Norvane {

class TableGroup;

class RoomInteractionItem : public Engine::Component {
public:
    static constexpr int kBadgeItemId = 802;
    static constexpr const char* kBadgeName = "RedPoint2";

    int ItemId = 0;
    Engine::Ref<Engine::Button> button;
    // The state of the object's room record; -1 without a record (not yet available).
    int status = -1;
    Engine::Ref<Engine::GameObject> tips;
    Engine::Ref<TableGroup> tableGroup;

    virtual void OnButtonClick();
    // Shows the variant view of that index (none for an index outside the views).
    virtual void SetState(int state);

    void RefreshInteractable();
    void ShowPop(bool active);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override { Setup(); }
    void Start() override { FirstActive(); }

    // The set-up when the object is created and when it first becomes active.
    virtual void Setup();
    virtual void FirstActive();

private:
    void OnRoomItemDataUpdate(int key, const EventArgs& args);

    std::string buttonPath_;
    std::string tipsPath_;
    std::string tableGroupPath_;
    EventSubscriptions subscriptions_;
};

}  // namespace Norvane
