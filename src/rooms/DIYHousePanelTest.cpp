// The DIY shop screen over a fetched shop record: the waiting-customer markers and the badge, the
// dialogues in their order (each once), the badge check and the start without a waiting order.
#include "rooms/DIYHousePanel.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "navigation/NavigationFeature.h"
#include "net/NetActivity.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/DIYActivityData.h"
#include "protocol/SprotoType/DIYData.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "protocol/SprotoType/PDIYStartClick.h"
#include "protocol/SprotoType/PGetDIYData.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"
#include "rooms/DIYClickTips.h"
#include "rooms/DIYHelpPanel.h"
#include "rooms/DIYHouse.h"
#include "rooms/DIYShopTestSupport.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using testkit::FakeGameServer;

using DIYHousePanelTest = diytest::DIYShopTest;
using diytest::Shop;

// The cases step through zero, one, two and three waiting orders. {0, 2} shows that a state other
// than 0 is not counted, and {0, 0, 0} that a third waiting order looks the same as two.
TEST_F(DIYHousePanelTest, MarkersAndBadgeFollowTheWaitingOrders) {
    struct Case {
        std::vector<int> states;
        const char* g1;
        const char* g2;
        bool redPoint;
    };
    for (const Case& c : {Case{{}, "DIYStore_icon_enter_cannot", "DIYStore_icon_enter_cannot", false},
                          Case{{0, 2}, "DIYStore_icon_enter_can", "DIYStore_icon_enter_cannot", true},
                          Case{{0, 0}, "DIYStore_icon_enter_can", "DIYStore_icon_enter_can", true},
                          Case{{0, 0, 0}, "DIYStore_icon_enter_can", "DIYStore_icon_enter_can", true}}) {
        DIYHousePanel* shop = Open(Shop{0, c.states});
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->guest01()->sprite(), c.g1) << c.states.size();
        EXPECT_EQ(shop->guest02()->sprite(), c.g2) << c.states.size();
        EXPECT_EQ(shop->redPoint()->activeSelf(), c.redPoint) << c.states.size();
        // Closing between cases makes each record go through a full open, so no marker is left
        // over from the case before.
        UIMgr::ClosePanel<DIYHousePanel>();
        world.StepFrames(1);
    }
}

// Each of the three opens changes one condition: games played, then an order in progress, then
// neither. The badge must survive the first two for the last check to mean anything.
TEST_F(DIYHousePanelTest, TheBadgeIsClearedOnlyWithoutGamesLeftAndNoOrderInProgress) {
    Open(Shop{1, {0}});
    EXPECT_TRUE(BadgeHeld()) << "game_num 1 never clears";
    UIMgr::ClosePanel<DIYHousePanel>();
    world.StepFrames(1);
    // The waiting order beside the one in state 1 does not matter; a single order in progress is
    // enough to hold the badge.
    Open(Shop{0, {1, 0}});
    EXPECT_TRUE(BadgeHeld()) << "an order in progress keeps the badge";
    UIMgr::ClosePanel<DIYHousePanel>();
    world.StepFrames(1);
    Open(Shop{0, {0, 2}});
    EXPECT_FALSE(BadgeHeld());
    ASSERT_TRUE(ServerGot(PCleanRedPoints::Tag, 1));
}

// The last three Shop values are the opening, ending and character dialogues, with -1 for none.
// The first open covers the opening path alone, the second the chain of the other two.
TEST_F(DIYHousePanelTest, DialoguesPlayInOrderEachOnceThenTheMainViewWithTheMaskOff) {
    DIYHousePanel* shop = Open(Shop{0, {0}, 5, -1, -1});
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Played(), (std::vector<int>{5}));
    EXPECT_EQ(shop->diyData()->firstSP(), -1) << "cleared as it starts";
    // OnShow returns right after starting the opening dialogue, before it reaches CheckRedPoint.
    EXPECT_TRUE(BadgeHeld()) << "no badge check on the opening path";
    EndDialogue();
    EXPECT_EQ(Played().size(), 1u);
    UIMgr::ClosePanel<DIYHousePanel>();
    world.StepFrames(1);

    shop = Open(Shop{0, {0}, -1, 40, 41});
    // The mask is switched on by hand so that finding it off at the end proves EndingCheck did it.
    shop->mask()->SetActive(true);
    // The list of played dialogues runs on across both opens, so the 5 from the first one is still
    // at its head.
    EXPECT_EQ(Played(), (std::vector<int>{5, 40}));
    EndDialogue();
    EXPECT_EQ(Played(), (std::vector<int>{5, 40, 41}));
    // This end finds both values at -1, so EndingCheck drops the mask and runs OnShow again, which
    // now gets as far as the badge check.
    EndDialogue();
    EXPECT_EQ(Played().size(), 3u) << "neither plays twice";
    EXPECT_FALSE(shop->mask()->activeSelf());
    EXPECT_FALSE(BadgeHeld()) << "the fresh show runs the badge check";
    EXPECT_EQ(shop->guest01()->sprite(), "DIYStore_icon_enter_can");
}

TEST_F(DIYHousePanelTest, TheOwnerWalksInAndGreetsWithOneBubbleSequenceThatATapRestarts) {
    // One row in the table means the expected bubble text can only be this one.
    WriteTable("ChefTipTable", R"({"id":1,"content":"先放面团"})");
    DIYHousePanel* shop = Open(Shop{0, {0}});
    ASSERT_NE(shop, nullptr);
    DIYClickTips* tips = shop->clickTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->bubbletxt()->text(), "");
    // The walk-in takes 0.5 s of delay and 0.5 s of movement, so 1.1 s is just past the greeting
    // that its completion triggers.
    world.Step(1.1);  // the delayed walk-in and its move
    EXPECT_TRUE(Engine::Tweens::IsTweening(DIYClickTips::kTweenId));
    EXPECT_EQ(tips->bubbletxt()->text(), "先放面团");
    world.Step(1.0);
    tips->clickArea()->Press();
    // A frame of zero length handles the press without moving the tweens on, so the bubble is seen
    // at scale 0, the start of the new run.
    world.StepFrames(1, 0.0);
    EXPECT_FLOAT_EQ(tips->bubble()->transform()->localScale().x, 0.0f) << "restarted from nothing";
    // About 3 s have passed since the greeting but only 2 s since the tap. The sequence still
    // running here and finished 1 s later shows that the tap restarted its clock.
    world.Step(2.0);
    EXPECT_TRUE(Engine::Tweens::IsTweening(DIYClickTips::kTweenId)) << "the restarted sequence still runs";
    world.Step(1.0);
    EXPECT_FALSE(Engine::Tweens::IsTweening(DIYClickTips::kTweenId));
    EXPECT_FLOAT_EQ(tips->bubble()->transform()->localScale().x, 0.0f);
}

TEST_F(DIYHousePanelTest, StartWithoutAWaitingOrderShowsTheToastAndSendsNothing) {
    // States 1 and 2 are both present so that neither is mistaken for a waiting order.
    DIYHousePanel* shop = Open(Shop{0, {1, 2}});
    ASSERT_NE(shop, nullptr);
    PopWndManager::Instance()->PausePop(true);
    Engine::Find<Engine::Button>(shop->gameObject(), "mainView/startBtn")->Press();
    world.StepFrames(2, 0.0);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 7512"}));
    // OnStartClick returns after the toast, before it asks the proxy for anything.
    EXPECT_EQ(server.CountOf(PDIYStartClick::Tag), 0u);

    // With a waiting order the first one in list order is asked for.
    UIMgr::ClosePanel<DIYHousePanel>();
    world.StepFrames(1);
    // The finished-looking first entry is passed over, so the order asked for must be the second
    // entry, whose id is the 2 expected below, and not the third.
    shop = Open(Shop{0, {2, 0, 0}});
    server.SetHandler(PDIYStartClick::Tag, [](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<PDIYStartClick::response>();
        rsp->set_result(0);
        return FakeGameServer::Reply{rsp, 0, {}};
    });
    Engine::Find<Engine::Button>(shop->gameObject(), "mainView/startBtn")->Press();
    ASSERT_TRUE(ServerGot(PDIYStartClick::Tag, 1));
    ASSERT_TRUE(Settled());
    // Keeps the last matching request. The cast gives null for a record of another type, which the
    // assertion below catches before the id is read.
    std::shared_ptr<PDIYStartClick::request> sent;
    for (const auto& r : server.Received())
        if (r.tag == PDIYStartClick::Tag) sent = std::dynamic_pointer_cast<PDIYStartClick::request>(r.record);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->id(), 2);
}

}  // namespace
}  // namespace Norvane
