// The experience bar on a manual clock: labels and fill from the record, queued experience
// draining over its seconds, level boundaries (callback and effect restart each), the top level,
// and the time that experience of 0 still adds.
#include "cards/collection/ExpBarController.h"

#include "cards/CardsTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/ArticleAttrModel.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using cardstest::CardState;

class EnableCounter : public Engine::Component {
public:
    int enabled = 0;

protected:
    void OnEnable() override { ++enabled; }
};

class ExpBarControllerTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        cardstest::CardsTest::SetUp();
        WriteContent("Blueprints/Effects/Effect_Card_Upgrade_02.json", R"({"name":"Effect_Card_Upgrade_02"})");
    }
    ExpBarController* MakeBar(int cardId) {
        auto* go = Engine::GameObject::Create("exp_bar");
        auto* bar = go->AddComponent<ExpBarController>();
        bar->Init(*ArticleAttrModel::Instance().GetArticleAttrById(cardId), [this] { ++levelUps; });
        if (bar->effect()) counter = bar->effect()->AddComponent<EnableCounter>();
        return bar;
    }
    int levelUps = 0;
    EnableCounter* counter = nullptr;
};

TEST_F(ExpBarControllerTest, ShowsTheRecordsLevelAndExperience) {
    SetCards({CardState{3101, 2, 150}});
    ExpBarController* bar = MakeBar(3101);
    EXPECT_EQ(bar->level_label->text(), " 2/5");
    EXPECT_EQ(bar->exp_label->text(), "150/300");
    EXPECT_FLOAT_EQ(bar->exp_bar->transform()->localScale().x, 0.5f);
    // to the top: 150 left of level 2, then levels 3 and 4 (350 + 400) and the top's (400, the row below)
    EXPECT_FLOAT_EQ(bar->exp_last, 150 + 350 + 400 + 400);
    EXPECT_FALSE(bar->IsLevelMax());
}

TEST_F(ExpBarControllerTest, CrossingTwoLevelsCallsBackAndRestartsTheEffectTwice) {
    SetCards({CardState{3101, 1, 200}});
    ExpBarController* bar = MakeBar(3101);
    ASSERT_NE(counter, nullptr);
    const int enabledBefore = counter->enabled;
    bar->AddExp(50 + 300 + 10, 0.5f);
    world.Step(0.25);
    EXPECT_GT(bar->exp_remain, 0);
    world.Step(0.5);
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(counter->enabled - enabledBefore, 2);
    // the animation ended on the record's values (no push came: level 1 again)
    EXPECT_EQ(bar->exp_remain, 0);
    EXPECT_EQ(bar->level, 1);
    EXPECT_EQ(bar->exp_label->text(), "200/250");
}

TEST_F(ExpBarControllerTest, ReachingTheTopClampsTheLevelAndShowsTheEntryTwoBelowTheTop) {
    SetCards({CardState{3101, 4, 0}});
    ExpBarController* bar = MakeBar(3101);
    bar->AddExp(400 + 400 + 100, 1.0f);
    bool filledTop = false, clamped = false;
    for (int i = 0; i < 120 && bar->exp_remain > 0; ++i) {
        world.StepFrames(1);
        if (bar->exp_remain <= 0) break;
        // the top level fills towards its own map value (the row below's 400, its exp is -1)
        if (bar->level == 5 && bar->exp_max == 400) filledTop = true;
        // filling it clamps: map[top - 2], level 3's 350, on both sides
        if (bar->level == 5 && bar->exp_label->text() == "350/350") clamped = true;
        EXPECT_LE(bar->level, 5);
    }
    EXPECT_TRUE(filledTop);
    EXPECT_TRUE(clamped);
    EXPECT_EQ(bar->level_label->text(), " 4/5");  // the animation ended on the record's values
    // a record at the top shows full
    SetCards({CardState{3101, 5, 0}});
    bar->SetInfo();
    EXPECT_EQ(bar->level_label->text(), " 5/5");
    EXPECT_EQ(bar->exp_label->text(), "350/350");
}

TEST_F(ExpBarControllerTest, ZeroExperienceLengthensTheNextAnimation) {
    SetCards({CardState{3101, 1, 0}});
    ExpBarController* bar = MakeBar(3101);
    bar->AddExp(0, 0.5f);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(bar->exp_time, 0.5f);  // nothing drains, so nothing ends
    bar->AddExp(100, 0.5f);
    EXPECT_FLOAT_EQ(bar->exp_speed, 100.0f);  // over 1 s
    world.Step(0.5);
    EXPECT_GT(bar->exp_remain, 0);
    world.Step(0.6);
    EXPECT_EQ(bar->exp_remain, 0);
}

TEST_F(ExpBarControllerTest, ALevelWithNothingToCollectDrawsAnEmptyBarAndIsLogged) {
    WriteTable("CardExpTable", R"({"id":1,"rarity":2,"level":1,"exp":0,"rewardRP":0,"itemID":""},
        {"id":2,"rarity":2,"level":2,"exp":5,"rewardRP":0,"itemID":""},{"id":3,"rarity":2,"level":3,"exp":5,"rewardRP":0,"itemID":""})");
    SetCards({CardState{3101, 1, 0}});
    ExpBarController* bar = MakeBar(3101);
    EXPECT_FLOAT_EQ(bar->exp_bar->transform()->localScale().x, 0.0f);
    EXPECT_TRUE(world.LogContains("the bar is drawn empty"));
}

}  // namespace
}  // namespace Norvane
