// The combat settlement and the card info pop-up: the four outcomes, the rewards shown, the
// close button's second of waiting and the opener's continuation; the card info of a healed and
// of an infected card and its jump.
#include "battle/BattleScreenTestSupport.h"
#include "battle/screens/CardGameCardInfoPanel.h"
#include "battle/screens/CardGameCardInfoPanelData.h"
#include "battle/screens/CardGameCombatSettlementPanel.h"
#include "battle/screens/CardGameHealingSpacePanel.h"
#include "battle/screens/CardGameCombatSettlementPanelData.h"
#include "battle/views/CardGameCard.h"
#include "engine/Finder.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ItemData.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

using namespace battletest;

// Rewards(3) gives the items 100, 101 and 102 with the counts 1, 2 and 3, so every cell can be
// told apart by its count. Zero gives an empty list, not a null one.
sproto::RecordList<SprotoType::ItemData> Rewards(int n) {
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
    for (int i = 0; i < n; ++i) {
        auto item = std::make_shared<SprotoType::ItemData>();
        item->set_item_id(100 + i);
        item->set_count(i + 1);
        list->push_back(item);
    }
    return list;
}

// Opens the result screens directly from data records, without playing a battle first.
class ResultScreensTest : public BattleScreenTest {
protected:
    // result is 1 for a won battle and 0 for a lost one, and a cardId of -1 means that no card is
    // shown. The panel is returned after one frame.
    CardGameCombatSettlementPanel* OpenSettlement(int result, int cardId, int hitcount, int rewards,
                                                  std::function<void()> callback = {}) {
        auto data = std::make_shared<CardGameCombatSettlementPanelData>();
        data->result = result;
        data->cardId = cardId;
        data->hitcount = hitcount;
        // A negative number leaves the list unset, which is a different input from the empty list
        // that 0 gives.
        if (rewards >= 0) data->rewards = Rewards(rewards);
        data->callback = std::move(callback);
        UIMgr::OpenPanel<CardGameCombatSettlementPanel>(UILevel::Level2, data);
        world.StepFrames(1);
        return UIMgr::GetPanel<CardGameCombatSettlementPanel>();
    }
    // False for a missing parent or a missing child as well as for an inactive one, so a true
    // result proves that the effect exists and is switched on.
    static bool Shows(Engine::Transform* parent, const char* effect) {
        Engine::GameObject* go = parent ? Engine::FindChild(parent->gameObject(), effect) : nullptr;
        return go && go->activeSelf();
    }
};

// The result and the presence of a card together select the outcome. A lost battle with a card has
// the card exhaustion title, one without a card the plain failure title.
TEST_F(ResultScreensTest, EachOutcomeHasItsTitleEffectAndAnimation) {
    struct Case {
        int result, cardId;
        const char* title;
        const char* effect;
        const char* state;
    } cases[] = {
        {1, -1, "Healing_txt_victory", "Effect_CardGame_Win01", "CardGame_Win01"},
        {1, 55, "Healing_txt_victory", "Effect_CardGame_Win02", "CardGame_Win02"},
        {0, -1, "Healing_txt_failure", "Effect_CardGame_Lose", "CardGame_Lose"},
        {0, 55, "Healing_txt_Cardexhaustion", "Effect_CardGame_RunOut", "CardGame_RunOut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        CardGameCombatSettlementPanel* screen = OpenSettlement(c.result, c.cardId, 3, 0);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->titleImage()->sprite(), c.title);
        EXPECT_TRUE(Shows(screen->titleBg(), c.effect));
        EXPECT_TRUE(screen->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(c.state));
        // The view exists exactly when a card id was given, so the id is compared only in that
        // case.
        EXPECT_EQ(screen->cardView() != nullptr, c.cardId != -1);
        if (screen->cardView()) {
            EXPECT_EQ(screen->cardView()->Id(), c.cardId);
        }
        EXPECT_EQ(screen->rewardsCountText()->text(), "X3") << "also without a card";
        EXPECT_EQ(screen->panelRect()->sizeDelta().y, 0);
        // The panel is closed and given two frames to go away, so that the next case opens its own
        // instead of meeting this one.
        UIMgr::ClosePanel<CardGameCombatSettlementPanel>();
        world.StepFrames(2);
    }
}

TEST_F(ResultScreensTest, AtMostFourRewardsShowAndALossWithNoneShowsTheNoRewardText) {
    struct Case {
        // given is the length of the list, with -1 for no list, and shown is the number of active
        // cells: 6 rewards fill 4 cells, 2 fill 2, and both 0 and -1 fill none.
        int result, given, shown;
        const char* note;  // a won battle's rewards without any here follow on another screen
    } cases[] = {{1, 6, 4, ""}, {1, 2, 2, ""}, {0, 2, 2, ""}, {1, 0, 0, ""}, {1, -1, 0, ""},
                 {0, 0, 0, "未获得奖励，本次挑战不消耗次数"}, {0, -1, 0, "未获得奖励，本次挑战不消耗次数"}};
    for (const Case& c : cases) {
        const int given = c.given, shown = c.shown;
        SCOPED_TRACE(testing::Message() << c.result << " " << given);
        CardGameCombatSettlementPanel* screen = OpenSettlement(c.result, 55, 5, given);
        ASSERT_NE(screen, nullptr);
        int active = 0;
        // All four cells exist whatever the number of rewards; the unused ones are only inactive,
        // so the active ones are counted.
        for (int k = 0; k < 4; ++k) active += screen->rewardCell(k)->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, shown);
        EXPECT_EQ(screen->rewardRoot()->activeSelf(), shown > 0);
        EXPECT_EQ(screen->noRewardText()->text(), c.note);
        // The second cell is read only when it is in use. Its reward has the count 2, which shows
        // that the cells follow the order of the list.
        if (shown > 1) {
            Engine::Text* count = Engine::Find<Engine::Text>(screen->rewardCell(1), "itemNum");
            EXPECT_EQ(count->text(), "2");
        }
        UIMgr::ClosePanel<CardGameCombatSettlementPanel>();
        world.StepFrames(2);
    }
}

// The waiting time is checked from both sides: a press just before the second is over must do
// nothing, and one just after it must close the screen and call back once.
TEST_F(ResultScreensTest, TheCloseButtonWaitsASecondThenClosesAndCallsTheOpenerBack) {
    int calls = 0;
    bool closedFirst = false;
    CardGameCombatSettlementPanel* screen = OpenSettlement(0, -1, 0, 0, [&] {
        ++calls;
        // Destruction may still be under way when the callback runs, so a panel that is gone and
        // one that is being destroyed both count as closed.
        closedFirst = UIMgr::GetPanel<CardGameCombatSettlementPanel>() == nullptr ||
                      UIMgr::GetPanel<CardGameCombatSettlementPanel>()->IsDestroying();
    });
    ASSERT_NE(screen, nullptr);
    // The reference turns false when the panel is destroyed, so the checks below can ask whether
    // it lives without touching the raw pointer.
    Engine::Ref<CardGameCombatSettlementPanel> ref = screen;
    EXPECT_FALSE(screen->closeButton()->IsInteractable());
    // 0.95 and the few single frames stay below one second; the further 0.1 below goes past it.
    world.Step(0.95);
    world.Press(screen->closeButton()->gameObject());
    world.StepFrames(1);
    EXPECT_TRUE(ref) << "not during the first second";
    EXPECT_EQ(calls, 0);
    world.Step(0.1);
    EXPECT_TRUE(screen->closeButton()->IsInteractable());
    world.Press(screen->closeButton()->gameObject());
    world.StepFrames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(closedFirst);

    // Opened without a record: a failure without rewards or continuation.
    UIMgr::OpenPanel<CardGameCombatSettlementPanel>(UILevel::Level2);
    world.StepFrames(1);
    // Looked up anew, because the earlier pointer belongs to the panel that was destroyed above.
    screen = UIMgr::GetPanel<CardGameCombatSettlementPanel>();
    ASSERT_NE(screen, nullptr);
    // Only -1 means no card. Without a record the result and the card id are both 0, which makes
    // it a lost battle with a card, and looking up card 0 then logs the message checked next.
    EXPECT_EQ(screen->titleImage()->sprite(), "Healing_txt_Cardexhaustion") << "card id 0 is a card";
    EXPECT_TRUE(world.LogContains("can not find card (0)"));
}

// Each state opens the pop-up for the same card, 66, so differences in the glow, the text and the
// jump button come from the state alone.
TEST_F(ResultScreensTest, TheCardInfoOfAnInfectedCardLeadsToTheHealingSpace) {
    struct Case {
        // 0 is infected, 1 healed and -1 a card that the server's list does not have; the last is
        // shown just like a healed one.
        int state;
        bool infected;
        const char* text;
        bool jump;
    } cases[] = {
        {0, true, "该记忆片段收到了病毒感染，疗愈后可加入牌库", true},
        {1, false, "win 66", false},
        {-1, false, "win 66", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        auto data = std::make_shared<CardGameCardInfoPanelData>();
        data->state = c.state;
        data->cardId = 66;
        UIMgr::OpenPanel<CardGameCardInfoPanel>(UILevel::Level2, data);
        world.StepFrames(1);
        auto* info = UIMgr::GetPanel<CardGameCardInfoPanel>();
        ASSERT_NE(info, nullptr);
        ASSERT_NE(info->cardView(), nullptr);
        EXPECT_EQ(info->cardView()->Id(), 66);
        EXPECT_EQ(info->cardView()->redEffect2D->activeSelf(), c.infected) << "the infected glow";
        EXPECT_EQ(info->descText()->text(), c.text);
        // The whole button object is hidden for cards that need no healing, not merely made
        // unresponsive.
        EXPECT_EQ(info->jumpButton()->gameObject()->activeSelf(), c.jump);
        EXPECT_TRUE(world.LogContains("[ CardGameCardInfoPanel:]card id : 66"));
        if (c.jump) {
            // The jump leaves the pop-up (and the library) for the healing space.
            world.Press(info->jumpButton()->gameObject());
            world.StepFrames(2);
            EXPECT_EQ(UIMgr::GetPanel<CardGameCardInfoPanel>(), nullptr);
            EXPECT_NE(UIMgr::GetPanel<CardGameHealingSpacePanel>(), nullptr);
            // Closed again so that the next case starts without the healing space on screen.
            UIMgr::ClosePanel<CardGameHealingSpacePanel>();
            world.StepFrames(1);
        } else {
            // Without a jump, the close button is the way out, and it has to remove the pop-up as
            // well.
            world.Press(info->closeButton()->gameObject());
            world.StepFrames(2);
            EXPECT_EQ(UIMgr::GetPanel<CardGameCardInfoPanel>(), nullptr);
        }
    }
    // Counted after the last pop-up has closed, when its view is back in the pool. Three openings
    // one after the other needed a single view.
    EXPECT_EQ(CardGamePool::Instance()->Count(), 1u) << "one view, reused and returned each time";
}

}  // namespace
}  // namespace Norvane
