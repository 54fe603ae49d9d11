// The card detail screen against the fault-injecting test server: the card-level requests as
// the server receives them, the tabs of people and other cards, the reward page, the level and
// star pages with their one-key level-up and upgrade (the pop-up queue paused until 1 s after a
// success, resumed at once on a failure), and replies that arrive after the screen closed.
#include "cards/collection/CardsDetailPanel.h"

#include "cards/CardsTestSupport.h"
#include "cards/collection/CardsDetailItemView.h"
#include "cards/collection/CardsDetailRewardView.h"
#include "engine/Finder.h"
#include "cards/collection/CommonCardLevel.h"
#include "cards/collection/ExpBarController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/NetSender.h"
#include "protocol/SprotoType/PCardLevelUp.h"
#include "protocol/SprotoType/PCardLevelUpOne.h"
#include "protocol/SprotoType/PCardUpgrade.h"
#include "protocol/SprotoType/PGetCardReward.h"
#include "testkit/Answer.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using cardstest::CardState;
using testkit::FakeGameServer;
using namespace SprotoType;

using testkit::Answer;

// Fixture for the tests below, on top of the shared cards fixture. A test usually gives the player
// cards, items and gold, opens the screen, picks a page through function_tags, then compares what
// the screen shows with the requests the server received.
class CardsDetailPanelTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        cardstest::CardsTest::SetUp();
        // Gives error code 7 a row, because the failed level-up test has the server answer with 7.
        // It is set after the base SetUp, so the base has finished its own setup first.
        errorRows[7] = ErrorCodeRow{};
    }
    // Returns null when Reopen refuses the card, so callers assert on the result. Opening a second
    // card replaces the screen, so a pointer from an earlier call must not be used afterwards.
    CardsDetailPanel* Open(int cardId) {
        CardsDetailPanel::Reopen(cardId);
        world.StepFrames(2);
        return UIMgr::GetPanel<CardsDetailPanel>();
    }
    // Pumps until the server has `count` requests of the tag and no reply is outstanding.
    bool Replied(int tag, std::size_t count = 1) {
        // Sent keeps the requests of the whole test, so count is a running total: waiting for a
        // second request of the same tag needs count 2. The pending check covers requests of other
        // tags too.
        return PumpUntil([&] { return Sent(tag).size() >= count && NetSender::PendingCount() == 0; }) &&
               PumpUntil([] { return NetSender::PendingCount() == 0; });
    }
    // Uses the state in the hierarchy, so a part on a page that is not selected counts as hidden;
    // tests switch to the tab first. A null part also counts as hidden, so EXPECT_FALSE(Shown(x))
    // does not prove that x was bound.
    static bool Shown(Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(Engine::GameObject* go) { return go && go->activeInHierarchy(); }
    bool Paused() const { return PopWndManager::Instance()->paused(); }
};

TEST_F(CardsDetailPanelTest, TheCardLevelRequestsSetExactlyTheirFields) {
    auto plan = std::make_shared<ItemData>();
    plan->set_item_id(501);
    plan->set_count(2);
    plan->set_item_uid(77);  // not sent
    // These calls bypass the screen, so card 3101 need not be held by the player here. The
    // callbacks are empty because only the outgoing records matter.
    CommonCardLevel::RequestCardLevelUp(3101, 502, 1, {});
    CommonCardLevel::RequestCardUpgrade(3101, {});
    CommonCardLevel::RequestGetCardReward(3101, 4, {});
    CommonCardLevel::RequestCardLevelUpOne(3101, {plan}, {});
    // Waiting on the last tag is enough for all four: no reply may be outstanding, so the three
    // earlier requests have been answered as well and at(0) finds each of them.
    ASSERT_TRUE(Replied(PCardLevelUpOne::Tag));
    auto up = std::dynamic_pointer_cast<PCardLevelUp::request>(Sent(PCardLevelUp::Tag).at(0).record);
    EXPECT_EQ(up->id(), 3101);
    EXPECT_EQ(up->item_id(), 502);
    EXPECT_EQ(up->count(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<PCardUpgrade::request>(Sent(PCardUpgrade::Tag).at(0).record)->id(), 3101);
    auto claim = std::dynamic_pointer_cast<PGetCardReward::request>(Sent(PGetCardReward::Tag).at(0).record);
    EXPECT_EQ(claim->reward_type(), 4);
    auto one = std::dynamic_pointer_cast<PCardLevelUpOne::request>(Sent(PCardLevelUpOne::Tag).at(0).record);
    ASSERT_TRUE(one->data());
    ASSERT_EQ(one->data()->size(), 1u);
    EXPECT_EQ(one->data()->at(0)->item_id(), 501);
    EXPECT_EQ(one->data()->at(0)->count(), 2);
    // The plan carried uid 77, so this shows that the request takes over only the item id and the
    // count.
    EXPECT_FALSE(one->data()->at(0)->HasItem_uid());
}

TEST_F(CardsDetailPanelTest, OnlyAHeldCardOpensAndOtherCardsHaveTwoNarrowTabs) {
    // No card has been given yet, so Reopen must leave no screen behind.
    CardsDetailPanel::Reopen(3101);
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<CardsDetailPanel>(), nullptr);

    SetCards({CardState{1101, 1, 0, 0}});
    CardsDetailPanel* panel = Open(1101);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->function_tags_bg->sizeDelta().x, 293.5f);
    EXPECT_TRUE(Shown(panel->function_tags->tableChilds[1].tableBtn.Get()));
    // Tabs 2, 3 and 4 are the level, star and reward pages, which only people cards have.
    for (int tab = 2; tab < 5; ++tab) EXPECT_FALSE(Shown(panel->function_tags->tableChilds[tab].tableBtn.Get())) << tab;
    // not read yet: no description, the unknown mark
    EXPECT_EQ(panel->detail->text(), "");
    EXPECT_TRUE(Shown(panel->unknow));
    // the 3D card renders into the screen's texture
    ASSERT_NE(panel->cards3DView, nullptr);
    EXPECT_NE(panel->cardTexture, nullptr);
}

TEST_F(CardsDetailPanelTest, RewardPageListsKeysTwoToFiveClaimableOnlyWhenReached) {
    CardState card{3101, 5, 0, 1};
    // Reward states are 0 for not reached, 1 for claimable and 2 for claimed. max_lv feeds key 2
    // and star_1 feeds key 3; the stars left unset stay at 0, so keys 4 and 5 are not reached.
    card.max_lv = 1;
    card.star_1 = 2;
    SetCards({card});
    CardsDetailPanel* panel = Open(3101);
    ASSERT_NE(panel, nullptr);
    panel->function_tags->OnTableClick(4);
    // The rows are siblings of their template, so the template has to be skipped when the list is
    // read.
    Engine::Transform* list = panel->reward_temple->transform()->parent();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        Engine::GameObject* row = list->GetChild(i)->gameObject();
        if (row == panel->reward_temple->gameObject()) continue;
        // Each row object is named after its reward key, which is what lets the taps below find a
        // row by a path such as 3/get_reward.
        names.push_back(row->name() + ":" + Engine::FindChild(row, "name")->GetComponent<Engine::Text>()->text());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"2:满级奖励", "3:一星奖励", "4:二星奖励", "5:三星奖励"}));
    server.SetHandler(PGetCardReward::Tag, Answer<PGetCardReward>(0));
    // key 3 was claimed (2), key 4 not reached (0): nothing is sent; key 2 is claimable (1)
    EXPECT_TRUE(Tap(Engine::FindChild(list->gameObject(), "3/get_reward")));
    EXPECT_TRUE(Tap(Engine::FindChild(list->gameObject(), "4/get_reward")));
    EXPECT_TRUE(Tap(Engine::FindChild(list->gameObject(), "2/get_reward")));
    ASSERT_TRUE(Replied(PGetCardReward::Tag));
    const auto claims = Sent(PGetCardReward::Tag);
    // The taps on keys 3 and 4 came before the one on key 2, so a request from either would be
    // counted here too.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<PGetCardReward::request>(claims[0].record)->reward_type(), 2);
}

TEST_F(CardsDetailPanelTest, OneKeyLevelUpPausesPopUpsUntilOneSecondAfterSuccess) {
    SetCards({CardState{3101, 1, 0}});
    Give(501, 2);
    Give(502, 5);
    CardsDetailPanel* panel = Open(3101);
    ASSERT_NE(panel, nullptr);
    panel->function_tags->OnTableClick(2);
    EXPECT_TRUE(Shown(panel->level_up));
    server.SetHandler(PCardLevelUpOne::Tag, Answer<PCardLevelUpOne>(0));
    ASSERT_TRUE(Tap(panel->one_level_up));
    EXPECT_TRUE(Paused());
    // Checked before any reply is pumped: the bar has already been given the experience at the
    // tap.
    EXPECT_FLOAT_EQ(panel->exp_bar->exp_remain, 280);  // the bar runs ahead of the reply
    ASSERT_TRUE(Replied(PCardLevelUpOne::Tag));
    world.StepFrames(1);
    EXPECT_TRUE(Paused());
    // Just over the 1 s resume delay. The check one frame after the reply shows that the success
    // alone does not lift the pause.
    world.Step(1.05);
    EXPECT_FALSE(Paused());
    const auto sent = std::dynamic_pointer_cast<PCardLevelUpOne::request>(Sent(PCardLevelUpOne::Tag).at(0).record);
    // One entry per item id, not per piece: two of 501 and five of 502 make two entries.
    EXPECT_EQ(sent->data()->size(), 2u);
}

TEST_F(CardsDetailPanelTest, FailedOneKeyResumesAtOnceAndNoItemGivesAToastAndNoRequest) {
    SetCards({CardState{3101, 1, 0}});
    Give(501, 1);
    CardsDetailPanel* panel = Open(3101);
    ASSERT_NE(panel, nullptr);
    panel->function_tags->OnTableClick(2);
    server.SetHandler(PCardLevelUpOne::Tag, Answer<PCardLevelUpOne>(7));
    ASSERT_TRUE(Tap(panel->one_level_up));
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(Replied(PCardLevelUpOne::Tag));
    // A single frame is enough here, since a failure skips the 1 s delay.
    world.StepFrames(1);
    EXPECT_FALSE(Paused());

    // no level item at all: a toast, the bar still queues 0 with its 0.5 s, nothing is sent
    SetCards({CardState{3103, 1, 0}});
    panel = Open(3103);
    ASSERT_NE(panel, nullptr);
    panel->function_tags->OnTableClick(2);
    EXPECT_EQ(panel->one_level_up->gameObject()->GetComponent<Engine::Image>()->sprite(), "Com_btn03");
    // Holds the pop-up queue so that the toast stays waiting and can be counted.
    PopWndManager::Instance()->PausePop(true);
    const float before = panel->exp_bar->exp_time;
    // The failed attempt above already left one request, so the count is compared with this value
    // and not with zero.
    const std::size_t sent = Sent(PCardLevelUpOne::Tag).size();
    ASSERT_TRUE(Tap(panel->one_level_up));
    EXPECT_EQ(ToastsWaiting("道具不足"), 1);
    EXPECT_FLOAT_EQ(panel->exp_bar->exp_time, before + 0.5f);
    world.StepFrames(2);
    EXPECT_EQ(Sent(PCardLevelUpOne::Tag).size(), sent);
}

TEST_F(CardsDetailPanelTest, StarPageAllowsTheUpgradeWithGoldEqualToTheNeedAndItemsHeld) {
    // The gold equals the price of 1000 exactly, the lowest amount that still allows the upgrade.
    SetPlayer(10, 1000);
    SetCards({CardState{3101, 5, 0, 1}});
    Give(503, 2);
    CardsDetailPanel* panel = Open(3101);
    ASSERT_NE(panel, nullptr);
    panel->function_tags->OnTableClick(3);
    EXPECT_TRUE(Shown(panel->star_up));
    EXPECT_TRUE(panel->canStarUp);
    EXPECT_EQ(panel->need_money->text(), "1000");
    const Engine::Color c = panel->need_money->color();
    // Colour channels run from 0 to 1, so they are scaled to 255 and compared within half a step.
    EXPECT_NEAR(c.r * 255, 52, 0.5);
    EXPECT_NEAR(c.g * 255, 60, 0.5);
    // two section steps left: two slots shown, the third hidden
    EXPECT_TRUE(Shown(panel->stars[1].slot));
    EXPECT_FALSE(Shown(panel->stars[2].slot));

    server.SetHandler(PCardUpgrade::Tag, Answer<PCardUpgrade>(0));
    ASSERT_TRUE(Tap(panel->one_star_up));
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(Replied(PCardUpgrade::Tag));
    world.StepFrames(1);
    EXPECT_TRUE(Paused());
    world.Step(1.05);
    EXPECT_FALSE(Paused());

    // one gold short: refused with a toast, nothing sent
    SetPlayer(10, 999);
    // Selecting the tab again refreshes the star page, so canStarUp is worked out from the new
    // gold.
    panel->function_tags->OnTableClick(3);
    EXPECT_FALSE(panel->canStarUp);
    PopWndManager::Instance()->PausePop(true);
    ASSERT_TRUE(Tap(panel->one_star_up));
    EXPECT_EQ(ToastsWaiting("升星材料不足"), 1);
    world.StepFrames(2);
    // The one request is the successful upgrade above; the refused tap added none.
    EXPECT_EQ(Sent(PCardUpgrade::Tag).size(), 1u);
}

TEST_F(CardsDetailPanelTest, BelowTheTopLevelTheStarPageAsksForTheLevelAndTheTopShowsMax) {
    SetCards({CardState{3101, 3, 0, 1}});
    CardsDetailPanel* panel = Open(3101);
    ASSERT_NE(panel, nullptr);
    panel->function_tags->OnTableClick(3);
    EXPECT_FALSE(Shown(panel->star_up));
    EXPECT_TRUE(Shown(panel->star_up_need_level));

    CardState top{3101, 5, 0, 1};
    top.star_1 = 1;
    top.star_2 = 1;
    SetCards({top});  // the push refreshes the pages, the max areas after 0.7 s
    // Longer than the 0.7 s page delay, after which the max areas replace the upgrade areas.
    world.Step(0.8);
    panel->function_tags->OnTableClick(2);
    EXPECT_FALSE(Shown(panel->level_up));
    EXPECT_TRUE(Shown(panel->level_up_max));
    panel->function_tags->OnTableClick(3);
    EXPECT_TRUE(Shown(panel->star_up_max));
    EXPECT_TRUE(Shown(panel->stars[1].star));
}

TEST_F(CardsDetailPanelTest, AReplyAfterTheScreenClosedIsDroppedAndClosingResumesPopUps) {
    SetCards({CardState{3101, 1, 0}});
    Give(501, 3);
    CardsDetailPanel* panel = Open(3101);
    ASSERT_NE(panel, nullptr);
    panel->function_tags->OnTableClick(2);
    // Must come before the tap, so that the reply is still held back when the screen closes.
    server.HoldReplies(PCardLevelUpOne::Tag);
    server.SetHandler(PCardLevelUpOne::Tag, Answer<PCardLevelUpOne>(0));
    ASSERT_TRUE(Tap(panel->one_level_up));
    EXPECT_TRUE(Paused());
    UIMgr::ClosePanel<CardsDetailPanel>(false);
    world.StepFrames(2);
    // No reply has been released yet, so it is the closing itself that ends the pause.
    EXPECT_FALSE(Paused());
    // The request has to reach the server before ReleaseHeld, or there would be no held reply to
    // let go.
    ASSERT_TRUE(PumpUntil([&] { return Sent(PCardLevelUpOne::Tag).size() == 1; }));
    server.ReleaseHeld();
    ASSERT_TRUE(PumpUntil([] { return NetSender::PendingCount() == 0; }));
    world.StepFrames(2);
    // The late success must not touch the queue again. From here on the old panel pointer is not
    // used, as its screen is gone.
    EXPECT_FALSE(Paused());
    EXPECT_EQ(UIMgr::GetPanel<CardsDetailPanel>(), nullptr);
}

TEST_F(CardsDetailPanelTest, LevelTilesFollowTheLevelsItemListAndLeftoverTilesAreHidden) {
    SetCards({CardState{3101, 2, 0}});
    Give(502, 1);
    CardsDetailPanel* panel = Open(3101);
    ASSERT_NE(panel, nullptr);
    panel->function_tags->OnTableClick(2);
    auto shownTiles = [&] {
        std::vector<int> ids;
        Engine::Transform* list = panel->level_up_item_temple->transform()->parent();
        for (std::size_t i = 0; i < list->childCount(); ++i) {
            auto* tile = list->GetChild(i)->gameObject()->GetComponent<CardsDetailItemView>();
            // Looks at the tile's own active flag, and skips the template and leftover tiles, so
            // the ids are those of the current fill in list order.
            if (tile && tile != panel->level_up_item_temple && tile->gameObject()->activeSelf()) ids.push_back(tile->itemId);
        }
        return ids;
    };
    // Item 501 is listed although the player holds only 502: the tiles follow the card's level,
    // not the bag.
    EXPECT_EQ(shownTiles(), (std::vector<int>{501, 502}));
    // level 3 levels up with 502 alone: the second tile of the earlier fill is hidden
    SetCards({CardState{3101, 3, 0}});
    // Read without stepping a frame, so the pushed record has to refill the tiles at once.
    EXPECT_EQ(shownTiles(), (std::vector<int>{502}));
    // a tap on a tile the player lacks sends nothing and says so
    SetCards({CardState{3101, 2, 0}});
    const std::size_t before = Sent(PCardLevelUp::Tag).size();
    Engine::Transform* list = panel->level_up_item_temple->transform()->parent();
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        auto* tile = list->GetChild(i)->gameObject()->GetComponent<CardsDetailItemView>();
        if (tile && tile->itemId == 501) {
            EXPECT_TRUE(tile->Lacking());
        }
    }
    // Calls the tile's handler directly, so the check does not depend on whether a lacking tile
    // can be tapped.
    panel->OnLevelTileClick(501);
    world.StepFrames(2);
    EXPECT_EQ(Sent(PCardLevelUp::Tag).size(), before);
}

}  // namespace
}  // namespace Norvane
