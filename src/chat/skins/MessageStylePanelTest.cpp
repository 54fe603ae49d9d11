// The bubble-skin screen from its shipped template: the skins two to a row by priority, their
// state labels and badges, what a selection offers (the use button or the ways to get a skin),
// the change request, and the selection following an ownership change.
#include "chat/skins/MessageStylePanel.h"

#include "chat/ChatTestSupport.h"
#include "chat/skins/MsgStyleItem.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/MessageSkinData.h"
#include "protocol/SprotoType/PChangeMessageSkin.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/ItemDataView.h"
#include "ui/widgets/JumpHelp.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// A null part and a switched-off part both give false, so EXPECT_FALSE(Shown(x)) also passes when
// x was not found. Only the object's own switch is read, not its parents'.
bool Shown(Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
bool Shown(Engine::GameObject* go) { return go && go->activeSelf(); }

// Each test starts from a freshly opened screen with no selection. The indexes passed to
// OnItemClick are places in the priority order, not skin ids: index 0 is skin 1 and index 4 is
// skin 5.
class MessageStylePanelTest : public chattest::ChatNetTest {
protected:
    void SetUp() override {
        chattest::ChatNetTest::SetUp();
        chattest::CopyBundled(world, "Blueprints/UI/MessageStylePanel.json");
        chattest::CopyBundled(world, "Blueprints/Effects/RedPoint2.json");
        chattest::CopyBundled(world, "Data/AtlasConfig.json");
        chattest::CopyBundled(world, "Textures/Atlas/message.json");
        AtlasManager::Instance()->Init();
        // By priority: 1 (in use), 2 (owned), 3 (no way to get it), 4 (four jumps), 5 (one jump).
        chattest::WriteTable(world, "MessageSkinTable", R"(
            {"id":3,"name":"C","skipId":"-1","rarity":1,"priority":30},
            {"id":1,"name":"A","skipId":"","rarity":1,"priority":50},
            {"id":5,"name":"E","skipId":"6","rarity":1,"priority":10},
            {"id":2,"name":"B","skipId":"","rarity":2,"priority":40},
            {"id":4,"name":"D","skipId":"7;8;x;-1;9;10","rarity":3,"priority":20})");
        // Skins 3, 4 and 5 are missing from this list, and that is what makes them not owned; skin
        // 2 is owned although its state is 0.
        Own({{1, 1}, {2, 0}});
        // Ownership and the badge are set before the screen opens, so the first build of the rows
        // already has them.
        MarkRedPoint(static_cast<int>(RedPointModuleType::MsgSkin), {2});
        panel = UIMgr::OpenPanel<MessageStylePanel>(UILevel::Level3, std::make_shared<MessageStylePanelData>(), false);
        ASSERT_NE(panel, nullptr);
        world.Step(0.1);
    }
    // Replaces the whole owned list in the player proxy but sends no event; a test that wants the
    // open screen to follow must send OnMessageSkinDataUpdate itself.
    void Own(std::vector<std::pair<int, int>> skins) {
        auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        player->msgSkinData->clear();
        for (auto [id, state] : skins) {
            auto s = std::make_shared<SprotoType::MessageSkinData>();
            s->set_id(id);
            s->set_state(state);
            player->msgSkinData->push_back(s);
        }
    }
    // Turns a skin index into a list row and a place in it: index 3 is row 3 / 2 = 1, item 3 % 2 =
    // 1. Gives null when that row is not among the shown ones or does not hold two items, so
    // callers assert before using it.
    MsgStyleItem* Item(int index) {
        Engine::LoopListViewItem* row = panel->loopListView()->GetShownItemByItemIndex(index / 2);
        auto* line = row ? row->GetComponent<MultiDataItem>() : nullptr;
        if (!line || line->items.size() < 2) return nullptr;
        return dynamic_cast<MsgStyleItem*>(line->items[static_cast<std::size_t>(index % 2)].Get());
    }

    // Not owned here. Once a test has closed the screen it asks UIMgr for the panel instead of
    // using this pointer.
    MessageStylePanel* panel = nullptr;
};

TEST_F(MessageStylePanelTest, SkinsAreShownTwoToARowByPriorityWithTheirStates) {
    std::vector<int> order;
    for (const MessageSkin& s : panel->allSkin) order.push_back(s.id);
    // The table is written in the order 3, 1, 5, 2, 4, so this order can only come from sorting by
    // priority.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    // Five skins at two to a row need (5 + 1) / 2 = 3 rows.
    EXPECT_EQ(panel->loopListView()->itemCount(), 3);

    EXPECT_FALSE(Shown(panel->useBtn()));
    EXPECT_FALSE(Shown(panel->acquireWay()));
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(Item(i), nullptr) << i;
        EXPECT_TRUE(Shown(Item(i)->gameObject())) << i;
        EXPECT_EQ(Item(i)->msgSkin()->id, order[static_cast<std::size_t>(i)]);
    }
    // Index 5 is one past the last skin: the item exists, because the row template holds two, but
    // it got no skin.
    ASSERT_NE(Item(5), nullptr);
    EXPECT_FALSE(Shown(Item(5)->gameObject())) << "an odd count hides the last row's second item";
    EXPECT_EQ(Item(0)->itemstate()->sprite(), MsgStyleItem::kInUseSprite);
    // Skin 2 is owned but not worn, the one combination without a label.
    EXPECT_FALSE(Shown(Item(1)->itemstate()));
    EXPECT_EQ(Item(2)->itemstate()->sprite(), MsgStyleItem::kNotOwnedSprite);
    EXPECT_EQ(Item(0)->itemname()->text(), "A");
    // The badge is looked up as a child object by name, so its absence means it was never added or
    // has been cleared.
    EXPECT_NE(Engine::FindChild(Item(1)->gameObject(), MsgStyleItem::kBadge), nullptr) << "skin 2 is new";
    EXPECT_EQ(Engine::FindChild(Item(0)->gameObject(), MsgStyleItem::kBadge), nullptr);
    EXPECT_FALSE(Shown(Item(0)->itemcur()));
}

TEST_F(MessageStylePanelTest, ASelectionOffersTheUseButtonOrTheWaysToGetTheSkin) {
    panel->OnItemClick(0);
    EXPECT_FALSE(Shown(panel->useBtn())) << "the skin in use";
    EXPECT_FALSE(Shown(panel->acquireWay()));
    EXPECT_TRUE(Shown(Item(0)->itemcur()));

    panel->OnItemClick(1);
    EXPECT_TRUE(Shown(panel->useBtn()));
    EXPECT_FALSE(ServerRedPoints::CheckRedPoint(RedPointModuleType::MsgSkin, 2)) << "selecting clears the badge";
    // The selection frame moves: the item selected before must lose it in the same refresh.
    EXPECT_FALSE(Shown(Item(0)->itemcur()));
    EXPECT_TRUE(Shown(Item(1)->itemcur()));

    // Skin 3 has only "-1" and so no way. Skin 4 has "7;8;x;-1;9;10": x and -1 are dropped, 7, 8
    // and 9 fill the three buttons and 10 finds no place. Skin 5 has the single id 6.
    struct Case {
        int index;
        bool getWay;
        int buttons;
    } cases[] = {{2, false, 0}, {3, true, 3}, {4, true, 1}};
    // The cases share one screen and their order matters: going from three ways to one shows that
    // the buttons left over are hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        panel->OnItemClick(c.index);
        EXPECT_FALSE(Shown(panel->useBtn()));
        EXPECT_TRUE(Shown(panel->acquireWay()));
        EXPECT_EQ(Shown(panel->getWay()), c.getWay);
        EXPECT_EQ(Shown(panel->haveNotGetWay()), !c.getWay);
        // With the notice showing, the jump buttons' own switches say nothing, as their parent is
        // off.
        if (!c.getWay) continue;
        for (int b = 0; b < MessageStylePanel::kJumpButtons; ++b) EXPECT_EQ(Shown(panel->acquire(b)), b < c.buttons) << b;
        auto* jump = panel->acquire(0)->GetComponent<JumpHelp>();
        ASSERT_NE(jump, nullptr);
        EXPECT_EQ(jump->jumpId, c.index == 3 ? 7 : 6);
    }
    // Skin 5 is selected by now and uses one button only, so the third, hidden, still carries the
    // id that skin 4 gave it.
    EXPECT_EQ(panel->acquire(2)->GetComponent<JumpHelp>()->jumpId, 9) << "ids past the third are left out";
    // A jump closes the screen.
    chattest::Click(panel->acquire(0));
    world.Step(0.1);
    EXPECT_EQ(UIMgr::GetPanel<MessageStylePanel>(), nullptr);
}

TEST_F(MessageStylePanelTest, UsingAnOwnedSkinChangesItAndClosesOnSuccessOnly) {
    // The handler is called directly because the button is hidden in both of these states; neither
    // call may reach the server.
    panel->OnUseBtnClick();  // nothing selected
    panel->OnItemClick(2);
    panel->OnUseBtnClick();  // not owned
    EXPECT_EQ(server.CountOf(Protocol::PChangeMessageSkin::Tag), 0u);

    // The extra 6 makes this reply a failure; the Serve further down leaves it out and succeeds.
    Serve(Protocol::PChangeMessageSkin::Tag, std::make_shared<SprotoType::PChangeMessageSkin::response>(), 6);
    panel->OnItemClick(1);
    chattest::Click(panel->useBtn());
    ASSERT_TRUE(Settled(Protocol::PChangeMessageSkin::Tag, 1));
    world.Step(0.1);
    EXPECT_EQ(UIMgr::GetPanel<MessageStylePanel>(), panel) << "a failure leaves the screen open";
    // The selection is kept, so the second click can try again without selecting anew.
    EXPECT_EQ(panel->curIdx, 1);

    Serve(Protocol::PChangeMessageSkin::Tag, std::make_shared<SprotoType::PChangeMessageSkin::response>());
    chattest::Click(panel->useBtn());
    // The count runs over the whole test: the failed request was the first, this is the second.
    ASSERT_TRUE(Settled(Protocol::PChangeMessageSkin::Tag, 2));
    // The request names the skin's id, 2, not its index, 1.
    EXPECT_EQ(LastRequestOf<SprotoType::PChangeMessageSkin::request>(Protocol::PChangeMessageSkin::Tag)->id(), 2);
    EXPECT_EQ(ProxyManager::GetProxy<PlayerInfoProxy>()->msgSkinId, 2);
    EXPECT_EQ(chattest::ToastsWaiting("Error doc id 273"), 1) << "Doc text 273 (no text table here)";
    world.Step(0.1);
    EXPECT_EQ(UIMgr::GetPanel<MessageStylePanel>(), nullptr);
}

TEST_F(MessageStylePanelTest, AnOwnershipChangeSelectsTheSelectedSkinAgain) {
    QEventSystem::SendEvent(GameSystemEvents::OnMessageSkinDataUpdate);
    EXPECT_FALSE(Shown(panel->acquireWay())) << "nothing selected: only the items refresh";
    panel->OnItemClick(2);
    EXPECT_TRUE(Shown(panel->acquireWay()));
    // Skin 3 becomes owned while it is selected. The event alone, without another click, must swap
    // the ways to get it for the use button.
    Own({{1, 1}, {2, 0}, {3, 0}});
    QEventSystem::SendEvent(GameSystemEvents::OnMessageSkinDataUpdate);
    EXPECT_FALSE(Shown(panel->acquireWay()));
    EXPECT_TRUE(Shown(panel->useBtn()));
    EXPECT_FALSE(Shown(Item(2)->itemstate()));
    // Closed by the full-screen button.
    chattest::Click(panel->emptyBg());
    world.Step(0.1);
    EXPECT_EQ(UIMgr::GetPanel<MessageStylePanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
