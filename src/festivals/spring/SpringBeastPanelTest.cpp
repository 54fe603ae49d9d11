// The beast stages: the map's marks, effect, position and progress line for a record; the taps
// on locked, foreign and finished stages; turning cards with and without fireworks; the reward
// pop-up and the claim back to the map.
#include "festivals/spring/SpringBeastPanel.h"
#include "festivals/spring/SpringTestSupport.h"
#include "items/rewards/RewardPanel.h"
#include "protocol/SprotoType/PActivityNewYearGetStageReward.h"
#include "protocol/SprotoType/PActivityNewYearOpenStageCard.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace springtest;

// Wraps one item in the shared list form that a reply's items field takes. The id matters more
// than the count: item 3 is hidden in the fixture, so a reply with that id alone leads to no
// reward box, while item 1 does.
sproto::RecordList<ItemData> Items(int id, int count) {
    auto item = std::make_shared<ItemData>();
    item->set_item_id(id);
    item->set_count(count);
    return std::make_shared<std::vector<std::shared_ptr<ItemData>>>(std::vector{item});
}

// Shared setup for the stage tests: a record is pushed first, then the panel is opened on it, and
// server replies are set with Serve before the tap that asks for them.
class SpringBeastPanelTest : public SpringTest {
protected:
    void SetUp() override {
        SpringTest::SetUp();
        accounttest::WriteContent(world, "Blueprints/Effects/Effect_Fireworks.json", "{\"name\":\"Effect_Fireworks\"}");
        // Item 3 is hidden: a reward of it alone shows no box.
        uitest::StandDialogTables::Stand().items = [](int id) { return std::optional<DialogItemRow>(DialogItemRow{"item", id != 3}); };
    }
    // Builds the record that stands for the server's view of the festival. The defaults mean a map
    // not yet cleared, no stage in play and five fireworks, so a test that needs an empty stock
    // must pass 0. The knot count of 4 is the value the map test expects in item_num(0).
    static std::shared_ptr<ActivityNewYearData> Record(std::vector<std::shared_ptr<ActivityNewYearStageData>> stages,
                                                       int stageState = 0, int current = 0, int fireworks = 5) {
        auto d = std::make_shared<ActivityNewYearData>();
        d->set_stage_data(eventstest::List(std::move(stages)));
        d->set_stage_state(stageState);
        d->set_current_stage(current);
        d->set_fireworks_count(fireworks);
        d->set_knot_count(4);
        return d;
    }
    // Steps one frame after opening, before the panel is looked up and its parts are read. Tests
    // assert the result is not null before using it.
    SpringBeastPanel* Open() {
        UIMgr::OpenPanel<SpringBeastPanel>(UILevel::Level2);
        world.StepFrames(1);
        return UIMgr::GetPanel<SpringBeastPanel>();
    }
    // A missing part counts as off, so an expectation of false holds for an absent object as well
    // as for an inactive one.
    static bool On(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }
    // One effect object serves all markers, so being active is not enough: its parent must also be
    // the root of the expected marker. Markers count from 0, so stage 3 is marker 2.
    static bool EffectOn(const SpringBeastPanel& p, int marker) {
        return p.curEfx() && p.curEfx()->activeSelf() &&
               p.curEfx()->transform()->parent() == p.levels()[static_cast<std::size_t>(marker)].root->transform();
    }
    // Stands in for the player's OK by calling the callback of the newest waiting reward box
    // directly. A failed ASSERT leaves only this helper, not the test that called it.
    void ConfirmLastReward() {
        const auto& waiting = PopWndManager::Instance()->waiting();
        ASSERT_FALSE(waiting.empty());
        auto data = std::dynamic_pointer_cast<RewardPanelData>(waiting.back().uiPanelData);
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(data->info.mCallback);
        data->info.mCallback(MsgBoxBtnType::OK);
    }
};

TEST_F(SpringBeastPanelTest, TheMapShowsCompletedStagesTheEffectOnTheStageInPlayAndLocksTheRest) {
    Push(Record({Stage(1, 2), Stage(2, 2), Stage(3, 0)}, 0, 3));
    SpringBeastPanel* p = Open();
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        const auto& v = p->levels()[static_cast<std::size_t>(i)];
        // Index i belongs to stage i + 1. Stages 1 and 2 have state 2 and are complete, stage 3 is
        // in play, and stages 4 to 7 have no entry in the record and stay locked.
        EXPECT_EQ(On(v.complete), i < 2);
        EXPECT_EQ(On(v.locked), i >= 3);
        EXPECT_EQ(On(v.reward), i >= 2 && i != 4) << "stage 5 has no reward icon";
    }
    EXPECT_TRUE(EffectOn(*p, 2));
    // The whole path is on the screen: the map stays where it is as the stages are won.
    const Engine::Vector2 map = p->level_content()->anchoredPosition();
    // Two of the seven stages have state 2, hence 2/7; both text fields carry the same line.
    EXPECT_EQ(p->total_progress()->text(), "消灭进度：2/7");
    EXPECT_EQ(p->progress_text()->text(), "消灭进度：2/7");
    EXPECT_EQ(p->item_num(0)->text(), "4");
    EXPECT_FALSE(On(Engine::Ref<Engine::GameObject>(p->level())));

    // All seven claimed before the map counts as cleared: 7 of 7.
    std::vector<std::shared_ptr<ActivityNewYearStageData>> all;
    for (int id = 1; id <= 7; ++id) all.push_back(Stage(id, 2));
    Push(Record(all, 0, 0));
    EXPECT_EQ(p->level_content()->anchoredPosition().x, map.x);
    EXPECT_EQ(p->level_content()->anchoredPosition().y, map.y);
    EXPECT_EQ(p->total_progress()->text(), "消灭进度：7/7");
    // With current stage 0 no stage is in play, so the effect must be switched off rather than
    // stay on stage 3 from the push before.
    EXPECT_FALSE(p->curEfx()->activeSelf());

    // Cleared: every stage complete, the current one shows its own state and the effect.
    Push(Record({Stage(1, 2), Stage(2, 2), Stage(3, 1)}, 1, 3));
    EXPECT_TRUE(On(p->levels()[0].complete));
    EXPECT_FALSE(On(p->levels()[2].complete));
    EXPECT_TRUE(On(p->levels()[2].reward));
    EXPECT_TRUE(EffectOn(*p, 2));
    // Only two stages in this record have state 2, yet the line reads 7/7: once the stage state is
    // 1 the total no longer comes from counting entries.
    EXPECT_EQ(p->total_progress()->text(), "消灭进度：7/7");
}

TEST_F(SpringBeastPanelTest, StageTapsToastLockedForeignAndFinishedStagesAndOpenTheOthers) {
    Push(Record({Stage(1, 2), Stage(2, 2), Stage(3, 0)}, 0, 3));
    SpringBeastPanel* p = Open();
    ASSERT_NE(p, nullptr);
    // Marker 4 is stage 5, which lies behind the unfinished stage 3.
    p->OnLevelClick(4);
    EXPECT_EQ(Count("doc 341"), 1);
    // Stage 2 is already claimed and is not the one in play, so the toast names stage 3 as the one
    // to finish first. Neither this tap nor the one before may open the stage view.
    p->OnLevelClick(1);
    EXPECT_EQ(Count("先完成第三关"), 1);
    EXPECT_EQ(p->shownLevel(), -1);
    p->OnLevelClick(2);
    EXPECT_EQ(p->shownLevel(), 2);
    EXPECT_TRUE(p->level()->activeSelf());
    EXPECT_EQ(p->level_title()->text(), "第3关");
    p->OnBack();
    EXPECT_FALSE(p->level()->activeSelf());

    Push(Record({Stage(1, 2), Stage(2, 0)}, 0, 0));
    // No stage is in play here, so the tap on the claimed stage 1 gets a different toast from the
    // earlier tap on stage 2.
    p->OnLevelClick(0);
    EXPECT_EQ(Count("doc 342"), 1);
}

TEST_F(SpringBeastPanelTest, NoFireworksSendsNothingAndATurnShowsTheFaceTheProgressAndTheReward) {
    // The last argument leaves no fireworks. One card of nine has state 2, which gives the 1/3
    // checked below.
    Push(Record({Stage(1, 0, {2, 0, 0, 0, 0, 0, 0, 0, 0})}, 0, 1, 0));
    SpringBeastPanel* p = Open();
    ASSERT_NE(p, nullptr);
    p->OnLevelClick(0);
    EXPECT_EQ(p->level_progress()->text(), "本关进度:1/3");
    EXPECT_TRUE(On(p->blocks()[0].beast));
    // Taken before the tap and compared after Settled, so a request that goes out late would still
    // be counted.
    const std::size_t before = server.ReceivedCount();
    p->OnBlockClick(1);
    EXPECT_EQ(Count("doc 340"), 1);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.ReceivedCount(), before);

    Push(Record({Stage(1, 0, {2, 0, 0, 0, 0, 0, 0, 0, 0})}, 0, 1, 5));
    Serve<PActivityNewYearOpenStageCard>([](PActivityNewYearOpenStageCard::response& r) {
        // The reply sets the stage state to 1 with only two cards showing a beast. The pop-up must
        // therefore follow the stage state and not wait for the progress line to reach 3/3.
        r.set_data(Stage(1, 1, {2, 2, 0, 0, 0, 0, 0, 0, 0}));
        r.set_items(Items(1, 2));
    });
    p->OnBlockClick(0);  // already turned: ignored
    p->OnBlockClick(1);
    ASSERT_TRUE(Settled());
    auto sent = LastSent<PActivityNewYearOpenStageCard>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->id(), 1);
    EXPECT_EQ(sent->idx(), 2) << "cards are counted from 1";
    // Two taps were made but one request arrived, which shows that the tap on card 0 sent nothing.
    EXPECT_EQ(server.ReceivedCount(), before + 1);
    EXPECT_TRUE(On(p->blocks()[1].beast));
    EXPECT_EQ(p->level_progress()->text(), "本关进度:2/3") << "counted from the reply, before any push";
    EXPECT_TRUE(p->level_reward()->activeSelf());
    EXPECT_EQ(p->level_reward_label()->text(), "下一关");
    EXPECT_TRUE(p->level_reward_next()->gameObject()->activeSelf());
    p->OnBlockClick(1);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.ReceivedCount(), before + 1) << "a turned card ignores taps";
}

TEST_F(SpringBeastPanelTest, AWonStageOpensAtOnceAndItsClaimReturnsToTheMap) {
    // The first pass claims a visible item and the second a hidden one; both must end on the map,
    // with or without a box in between.
    for (int hiddenReward : {0, 1}) {
        SCOPED_TRACE(hiddenReward);
        // Stage 4 has state 1, won but not yet claimed, so opening the panel goes straight to
        // marker 3 without a tap on the map.
        Push(Record({Stage(1, 2), Stage(2, 2), Stage(3, 2), Stage(4, 1, {2, 2, 2})}, 0, 4));
        SpringBeastPanel* p = Open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->shownLevel(), 3);
        EXPECT_TRUE(p->level_reward()->activeSelf());
        Serve<PActivityNewYearGetStageReward>([hiddenReward](PActivityNewYearGetStageReward::response& r) {
            r.set_items(Items(hiddenReward ? 3 : 1, 10));
        });
        const std::size_t boxes = Queued();
        accounttest::Tap(p->level_reward_next()->gameObject());
        // Must be checked before Settled, while the claim is still unanswered.
        EXPECT_FALSE(p->level_reward_next()->interactable());
        ASSERT_TRUE(Settled());
        EXPECT_EQ(LastSent<PActivityNewYearGetStageReward>()->id(), 4);
        if (hiddenReward) {
            EXPECT_EQ(Queued(), boxes) << "no box for invisible items";
        } else {
            EXPECT_EQ(Queued(), boxes + 1);
            EXPECT_TRUE(p->level()->activeSelf()) << "the map returns when the box is dismissed";
            ConfirmLastReward();
        }
        EXPECT_FALSE(p->level()->activeSelf());
        // Closed so that the second pass opens the panel anew and again goes through the opening
        // on a won stage.
        UIMgr::ClosePanel<SpringBeastPanel>();
        world.StepFrames(1);
    }
}

TEST_F(SpringBeastPanelTest, ARefusedClaimGivesTheButtonsBackAndStaysOnTheStage) {
    Push(Record({Stage(1, 2), Stage(2, 2), Stage(3, 2), Stage(4, 1, {2, 2, 2})}, 0, 4));
    SpringBeastPanel* p = Open();
    ASSERT_NE(p, nullptr);
    // A result other than 0 makes this reply a refusal.
    Serve<PActivityNewYearGetStageReward>([](PActivityNewYearGetStageReward::response& r) { r.set_result(1); });
    const std::size_t boxes = Queued();
    accounttest::Tap(p->level_reward_next()->gameObject());
    EXPECT_FALSE(p->level_reward_next()->interactable()) << "off while the claim is out";
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(p->level_reward_next()->interactable()) << "given back after the refusal";
    EXPECT_EQ(Queued(), boxes);
    EXPECT_TRUE(p->level()->activeSelf()) << "still on the stage";

    // Item 3 is hidden, so no box has to be dismissed and the return to the map can be checked
    // directly after the reply.
    Serve<PActivityNewYearGetStageReward>([](PActivityNewYearGetStageReward::response& r) { r.set_items(Items(3, 10)); });
    accounttest::Tap(p->level_reward_next()->gameObject());
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(p->level()->activeSelf()) << "a second claim goes through";
}

}  // namespace
}  // namespace Norvane
