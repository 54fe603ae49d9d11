// The reward reveal of the lottery scene's controller and the result it hands to the screen: the
// tap that flashes the chip, the dissolve by rarity, the end by the skip button, the card with its
// decomposition and the tags that took effect, and the collection from the finished view.
#include "cards/lottery/LotteryTestSupport.h"

#include "cards/lottery/DecomposeRewardBox.h"
#include "cards/lottery/LotteryAnimatorCtrl.h"
#include "cards/lottery/LotteryTagSlot.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/NetSender.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCardLotteryReward.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace lotterytest;
using namespace SprotoType;

// Builds an accepted collect reply holding one item. The first list is the tags the dig was
// started with, the second those that took effect. A decomposed card adds 200 of item 100;
// otherwise the list is present but empty.
std::shared_ptr<PCardLotteryReward::response> Reward(int itemId, std::vector<int> tags, std::vector<int> active,
                                                     bool decomposed) {
    auto rsp = std::make_shared<PCardLotteryReward::response>();
    rsp->set_result(0);
    auto item = std::make_shared<ItemData>();
    item->set_item_id(itemId);
    item->set_count(1);
    rsp->set_data(std::make_shared<std::vector<std::shared_ptr<ItemData>>>(1, item));
    auto into = std::make_shared<std::vector<std::shared_ptr<ItemData>>>();
    if (decomposed) {
        auto gold = std::make_shared<ItemData>();
        gold->set_item_id(100);
        gold->set_count(200);
        into->push_back(gold);
    }
    rsp->set_decompose_list(into);
    rsp->set_tags(std::make_shared<std::vector<std::int32_t>>(tags.begin(), tags.end()));
    rsp->set_actived_tags(std::make_shared<std::vector<std::int32_t>>(active.begin(), active.end()));
    return rsp;
}

// Opens the panel in the finished state, where a reveal starts, and keeps the scene's controller
// beside it. Every reveal begun through Reveal shares the counter ended, so a callback that fires
// twice, or one from a dropped reveal, shows up in it.
class LotteryRevealTest : public LotteryTest {
protected:
    void SetUp() override {
        LotteryTest::SetUp();
        panel = Open(MakeRecord(3));
        ASSERT_NE(panel, nullptr);
        ctrl = LotteryAnimatorCtrl::Instance();
        ASSERT_NE(ctrl, nullptr);
    }
    // Starts the reveal and runs it into step 1.
    void Reveal(const std::shared_ptr<PCardLotteryReward::response>& reply) {
        ctrl->ExtractFinish(reply, panel, [this] { ++ended; });
        world.Step(0.25);
        ASSERT_EQ(ctrl->Step(), 1);
    }
    // The tap needs a few frames to be picked up by the controller before the step is read.
    void TapScreen() {
        Engine::Input::Tap({375, 600});
        world.StepFrames(3);
    }
    LotteryPanel* panel = nullptr;
    LotteryAnimatorCtrl* ctrl = nullptr;
    int ended = 0;
};

// The chip's rise can end in two ways: a tap during it leads to step 11, and letting it run out
// leads to step 12. From either one, the next tap moves on to step 2.
TEST_F(LotteryRevealTest, ATapWhileTheChipComesUpFlashesItAndNoTapLetsItStay) {
    for (bool tap : {true, false}) {
        SCOPED_TRACE(tap);
        Reveal(Reward(73101, {11, 12}, {12}, false));
        world.Step(1);
        if (tap) TapScreen();
        else world.Step(7.1);
        // Without a tap, 0.25 s from Reveal, 1 s and 7.1 s make 8.35 s, past the 8 s that the chip
        // takes to come up.
        EXPECT_EQ(ctrl->Step(), tap ? 11 : 12);
        world.Step(2.5);
        EXPECT_EQ(ctrl->Step(), tap ? 11 : 12) << "both wait for a tap";
        TapScreen();
        EXPECT_EQ(ctrl->Step(), 2);
    }
    // The second pass starts its reveal while the first stands at step 2. Neither has reached its
    // end, so the counter must still be 0.
    EXPECT_EQ(ended, 0) << "a reveal started over drops the first one's end";
}

// Two tags were used and only 13 took effect. Slot 0 therefore shows its inactive look and slot 1
// its active one, and the unused third slot is switched off as a whole.
TEST_F(LotteryRevealTest, TheChipShowsTheDigsTagsAndHidesTheThirdSlotOfTwo) {
    Reveal(Reward(73101, {11, 13}, {13}, false));
    std::vector<LotteryTagSlot*> slots = ctrl->EffectChipAppear->GetComponentsInChildren<LotteryTagSlot>(true);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(Shown(slots[0]->deactive));
    EXPECT_TRUE(Shown(slots[1]->active));
    EXPECT_FALSE(slots[2]->gameObject()->activeSelf());
    // The link mark is a child of the slot's parent, not of the slot, so it needs a check of its
    // own: it lights for the tag that took effect and must stay off beside the hidden third slot.
    auto linked = [](LotteryTagSlot* s) { return Engine::FindChild(s->transform()->parent()->gameObject(), "liantong")->activeSelf(); };
    EXPECT_EQ((std::vector<bool>{linked(slots[0]), linked(slots[1]), linked(slots[2])}), (std::vector<bool>{false, true, false}));
    ASSERT_NE(ctrl->cards3DView, nullptr) << "a card item shows its card";
}

// The time in step 2 depends on the rarity of the item, whether or not it is a card, and an item
// without rarity has the longest, 9 s. Each case starts its reveal over the share view that the
// one before left open.
TEST_F(LotteryRevealTest, TheChipDissolvesForTheTimeOfItsRarity) {
    // 73101 a card of rarity 2, 73103 of rarity 3; 100 no card, of rarity 1; 700 no rarity.
    struct Case { int item; double seconds; };
    for (const Case& c : {Case{73101, 6.5}, Case{73103, 7.5}, Case{100, 5.5}, Case{700, 9}}) {
        SCOPED_TRACE(c.item);
        Reveal(Reward(c.item, {11}, {}, false));
        world.Step(10.2);  // the chip comes up (8 s) and stays (2 s)
        TapScreen();
        ASSERT_EQ(ctrl->Step(), 2);
        // Looks 0.1 s before the end and then 0.2 s after it, so a wrong time for a rarity fails
        // on one side or the other.
        world.Step(c.seconds - 0.1);
        EXPECT_EQ(ctrl->Step(), 2);
        world.Step(0.3);
        EXPECT_EQ(ctrl->Step(), 0) << "then the share view";
        EXPECT_TRUE(Shown(panel->CardShareRoot));
        // Only cards have an article to show: items 100 and 700 reach the share view too, but with
        // rewardArticle null.
        EXPECT_EQ(panel->rewardArticle == nullptr, c.item == 100 || c.item == 700);
    }
}

TEST_F(LotteryRevealTest, TheSkipButtonEndsTheRevealWithinThreeFramesAndCallsBackOnce) {
    Reveal(Reward(73101, {11}, {11}, false));
    world.Step(10.2);
    TapScreen();
    // Seven seconds cover the 6.5 s dissolve of this rarity 2 card, which brings up the share view
    // with its skip button.
    world.Step(7);
    ASSERT_EQ(ctrl->Step(), 0);
    ASSERT_TRUE(Tap(panel->JumpOverBtn));
    EXPECT_FALSE(Shown(panel->CardShareRoot));
    world.StepFrames(3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(ctrl->IsRevealing());
    EXPECT_EQ(ctrl->LastState(ctrl->JXBAnim), "JXB_Standby_01");
    // Further frames show that the end is reported once and not again on each frame.
    world.StepFrames(10);
    EXPECT_EQ(ended, 1);
}

// Calls the share view directly, without the controller's reveal. The second call reuses the same
// panel, so it also checks that nothing of the decomposed card stays behind.
TEST_F(LotteryRevealTest, ADecomposedCardLowersTheTextAndANewOneCarriesTheNewMark) {
    panel->ShowCardShare(Reward(73101, {11, 12, 13}, {11, 13}, true), nullptr);
    EXPECT_EQ(panel->CommonRoot->anchoredPosition(), (Engine::Vector2{0, -100}));
    EXPECT_FALSE(Shown(panel->NewCard));
    EXPECT_TRUE(Shown(panel->decomposeRewardBox));
    // The tags that took effect fill the labels without gaps: of 11, 12 and 13 only 11 and 13 did,
    // so label 1 carries the name of 13 and label 2 is hidden.
    EXPECT_TRUE(Shown(panel->Tags[0]));
    EXPECT_TRUE(Shown(panel->Tags[1]));
    EXPECT_FALSE(Shown(panel->Tags[2]));
    EXPECT_EQ(panel->descs[1]->text(), "古城");
    // The label's box is fitted to its text, with 40 units added to the preferred width.
    EXPECT_FLOAT_EQ(panel->Tags[0]->sizeDelta().x, panel->descs[0]->preferredWidth() + 40);
    panel->ShowCardShare(Reward(73101, {11}, {}, false), nullptr);
    EXPECT_EQ(panel->CommonRoot->anchoredPosition(), (Engine::Vector2{0, 24}));
    EXPECT_TRUE(Shown(panel->NewCard));
    // Tag 11 was used but had no effect, so the whole tag block goes, not just its labels.
    EXPECT_FALSE(Shown(panel->TagMainRoot));
}

TEST_F(LotteryRevealTest, CollectingPlaysTheRevealAndTheSkipBringsTheIdleViewBack) {
    server.SetHandler(Protocol::PCardLotteryReward::Tag, [](const FakeGameServer::Request&) {
        return std::optional<FakeGameServer::Reply>(FakeGameServer::Reply{Reward(73101, {11}, {11}, false), 0, {}});
    });
    ASSERT_TRUE(Shown(panel->ExtractFinishBtn));
    ASSERT_TRUE(Tap(panel->ExtractFinishBtn));
    ASSERT_TRUE(Replied(Protocol::PCardLotteryReward::Tag));
    EXPECT_TRUE(ctrl->IsRevealing());
    EXPECT_TRUE(Shown(panel->topmask));
    // The idle record arrives while the reveal is still playing. It must not disturb the reveal,
    // yet the view shown after the skip has to come from it.
    ASSERT_TRUE(Push(MakeRecord(0)));
    world.Step(10.5);
    TapScreen();
    world.Step(7);
    ASSERT_TRUE(Shown(panel->CardShareRoot));
    ASSERT_TRUE(Tap(panel->JumpOverBtn));
    world.StepFrames(3);
    // The end of the reveal lifts the top mask, which would otherwise keep blocking the idle
    // view's buttons.
    EXPECT_FALSE(Shown(panel->topmask));
    EXPECT_TRUE(Shown(panel->IdleStateRoot));
    EXPECT_FALSE(Shown(panel->ExtractingStateRoot));
}

}  // namespace
}  // namespace Norvane
