// The match-test hub and a character's test: what a tap on each photo does for each state and
// attempt count, the badge cleared while no attempt is left, the refresh on the server's push
// with one listener per photo; the answers reported as right or wrong with only the chosen mark,
// the next question half a second of real time later, a refused report taken again, and the
// result page read from the held record.
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "festivals/matchtest/MatchTestAnswerQuestionPanel.h"
#include "festivals/matchtest/MatchTestPhotoView.h"
#include "festivals/matchtest/MatchTestSectionPanel.h"
#include "festivals/matchtest/MatchTestSelectionView.h"
#include "festivals/matchtest/MatchTestTestSupport.h"
#include "protocol/SprotoType/PQuestionClick.h"
#include "protocol/SprotoType/PResultClick.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using matchtesttest::Challenge;
using matchtesttest::Entry;

// Lets each test set a challenge record, tap through the hub or the answer screen, and check both
// the screen and the requests the server received.
class MatchTestSectionPanelTest : public matchtesttest::MatchTestScreensTest {
protected:
    void SetUp() override {
        MatchTestScreensTest::SetUp();
        Serve<PQuestionClick>([](PQuestionClick::response& r) {
            // Each started test gets the same two question ids, so the answer screen has questions
            // to show unless a test refuses the request.
            r.set_id_list(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{201, 202}));
        });
        Serve<PResultClick>([](PResultClick::response&) {});
    }
    // The time scale is global and one test raises it to 10; left alone, it would speed up the
    // tests that follow.
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        MatchTestScreensTest::TearDown();
    }
    // Runs a frame before the lookup so the hub has been drawn from the record set beforehand.
    MatchTestSectionPanel* OpenHub() {
        UIMgr::OpenPanel<MatchTestSectionPanel>(UILevel::Level1);
        world.StepFrames(1);
        return UIMgr::GetPanel<MatchTestSectionPanel>();
    }
    // Waits for the reply before running a frame, because the answer screen for a new or resumed
    // test opens from that reply.
    void TapPhoto(MatchTestSectionPanel* hub, int chr) {
        ASSERT_NE(hub->photo(chr), nullptr);
        ASSERT_TRUE(world.Press(hub->photo(chr)->button->gameObject()));
        ASSERT_TRUE(Settled());
        world.StepFrames(1);
    }
    // Null while the answer screen is closed, which is how tests check that a tap opened nothing.
    MatchTestAnswerQuestionPanel* Answer() { return UIMgr::GetPanel<MatchTestAnswerQuestionPanel>(); }
    // The zero-length frame shows the outcome of the report without using up any of the wait
    // before the next question.
    void Choose(MatchTestAnswerQuestionPanel* panel, std::size_t option) {
        ASSERT_LT(option, panel->selections.size());
        ASSERT_TRUE(world.Press(panel->selections[option]->gameObject()));
        ASSERT_TRUE(Settled());
        world.StepFrames(1, 0.0);
    }
    // Lists the reported values in order of arrival, 1 for right and 0 for wrong. Refused reports
    // are included, since they did reach the server.
    std::vector<int> SentValues() {
        std::vector<int> values;
        for (const auto& r : server.Received())
            if (r.tag == PResultClick::Tag)
                if (auto req = std::dynamic_pointer_cast<PResultClick::request>(r.record)) values.push_back(req->value());
        return values;
    }
};

TEST_F(MatchTestSectionPanelTest, WithoutAttemptsTheBadgeClearsOnEveryRefreshAndOnlyTheFinishedTestOpens) {
    // Marked before the hub opens, so the first refresh has something to clear.
    Mark(RedPointModuleType::ActivityPoint, 7001);
    // The first number is the attempts left; each entry then reads character, state, percentage,
    // grade and dialogue, with trailing values left out.
    SetChallenge(Challenge(0, {{1, 1}, {2, 3, 60, 2}, {3, 0}, {4, 1}}));
    MatchTestSectionPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(Marked(RedPointModuleType::ActivityPoint, 7001));
    EXPECT_EQ(hub->lastTime()->text(), "0");
    // Marked a second time, so the next check depends on the refresh from the push and not on the
    // one at opening.
    Mark(RedPointModuleType::ActivityPoint, 7001);
    SetChallenge(Challenge(0, {{1, 1}, {2, 3, 60, 2}, {3, 0}, {4, 1}}));
    EXPECT_FALSE(Marked(RedPointModuleType::ActivityPoint, 7001)) << "cleared again by the push's refresh";

    // Character 1 is in state 1, a fresh test, and meets the attempt check first.
    TapPhoto(hub, 1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 295"}));
    EXPECT_EQ(Answer(), nullptr);
    TapPhoto(hub, 2);
    ASSERT_NE(Answer(), nullptr);
    EXPECT_TRUE(Answer()->OnResultPage()) << "a finished test opens straight on its result";
    EXPECT_EQ(Answer()->resultNum()->text(), "60%");
    // Neither the refused tap nor the finished test asked the server for questions.
    EXPECT_EQ(Sent<PQuestionClick>(), 0u);
}

TEST_F(MatchTestSectionPanelTest, AnotherTestInProgressRefusesAFreshCharacterAndTheOneInProgressResumes) {
    // Character 2 is in progress, 3 is finished and 1 is fresh, so a single record covers the
    // three kinds of photo.
    SetChallenge(Challenge(2, {{1, 1}, {2, 2}, {3, 3, 95}, {4, 1}}));
    Mark(RedPointModuleType::ActivityPoint, 7001);
    MatchTestSectionPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(Marked(RedPointModuleType::ActivityPoint, 7001)) << "attempts left: the badge stays";
    EXPECT_EQ(hub->lastTime()->text(), "2");
    EXPECT_EQ(hub->photo(2)->bg->sprite(), "MatchTest_img_photo_bgyellow");
    EXPECT_TRUE(Shown(hub->photo(2)->answering.Get()));
    EXPECT_FALSE(hub->photo(2)->BadgeShown());
    EXPECT_EQ(hub->photo(3)->bg->sprite(), "MatchTest_img_photo_bggray");
    EXPECT_TRUE(hub->photo(3)->BadgeShown());
    EXPECT_EQ(hub->photo(3)->today->text(), "95%");

    // Two attempts are left, so the refusal can only come from character 2's running test.
    TapPhoto(hub, 1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 318"}));
    EXPECT_EQ(Sent<PQuestionClick>(), 0u);

    // Refreshes never stack listeners: one tap, one request.
    SetChallenge(Challenge(2, {{1, 1}, {2, 2}, {3, 3, 95}, {4, 1}}));
    SetChallenge(Challenge(1, {{1, 1}, {2, 2}, {3, 3, 95}, {4, 1}}));
    EXPECT_EQ(hub->lastTime()->text(), "1") << "the push refreshes at once";
    // By now the photo has been bound three times, once at opening and once for each push. Stacked
    // handlers would have sent three requests.
    TapPhoto(hub, 2);
    EXPECT_EQ(Sent<PQuestionClick>(), 1u);
    EXPECT_EQ(LastSent<PQuestionClick>()->chr(), 2);
    MatchTestAnswerQuestionPanel* answer = Answer();
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(answer->OnResultPage());
    EXPECT_EQ(answer->question()->text(), "林夜的季节");
    EXPECT_EQ(answer->title()->sprite(), "MatchTest_txt_title_Quen");
}

TEST_F(MatchTestSectionPanelTest, ARefusedStartOpensNothing) {
    SetChallenge(Challenge(2, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    // The refusal is set before the tap. The callback that opens the answer screen runs only on
    // success, so the request goes out and nothing opens.
    Refuse<PQuestionClick>();
    MatchTestSectionPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    TapPhoto(hub, 4);
    EXPECT_EQ(Sent<PQuestionClick>(), 1u);
    EXPECT_EQ(Answer(), nullptr);
}

TEST_F(MatchTestSectionPanelTest, AnswersAreJudgedHereAndTheNextQuestionComesHalfARealSecondLater) {
    SetChallenge(Challenge(2, {{2, 2}}));
    // Opened directly with two ids, without the hub, so no request for questions is involved.
    MatchTestAnswerQuestionPanel::Open(2, {201, 202});
    world.StepFrames(1);
    MatchTestAnswerQuestionPanel* panel = Answer();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->selections.size(), 3u);
    EXPECT_EQ(panel->selections[1]->text->text(), "夏");

    // The right choice: value 1 and only its own mark.
    Engine::Time::SetTimeScale(10);
    Choose(panel, 1);
    EXPECT_EQ(SentValues(), (std::vector<int>{1}));
    EXPECT_TRUE(panel->selections[1]->CorrectShown());
    for (std::size_t i : {0u, 2u}) {
        EXPECT_FALSE(panel->selections[i]->CorrectShown()) << i;
        EXPECT_FALSE(panel->selections[i]->WrongShown()) << i;
    }
    EXPECT_TRUE(panel->MaskShown());
    // A second tap while the mask is up and before the next question; it must not send another
    // report.
    Choose(panel, 2);
    EXPECT_EQ(SentValues().size(), 1u) << "one report per question";
    world.Step(0.4);  // four game seconds at time scale 10, but under half a real second
    EXPECT_EQ(panel->curIdx, 0);
    // Together 0.4 and 0.15 make 0.55 seconds of real time, just past the half second.
    world.Step(0.15);
    EXPECT_EQ(panel->curIdx, 1);
    EXPECT_EQ(panel->question()->text(), "林夜的早餐");
    EXPECT_FALSE(panel->MaskShown());

    // A wrong choice: value 0, its own wrong mark, the right option not revealed.
    ASSERT_EQ(panel->selections.size(), 2u);
    // In the second question option 1 is the wrong one, whereas in the first it was right.
    Choose(panel, 1);
    EXPECT_EQ(SentValues(), (std::vector<int>{1, 0}));
    EXPECT_TRUE(panel->selections[1]->WrongShown());
    EXPECT_FALSE(panel->selections[0]->CorrectShown());

    // The result page reads the record the server pushed meanwhile.
    SetChallenge(Challenge(2, {{2, 3, 100, 2, 0}}));
    // That was the last question, so the same half-second wait leads to the result page instead.
    world.Step(0.6);
    EXPECT_TRUE(panel->OnResultPage());
    EXPECT_EQ(panel->resultNum()->text(), "100%");
    // The bar takes the percentage as a fraction: 100 becomes 1.0.
    EXPECT_FLOAT_EQ(panel->resultBar()->fillAmount(), 1.0f);
    EXPECT_EQ(panel->resultScore()->text(), "知己");
    EXPECT_EQ(panel->catText()->text(), "很懂对方");
    EXPECT_NE(panel->resultLabel()->text().find("你和林夜的默契度是..."), std::string::npos) << panel->resultLabel()->text();
    EXPECT_FALSE(Shown(panel->icon())) << "no comment dialogue";
}

TEST_F(MatchTestSectionPanelTest, ARefusedReportLiftsTheMaskSoTheQuestionCanBeAnsweredAgain) {
    SetChallenge(Challenge(2, {{2, 2}}));
    MatchTestAnswerQuestionPanel::Open(2, {201});
    world.StepFrames(1);
    MatchTestAnswerQuestionPanel* panel = Answer();
    ASSERT_NE(panel, nullptr);
    Refuse<PResultClick>();
    // Option 0 is wrong, but its mark must not stay, as the report was refused.
    Choose(panel, 0);
    EXPECT_FALSE(panel->MaskShown());
    EXPECT_FALSE(panel->selections[0]->WrongShown());
    // Far longer than the half-second wait, so a step to the next question left pending by the
    // refused report would show here.
    world.Step(1);
    EXPECT_EQ(panel->curIdx, 0);
    Serve<PResultClick>([](PResultClick::response&) {});
    Choose(panel, 1);
    // The refused 0 stays in the list; the second answer is a new report with value 1.
    EXPECT_EQ(SentValues(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(panel->selections[1]->CorrectShown());
}

TEST_F(MatchTestSectionPanelTest, TheResultPageShowsTheCommentButtonOnlyWithADialogueAndClosesWithoutARecord) {
    // Character 1 is finished with a dialogue but with a grade that has no row, so the button and
    // the empty grade text are checked together.
    SetChallenge(Challenge(2, {{1, 3, 40, 9, 7101}}));
    MatchTestAnswerQuestionPanel::Open(1, {});
    world.StepFrames(1);
    MatchTestAnswerQuestionPanel* panel = Answer();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->icon()));
    EXPECT_EQ(panel->resultScore()->text(), "") << "grade 9 has no row: the texts stay";
    ASSERT_TRUE(world.Press(panel->icon()->gameObject()));
    EXPECT_FALSE(Shown(panel->icon())) << "played once, hidden while the screen is open";

    UIMgr::ClosePanel<MatchTestAnswerQuestionPanel>();
    // Lets the first screen finish closing, so the later lookup cannot find it by mistake.
    world.Step(1);
    // The record holds only character 1, so there is no result to show for character 3.
    MatchTestAnswerQuestionPanel::Open(3, {});
    world.Step(1);
    EXPECT_EQ(Answer(), nullptr) << "no record for character 3: the screen closes";
}

}  // namespace
}  // namespace Norvane
