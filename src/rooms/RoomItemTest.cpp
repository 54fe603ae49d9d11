/*
 * Checks how RoomItem looks and reacts for given records, using a hand-built object tree and a
 * two-row goods table. SetUp creates the child names that RoomItem::Bind looks up, and the small
 * helpers read the resulting widgets back by the same paths. The tests feed records through
 * SetData with a null panel, so no camera is involved.
 */
#include "rooms/RoomItem.h"

#include "engine/Finder.h"
#include "engine/ui/Image.h"
#include "rooms/RoomsTestSupport.h"

namespace Norvane {
namespace {

using namespace roomstest;

class RoomItemTest : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        WriteTable("RoomGoodsTable", R"({"id":1,"type":1,"character":1,"icon":5,"stateCond":-1,"jumpTo":2},
                                        {"id":3,"type":1,"character":1,"icon":5,"stateCond":1,"jumpTo":1})");
        Engine::GameObject* go = Engine::GameObject::Create("RoomItem");
        // Kept inactive until the children and the component exist, so the item wakes with its
        // complete tree in place.
        go->SetActive(false);
        Engine::GameObject::Create("img", go)->AddComponent<Engine::Image>();
        Engine::GameObject::Create("imgbg", go)->AddComponent<Engine::Image>();
        Engine::GameObject* tips = Engine::GameObject::Create("tips", go);
        Engine::GameObject::Create("tipsbg", tips)->AddComponent<Engine::Image>();
        Engine::GameObject::Create("desc", tips)->AddComponent<Engine::Text>();
        item = go->AddComponent<RoomItem>();
        go->SetActive(true);
        world.StepFrames(1);
    }
    bool TagShown() { return Engine::Find<Engine::GameObject>(item->gameObject(), "tips")->activeSelf(); }
    std::string Desc() { return Engine::Find<Engine::Text>(item->gameObject(), "tips/desc")->text(); }
    std::string Background() { return Engine::Find<Engine::Image>(item->gameObject(), "imgbg")->sprite(); }
    float IconAlpha() { return Engine::Find<Engine::Image>(item->gameObject(), "img")->color().a; }
    RoomItem* item = nullptr;
};

TEST_F(RoomItemTest, ReadinessCountdownAndLook) {
    // Taken once so the expected texts can be fixed: now + 3725 is 1 hour, 2 minutes and 5 seconds
    // ahead, giving 01:02:05.
    const int now = static_cast<int>(TimeManager::ServerTime());
    struct Case {
        const char* name;
        int id, state, nextTime, cpState;
        bool ready;
        const char* desc;
        const char* background;
    };
    const Case cases[] = {
        {"usable", 1, 1, 0, 0, true, "", "Room_btn_eventbg"},
        {"character away: every object ready", 1, 0, now + 3725, 2, true, "", "Room_btn_eventbg"},
        {"cooling down", 1, 0, now + 3725, 0, false, "01:02:05", "Room_btn_eventbg"},
        {"cool-down past", 1, 0, now - 10, 0, false, "00:00:00", "Room_btn_eventbg"},
        {"lovers look without a couple", 3, 1, 0, 0, true, "", "Room_btn_eventbg"},
    };
    // One item serves all cases in turn, so each also checks that SetData replaces the look left
    // by the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRoomPanel::cp_state = c.cpState;
        item->SetData(Goods(c.id, 1, c.state, 0, c.nextTime), nullptr);
        EXPECT_EQ(item->ready(), c.ready);
        EXPECT_EQ(TagShown(), !c.ready);
        EXPECT_FLOAT_EQ(IconAlpha(), c.ready ? 1.0f : 0.3f);
        // SetData writes the text only for an object that is not ready; a ready case may still
        // hold older text.
        if (!c.ready) {
            EXPECT_EQ(Desc(), c.desc);
        }
        EXPECT_EQ(Background(), c.background);
    }
    // The field is static and would otherwise carry over into later tests.
    PlayerRoomPanel::cp_state = 0;
}

TEST_F(RoomItemTest, AnObjectWithoutItsRowShowsNoIconAndIgnoresTaps) {
    // Starts from an id that has a row, so the second call must drop what the first one set.
    item->SetData(Goods(1, 1, 1), nullptr);
    item->SetData(Goods(77, 1, 1), nullptr);
    EXPECT_EQ(Engine::Find<Engine::Image>(item->gameObject(), "img")->sprite(), "");
    item->OnBtnClick();  // nothing to move to, and no crash
}

}  // namespace
}  // namespace Norvane
