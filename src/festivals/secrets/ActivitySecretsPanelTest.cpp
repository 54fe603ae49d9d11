// The secrets hub: collection progress, the reveal button and the no-key prompt, the appear
// animation of a location just collected, the dialogues played once per record, a reveal through
// to the answer and the detail, tiles paired with a short list, and the badge kept or cleared on
// close.
#include "festivals/secrets/ActivitySecretsPanel.h"

#include "engine/Finder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "festivals/secrets/ActivitySecretsDetailPanel.h"
#include "festivals/secrets/ActivitySecretsItem.h"
#include "festivals/secrets/ActivitySecretsMessagePanel.h"
#include "festivals/secrets/ActivitySecretsTaskPanel.h"
#include "festivals/secrets/SecretJMTaskItem.h"
#include "festivals/secrets/SecretsTestSupport.h"
#include "protocol/SprotoType/PJMSecrets.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using namespace secretstest;

// Each test pushes a record with Push, opens the hub at Level1 through Hub and then reads the
// widgets back. A test that calls Hub before any Push runs without a stored record.
class ActivitySecretsPanelTest : public SecretsTest {
protected:
    ActivitySecretsPanel* Hub() { return Open<ActivitySecretsPanel>(UILevel::Level1); }
    // Gives false for a null parent and for a missing child as well as for an inactive effect, so
    // a false result alone does not prove that the effect exists.
    static bool EffectShown(Engine::Component* parent, const char* name) {
        Engine::GameObject* effect = parent ? Engine::FindChild(parent->gameObject(), name) : nullptr;
        return effect && effect->activeSelf();
    }
};

// Zero collected shows neither the counter nor the mark, four shows "4/9", and nine swaps the
// counter for the mark.
TEST_F(ActivitySecretsPanelTest, CollectionProgressShowsTheCounterBelowNineAndTheMarkAtNine) {
    Push({.places = AllPlaces()});
    ActivitySecretsPanel* hub = Hub();
    ASSERT_NE(hub, nullptr);
    struct Case {
        int collected;
        bool collecting, collected_;
        const char* counter;
    };
    // The hub stays open through all three cases, so each push reaches it as an update and has to
    // undo what the previous case showed.
    for (const Case& c : {Case{0, false, false, ""}, Case{4, true, false, "4/9"}, Case{9, false, true, ""}}) {
        Push({.places = AllPlaces(), .collected = c.collected});
        EXPECT_EQ(Shown(hub->collecting()), c.collecting) << c.collected;
        EXPECT_EQ(Shown(hub->collected()), c.collected_) << c.collected;
        if (c.collecting) {
            EXPECT_EQ(TextOf(hub->collectionNum()), c.counter);
        }
    }
}

TEST_F(ActivitySecretsPanelTest, WithoutKeysTheRevealButtonIsDarkAndLeadsThroughThePromptToTheKeyTasks) {
    // Five keys but no location at status 3: the button depends on a waiting secret first, and the
    // keys only decide how it looks.
    Push({.places = AllPlaces(), .keys = 5});
    ActivitySecretsPanel* hub = Hub();
    EXPECT_FALSE(Shown(hub->checkBtn())) << "no secret waits to be revealed, whatever the keys";

    Places places = AllPlaces();
    places[3].second = 3;
    Push({.places = places, .collected = 1, .keys = 0});
    ASSERT_TRUE(Shown(hub->checkBtn()));
    EXPECT_EQ(TextOf(hub->keyNum()), "0");
    // The key image is tinted black at zero keys and white once there is one, and the hint effect
    // follows the same condition.
    EXPECT_EQ(hub->keyImage()->color(), Engine::Color::black());
    EXPECT_FALSE(EffectShown(hub->checkBtn(), "hint"));

    ASSERT_TRUE(world.Press(hub->checkBtn()->gameObject()));
    world.StepFrames(2, 0.0);
    auto* prompt = UIMgr::GetPanel<ActivitySecretsMessagePanel>();
    ASSERT_NE(prompt, nullptr) << "secrets collected, no key";
    // The prompt replaces reveal mode, so without a key the hub must not start covering.
    EXPECT_FALSE(hub->isCovering());
    ASSERT_TRUE(world.Press(prompt->gotoBtn()->gameObject()));
    world.StepFrames(2, 0.0);
    EXPECT_NE(UIMgr::GetPanel<ActivitySecretsTaskPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<ActivitySecretsMessagePanel>(), nullptr);

    // The hub is still open beneath the task panel here, and the push must reach it there too.
    Push({.places = places, .collected = 1, .keys = 2});
    EXPECT_EQ(TextOf(hub->keyNum()), "2");
    EXPECT_EQ(hub->keyImage()->color(), Engine::Color::white());
    EXPECT_TRUE(EffectShown(hub->checkBtn(), "hint"));
}

// Positions 2 and 5 both go from 2 to 3 in one push. The search runs by position and stops at the
// first match, so only position 2, id 1003, is logged and animated.
TEST_F(ActivitySecretsPanelTest, OnlyTheFirstLocationCollectedInAnUpdatePlaysItsAppearAnimation) {
    Places before = AllPlaces(1);
    before[2].second = 2;  // 1003
    before[5].second = 2;  // 1006
    Push({.places = before});
    Hub();
    // Drops the lines logged while opening, so the checks below see only what the second push
    // wrote.
    world.ClearLogs();
    Places after = before;
    after[2].second = 3;
    after[5].second = 3;
    Push({.places = after});
    EXPECT_TRUE(world.LogContains("new incom secretIdx : 2 1003"));
    EXPECT_FALSE(world.LogContains("1006"));

    const auto record = Record({.places = after});
    // Without an old record there is nothing to compare, so a location already at 3 in the first
    // record does not count as newly collected.
    EXPECT_EQ(ActivitySecretsPanel::GetNewIncomId(nullptr, *record), -1);
    EXPECT_EQ(ActivitySecretsPanel::GetNewIncomId(record.get(), *record), -1) << "nothing changed";
}

TEST_F(ActivitySecretsPanelTest, IntroductionAndEndingPlayOnceEachPerRecord) {
    WatchDialogues();
    Push({.places = AllPlaces(), .firstSP = 7, .endingSP = 8});
    ActivitySecretsPanel* hub = Hub();
    // The sample world has no dialogue rows: each dialogue ends as soon as it opens.
    world.StepFrames(10, 0.0);
    EXPECT_EQ(played, (std::vector<int>{7, 8})) << "the introduction, then the ending";
    // A played dialogue is marked by writing -1 over its id. The hub holds the service's own
    // object, not a copy, so the mark outlives the hub being hidden and shown again.
    EXPECT_EQ(hub->secretsData()->firstSP(), -1);
    EXPECT_EQ(Event().GetActivityOfSecrets()->endingSP(), -1) << "written into the shared record";

    played.clear();
    UIMgr::HidePanel<ActivitySecretsPanel>();
    UIMgr::ShowPanel<ActivitySecretsPanel>();
    world.StepFrames(10, 0.0);
    EXPECT_TRUE(played.empty()) << "the next refresh plays neither";

    // This record names only an ending, so 9 plays alone and no introduction comes before it.
    Push({.places = AllPlaces(), .endingSP = 9});
    world.StepFrames(10, 0.0);
    EXPECT_EQ(played, (std::vector<int>{9})) << "a new record brings its own dialogue";
}

// Follows one secret from status 3 to 4: enter reveal mode, tap the tile, get the server's answer,
// watch the dialogue, see the detail.
TEST_F(ActivitySecretsPanelTest, ARevealInRevealModeWritesTheStatusPlaysTheAnswerAndOpensTheDetail) {
    Places places = AllPlaces();
    places[2].second = 3;  // 1003 collected
    Push({.places = places, .collected = 1, .keys = 1});
    ActivitySecretsPanel* hub = Hub();
    ActivitySecretsItem* tile = hub->secretItem(2);
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->secretsTask()->id(), 1003);
    EXPECT_TRUE(Shown(tile->content()));
    EXPECT_EQ(TextOf(tile->contentText()), "news1003");

    ASSERT_TRUE(world.Press(hub->checkBtn()->gameObject()));
    // Tapped before the entry animation has finished. The mode is not active yet, so the tap
    // counts as an ordinary one: it opens the detail and sends no request.
    ASSERT_TRUE(world.Press(tile->content()->gameObject()));
    world.StepFrames(2, 0.0);
    auto* detail = UIMgr::GetPanel<ActivitySecretsDetailPanel>();
    ASSERT_NE(detail, nullptr) << "during the entry a tap still opens the detail";
    EXPECT_EQ(Sent<PJMSecrets>(), 0u);
    EXPECT_TRUE(Shown(detail->stateWaiting()));
    // Closed so that the detail found at the end can only be the one the reveal opened.
    UIMgr::ClosePanel<ActivitySecretsDetailPanel>();
    world.StepFrames(2, 0.0);

    // 0.35 seconds outlasts the switch of kSwitchSeconds (0.3), so the entry is complete and
    // isCovering turns true.
    world.Step(0.35f);
    ASSERT_TRUE(hub->isCovering());
    WatchDialogues();
    ASSERT_TRUE(world.Press(tile->content()->gameObject()));
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent<PJMSecrets>(), 1u);
    EXPECT_EQ(LastSent<PJMSecrets>()->id(), 1003);
    // No new record was pushed: the hub itself wrote 4 into the stored record after the server
    // accepted the request.
    EXPECT_EQ((*Event().GetActivityOfSecrets()->all_secrets_data())[2]->status(), 4) << "held until the next record";
    // The same margin lets the exit animation finish, which ends reveal mode.
    world.Step(0.35f);
    EXPECT_FALSE(hub->isCovering());
    EXPECT_EQ(played, (std::vector<int>{6003})) << "the answer's dialogue";

    world.StepFrames(5, 0.0);
    detail = UIMgr::GetPanel<ActivitySecretsDetailPanel>();
    ASSERT_NE(detail, nullptr) << "opened when the answer ends";
    EXPECT_TRUE(Shown(detail->stateComplete()));
    EXPECT_FALSE(Shown(detail->stateWaiting()));
    EXPECT_EQ(TextOf(detail->infoText()), "answer1003");
    EXPECT_EQ(TextOf(detail->info1Text()), "clue1-1003");
}

// The status must change only after the server accepts. A refusal leaves it at 3 and brings
// neither dialogue nor detail, yet reveal mode still ends.
TEST_F(ActivitySecretsPanelTest, ARefusedRevealChangesNothing) {
    Places places = AllPlaces();
    places[2].second = 3;
    Push({.places = places, .collected = 1, .keys = 1});
    ActivitySecretsPanel* hub = Hub();
    Refuse<PJMSecrets>();
    hub->OncheckBtnClick();
    world.Step(0.35f);
    // Calls the handler with the task itself, so the test does not depend on the tile's widgets.
    hub->OnSecretItemClick((*hub->secretsData()->all_secrets_data())[2]);
    ASSERT_TRUE(Settled());
    world.Step(0.35f);
    EXPECT_EQ((*hub->secretsData()->all_secrets_data())[2]->status(), 3);
    EXPECT_EQ(UIMgr::GetPanel<StandingPicDialogPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<ActivitySecretsDetailPanel>(), nullptr);
    EXPECT_FALSE(hub->isCovering());
}

// The pairs are pushed with 1002 first, yet tile 0 shows 1001 and tile 1 the collected state of
// 1002. Tiles 2 to 8 have no location and must be hidden.
TEST_F(ActivitySecretsPanelTest, TilesPairWithAShortListAndTheRestAreHidden) {
    Push({.places = {{1002, 4}, {1001, 0}}});
    ActivitySecretsPanel* hub = Hub();
    EXPECT_EQ(hub->secretItem(0)->secretsTask()->id(), 1001);
    EXPECT_TRUE(Shown(hub->secretItem(0)->notitle()));
    EXPECT_TRUE(Shown(hub->secretItem(1)->colletced()));
    for (int i = 2; i < ActivitySecretsPanel::kTiles; ++i) EXPECT_FALSE(Shown(hub->secretItem(i))) << i;
}

TEST_F(ActivitySecretsPanelTest, ClosingKeepsTheBadgeWhileAnythingIsLeftAndClearsItOtherwise) {
    Places collectable = AllPlaces();
    collectable[0].second = 2;
    Places waiting = AllPlaces();
    waiting[0].second = 3;
    struct Case {
        const char* what;
        Secrets record;
    };
    // The baseline with nothing left to do. The other cases differ from it by what their label
    // names, and the free exploration case leaves dayId unset and gives dayNum instead.
    const Secrets settled{.places = AllPlaces(), .dayId = 1001, .collected = 3};
    std::vector<Case> cases{
        {"a key task to claim", {.places = AllPlaces(), .dayId = 1001, .keyTasks = {{201, 1}}}},
        {"a collect milestone to claim", {.places = AllPlaces(), .dayId = 1001, .collect = {{301, 1}}}},
        {"a reveal milestone to claim", {.places = AllPlaces(), .dayId = 1001, .reveal = {{311, 1}}}},
        {"a free exploration", {.places = AllPlaces(), .dayNum = 1}},
        {"a clue task to claim", {.places = AllPlaces(), .dayId = 1001, .day = {{101, 1, 1, 1}}}},
        {"a secret to collect", {.places = collectable, .dayId = 1001}},
        {"a key and a secret to reveal", {.places = waiting, .dayId = 1001, .keys = 1}},
        {"nothing", settled},
        {"a secret to reveal without a key", {.places = waiting, .dayId = 1001}},
        {"a clue task without idx", {.places = AllPlaces(), .dayId = 1001, .day = {{101, 1, 1, 0}}}},
    };
    for (const Case& c : cases) {
        // The expected result comes from the label: "nothing" and labels containing "without"
        // expect a cleared badge, all others a kept one. The wording of a new case therefore
        // matters.
        const bool keeps = std::string(c.what).find("without") == std::string::npos && std::string(c.what) != "nothing";
        // Marked again in every round, because closing the hub in an earlier case may have cleared
        // it.
        Mark(RedPointModuleType::ActivityPoint, 16001);
        Push(c.record);
        Hub();
        UIMgr::ClosePanel<ActivitySecretsPanel>();
        world.StepFrames(2, 0.0);
        EXPECT_EQ(Marked(RedPointModuleType::ActivityPoint, 16001), keeps) << c.what;
        // Checks the rule directly as well, so a failure shows whether the decision or the closing
        // path is wrong.
        EXPECT_EQ(ActivitySecretsPanel::KeepsBadge(*Record(c.record)), keeps) << c.what;
        // Keeps a badge left by one case from carrying over into the next.
        Common().redPoints.modules.clear();
    }
}

TEST_F(ActivitySecretsPanelTest, TheTopBarsBackButtonLeavesTheHubAtATap) {
    // Must come before Hub(), which builds the panel and looks up the back button in it.
    CopyContent("Blueprints/UI/ActivitySecretsPanel.json");
    Push({.places = AllPlaces()});
    ActivitySecretsPanel* hub = Hub();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->backBtn(), nullptr);
    ASSERT_TRUE(world.Click(hub->backBtn()->gameObject()));
    world.StepFrames(2, 0.0);
    EXPECT_EQ(UIMgr::GetPanel<ActivitySecretsPanel>(), nullptr);
}

// No Push here, so secretsData stays null throughout.
TEST_F(ActivitySecretsPanelTest, WithoutARecordTheScreensShowNothingAndClosingClearsNothing) {
    Mark(RedPointModuleType::ActivityPoint, 16001);
    ActivitySecretsPanel* hub = Hub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->secretsData(), nullptr);
    EXPECT_FALSE(Shown(hub->checkBtn()));
    // The button is hidden, so the handler is called directly to show that it opens no prompt
    // without a record.
    hub->OncheckBtnClick();
    world.StepFrames(2, 0.0);
    EXPECT_EQ(UIMgr::GetPanel<ActivitySecretsMessagePanel>(), nullptr);
    ActivitySecretsTaskPanel* tasks = Open<ActivitySecretsTaskPanel>();
    ASSERT_NE(tasks, nullptr);
    for (int i = 0; i < tasks->rowCount(); ++i) EXPECT_FALSE(Shown(tasks->secretJMTaskItem(i))) << i;
    UIMgr::ClosePanel<ActivitySecretsTaskPanel>();
    UIMgr::ClosePanel<ActivitySecretsPanel>();
    world.StepFrames(2, 0.0);
    // A null record is not the same as a record with nothing left to do: only the latter may clear
    // the badge.
    EXPECT_TRUE(Marked(RedPointModuleType::ActivityPoint, 16001)) << "nothing known, nothing cleared";
}

}  // namespace
}  // namespace Norvane
