/*
 * Builds the door and room objects in a test world and checks what the player would see: active
 * flags, variant views, bubbles, badges and whether buttons take taps. The fixture writes the
 * object table, Object assembles an object of the wanted kind, and the records held by the proxy
 * decide its state. An object reads its record in the frame that Object steps; after a later
 * change of records or couple state, Refresh sends the update event so that existing objects look
 * again.
 */
#include "rooms/PlayerDoor.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Finder.h"
#include "engine/render/Collider.h"
#include "engine/render/PostProcessing.h"
#include "engine/ui/Image.h"
#include "player/RedPointModuleType.h"
#include "rooms/BottleItem.h"
#include "rooms/PlayerDlgPopInteraction.h"
#include "rooms/ReplaceInteractionItem.h"
#include "rooms/ShowInteractionItem.h"
#include "rooms/RoomsTestSupport.h"
#include "ui/widgets/TableGroup.h"

namespace Norvane {
namespace {

using namespace roomstest;

class RoomSceneTest : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        WriteTable("RoomGoodsTable", R"({"id":1,"type":1,"character":1,"stateCond":-1,"jumpTo":1},
                                        {"id":2,"type":2,"character":1,"stateCond":-1},
                                        {"id":3,"type":1,"character":1,"stateCond":1},
                                        {"id":802,"type":1,"character":1,"stateCond":-1})");
    }
    // A room object of kind T with `views` variant views (TableView children of its group).
    template <class T>
    T* Object(int id, int views = 0, bool bubble = true) {
        Engine::GameObject* go = Engine::GameObject::Create("object" + std::to_string(id));
        // The object stays inactive while it is put together, because ItemId and tableGroup are
        // assigned after AddComponent and have to be there when activation sets the component up.
        go->SetActive(false);
        go->AddComponent<Engine::Button>();
        // An object without this child has no bubble, which the badge test uses.
        if (bubble) Engine::GameObject::Create("Tips", go);
        Engine::GameObject* group = Engine::GameObject::Create("group", go);
        auto* tabs = group->AddComponent<TableGroup>();
        for (int i = 0; i < views; ++i) Engine::GameObject::Create("view" + std::to_string(i), group)->AddComponent<TableView>();
        auto* item = go->AddComponent<T>();
        item->ItemId = id;
        item->tableGroup = tabs;
        go->SetActive(true);
        world.StepFrames(1);
        return item;
    }
    static std::vector<bool> Views(RoomInteractionItem* item) {
        std::vector<bool> shown;
        // Passing true includes inactive children; otherwise a hidden variant would be missing
        // from the result instead of being reported as false.
        for (TableView* v : item->tableGroup->gameObject()->GetComponentsInChildren<TableView>(true))
            shown.push_back(v->gameObject()->activeSelf());
        return shown;
    }
    // False both for a hidden bubble and for an object that has none.
    static bool BubbleShown(RoomInteractionItem* item) { return item->tips && item->tips->activeSelf(); }
    void Refresh() { QEventSystem::SendEvent(GameSystemEvents::OnRoomItemDataUpdate, {}); }
};

TEST_F(RoomSceneTest, AnglesComeIntoTheRangeByTurnsOrAreClamped) {
    struct Case {
        float value, expected;
    };
    // A full turn is used only when it lands in the range: 350 - 360 is -10, which fits. 200 - 360
    // is -160, which does not, so 200 goes to the upper edge 90; likewise -95 + 360 is 265, so -95
    // goes to -90.
    for (const Case c : {Case{350, -10}, Case{200, 90}, Case{45, 45}, Case{-200, -90}, Case{-95, -90}})
        EXPECT_FLOAT_EQ(PlayerDoor::Convert2Range(c.value, -90, 90), c.expected) << c.value;
    // Here the turn itself gives the answer: -300 + 360 is 60, and 300 - 360 is -60 in the next
    // line.
    EXPECT_FLOAT_EQ(PlayerDoor::AngelClamp(-300, -90, 90), 60);
    EXPECT_FLOAT_EQ(PlayerDoor::AngelClamp(300, -90, 90), -60);
    EXPECT_TRUE(PlayerDoor::IsInRange(90, -90, 90));
}

TEST_F(RoomSceneTest, TheDoorPublishesItselfHidesTheFigureAndPansOnlyToObjectButtonsItHas) {
    // Two object buttons, so 0 and 1 are the indexes that can be panned to.
    PlayerDoor* door = BuildRoom(2);
    ASSERT_EQ(PlayerDoor::Instance(), door);
    EXPECT_FALSE(door->Character->activeSelf()) << "the figure starts hidden";
    EXPECT_EQ(door->dragUI->mainCamera(), door->cameraObj.Get());
    EXPECT_TRUE(door->CameraEffect());

    int calls = 0;
    door->LocatedPosition(-1, [&] { ++calls; });
    door->LocatedPosition(2, [&] { ++calls; });
    // Twice the time the valid pan gets below, so a late callback would be counted too.
    world.Step(2);
    EXPECT_EQ(calls, 0) << "no button at -1 or at the count: nothing moves, no callback";
    door->LocatedPosition(1, [&] { ++calls; });
    world.Step(1);
    EXPECT_EQ(calls, 1);

    // Post-processing on the camera follows the effect switch.
    auto* layer = door->cameraObj->gameObject()->AddComponent<Engine::PostProcessLayer>();
    auto* volume = door->cameraObj->gameObject()->AddComponent<Engine::PostProcessVolume>();
    door->SetCameraEffect(false);
    EXPECT_FALSE(layer->enabled());
    EXPECT_FALSE(volume->enabled());
    // Showing the figure turns the effect back on without another call to SetCameraEffect.
    door->SetCharacterActive(true);
    EXPECT_TRUE(layer->enabled() && volume->enabled());

    Engine::Destroy(door->gameObject());
    world.StepFrames(1);
    EXPECT_EQ(PlayerDoor::Instance(), nullptr);
}

TEST_F(RoomSceneTest, AnObjectShowsItsRecordVariantBubbleAndTaps) {
    // The fourth argument of Goods is state_data, which counts variants from 1: 3 picks the view
    // at index 2, and 0 picks none.
    HoldGoods({Goods(1, 1, 1, 0), Goods(3, 1, 1, 3)});
    auto* item = Object<CommonRoomItem>(1, 3);
    EXPECT_EQ(item->status, 1);
    EXPECT_TRUE(item->button->interactable());
    EXPECT_TRUE(BubbleShown(item));
    EXPECT_EQ(Views(item), (std::vector<bool>{false, false, false})) << "state_data 0 hides every variant";

    auto* couple = Object<CommonRoomItem>(3, 3);
    EXPECT_EQ(Views(couple), (std::vector<bool>{false, false, true})) << "state_data 3 shows the third";
    EXPECT_FALSE(BubbleShown(couple)) << "ready, but only for a couple";
    character->set_cp_state(1);
    // Setting the couple state does not notify the object; the event makes it test its condition
    // again.
    Refresh();
    EXPECT_TRUE(BubbleShown(couple));

    // The variant follows state_data and not readiness: object 1 loses its bubble while cooling
    // but now shows its first view.
    HoldGoods({Goods(1, 1, 0, 1), Goods(3, 1, 1, 3)});
    Refresh();
    EXPECT_EQ(item->status, 0);
    EXPECT_TRUE(item->button->interactable()) << "a cooling object still takes taps";
    EXPECT_FALSE(BubbleShown(item));
    EXPECT_EQ(Views(item), (std::vector<bool>{true, false, false}));

    // Id 9 has neither a table row nor a record.
    auto* unknown = Object<CommonRoomItem>(9);
    EXPECT_EQ(unknown->status, -1);
    EXPECT_FALSE(unknown->button->interactable());
}

TEST_F(RoomSceneTest, ASceneOnlyObjectExistsWhileTheServerHoldsAnAvailableRecord) {
    auto* shown = Object<ShowInteractionItem>(2);
    EXPECT_FALSE(shown->gameObject()->activeSelf()) << "no record";
    HoldGoods({Goods(2, 1, -1)});
    Refresh();
    EXPECT_FALSE(shown->gameObject()->activeSelf()) << "state -1";
    HoldGoods({Goods(2, 1, 0)});
    // The object is inactive here and must still hear the event, so its subscription has to
    // outlast being hidden; otherwise it could not come back.
    Refresh();
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    EXPECT_FALSE(shown->button->interactable()) << "type 2 takes no taps";
}

TEST_F(RoomSceneTest, VariantKindsBottlesAndTheBadgeOfObject802) {
    // Whole-object variants: an index outside the group changes nothing.
    Engine::GameObject* go = Engine::GameObject::Create("vase");
    go->SetActive(false);
    auto* vase = go->AddComponent<ReplaceInteractionItem>();
    for (int i = 0; i < 3; ++i) vase->statusGroup.emplace_back(Engine::GameObject::Create("v" + std::to_string(i), go));
    vase->ItemId = 1;
    go->SetActive(true);
    // SetState counts from 0, unlike state_data: 1 shows the second of the three, and 7 leaves
    // that choice standing.
    vase->SetState(1);
    vase->SetState(7);
    EXPECT_EQ((std::vector<bool>{vase->statusGroup[0]->activeSelf(), vase->statusGroup[1]->activeSelf(),
                                 vase->statusGroup[2]->activeSelf()}),
              (std::vector<bool>{false, true, false}));

    // A bottle made later starts with the last bottle state.
    HoldGoods({Goods(1, 1, 1, 2)});
    auto* first = Object<BottleItem>(1, 3);
    // The record's state_data 2 becomes index 1, kept in a static that all bottles share.
    EXPECT_EQ(BottleItem::staticState, 1);
    first->SetState(2);
    // This bottle is put together by hand because Object steps a frame, in which the record could
    // bring index 1 back. Without that frame, the third view can only come from the shared state
    // that SetState(2) left behind.
    Engine::GameObject* later = Engine::GameObject::Create("bottle");
    later->SetActive(false);
    later->AddComponent<Engine::Button>();
    Engine::GameObject* group = Engine::GameObject::Create("group", later);
    auto* tabs = group->AddComponent<TableGroup>();
    for (int i = 0; i < 3; ++i) Engine::GameObject::Create("view" + std::to_string(i), group)->AddComponent<TableView>();
    auto* second = later->AddComponent<BottleItem>();
    second->ItemId = 1;
    second->tableGroup = tabs;
    later->SetActive(true);  // set up, not yet refreshed
    EXPECT_EQ(Views(second), (std::vector<bool>{false, false, true}));

    // The server badge of 802 sits on the bubble, or on the object without one.
    CopyContent("Blueprints/Effects/RedPoint2.json");
    common->redPoints.modules[static_cast<int>(RedPointModuleType::RoomItems)]->assign(1, 802);
    // The record and the module entry are in place before the objects are made, since no Refresh
    // follows.
    HoldGoods({Goods(802, 1, 1)});
    auto* withBubble = Object<CommonRoomItem>(802);
    EXPECT_NE(Engine::FindChild(withBubble->tips.Get(), RoomInteractionItem::kBadgeName), nullptr);
    // Made without the Tips child, so the badge has to hang on the object itself.
    auto* bare = Object<CommonRoomItem>(802, 0, false);
    EXPECT_NE(Engine::FindChild(bare->gameObject(), RoomInteractionItem::kBadgeName), nullptr);
}

TEST_F(RoomSceneTest, ThePressedDialogueBubbleTellsTheRoomScreen) {
    Engine::GameObject* bubble = Engine::GameObject::Create("bubble");
    auto* collider = bubble->AddComponent<Engine::Collider>();
    bubble->AddComponent<PlayerDlgPopInteraction>();
    int heard = 0;
    // An event with arguments would add 100, so a total of 1 means exactly one event, and an empty
    // one.
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnPlayerHeadPopClick,
                                               [&](int, const EventArgs& args) { heard += args.empty() ? 1 : 100; });
    EXPECT_TRUE(collider->Press());
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Norvane
