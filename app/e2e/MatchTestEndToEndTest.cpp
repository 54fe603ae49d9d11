// The match test in the running program against the local server: the event list opens the hub
// with the sample record (three attempts, character 2 in progress, character 3 finished); a
// fresh character is refused while character 2's test runs, character 2's five questions come
// from the server and after the fifth answer its push brings the result page's percentage,
// grade and comment; then the own questionnaire is made from five answers and shared with a
// character, whose row turns to "answering" with the server's push.
#include "app/testing/EndToEnd.h"
#include "app/testing/EventList.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/ActivityPanel.h"
#include "events/ActivityProxy.h"
#include "festivals/matchtest/MatchTestAnswerQuestionPanel.h"
#include "festivals/matchtest/MatchTestListView.h"
#include "festivals/matchtest/MatchTestMakeQuestionPanel.h"
#include "festivals/matchtest/MatchTestMyQuestionsPanel.h"
#include "festivals/matchtest/MatchTestPhotoView.h"
#include "festivals/matchtest/MatchTestSectionPanel.h"
#include "festivals/matchtest/MatchTestSelectionView.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ChrQuestionnaire.h"
#include "protocol/SprotoType/PQuestionClick.h"
#include "protocol/SprotoType/PResultClick.h"
#include "protocol/SprotoType/PSaveQuestionResult.h"
#include "protocol/SprotoType/PShareSave.h"
#include "protocol/SprotoType/QuestionChrData.h"
#include "protocol/SprotoType/QuestionData.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

TEST(MatchTestEndToEndTest, FromTheEventListThroughAWholeTestToTheResultAndTheOwnQuestionnaire) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetQuestionData() && events->GetChrQuestionnaire() && events->GetActivityData(7001); }, 5));
    EXPECT_EQ(events->GetQuestionData()->activity_num(), 3);

    std::string out = OpenEventFromList(e2e, MatchTestSectionPanel::kActivityId);
    MatchTestSectionPanel* hub = UIMgr::GetPanel<MatchTestSectionPanel>();
    ASSERT_NE(hub, nullptr) << out;
    EXPECT_EQ(UIMgr::GetPanel<ActivityPanel>(), nullptr) << "the list closed";
    EXPECT_EQ(hub->lastTime()->text(), "3");
    EXPECT_TRUE(hub->photo(3)->BadgeShown());

    // Character 1 while character 2's test runs: refused here, nothing sent.
    out = e2e.Run("click tavin/button\nstep 3");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PQuestionClick>(), 0u);

    // Character 2 resumes: five questions, answered with the first option each.
    out = e2e.Run("click quen/button\nstep 1");
    MatchTestAnswerQuestionPanel* answer = UIMgr::GetPanel<MatchTestAnswerQuestionPanel>();
    ASSERT_NE(answer, nullptr) << out;
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PQuestionClick>(), 1u);
    for (int q = 0; q < 5; ++q) {
        ASSERT_FALSE(answer->OnResultPage()) << q;
        ASSERT_FALSE(answer->selections.empty()) << q;
        out = e2e.Run("click " + ConsoleFrontEnd::PathOf(answer->selections[0]->gameObject()) + "\nstep 0.1");
        ASSERT_TRUE(e2e.StepUntil([&] { return answer->curIdx == q + 1; }, 5)) << q << "\n" << out;
    }
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PResultClick>(), 5u);
    ASSERT_TRUE(answer->OnResultPage());
    auto record = events->GetChrQuestionData(2);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->state(), 3) << "the push after the fifth answer";
    EXPECT_EQ(answer->resultNum()->text(), std::to_string(record->value()) + "%");
    EXPECT_FALSE(answer->resultScore()->text().empty()) << "the grade's name";
    EXPECT_FALSE(answer->catText()->text().empty());
    EXPECT_TRUE(answer->icon()->gameObject()->activeSelf()) << "the character's comment to play";
    e2e.Run("click close\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<MatchTestAnswerQuestionPanel>(), nullptr);
    EXPECT_TRUE(hub->photo(2)->BadgeShown()) << "the hub heard the push";

    // The own questionnaire: none yet, made from five answers, then shared with character 4.
    out = e2e.Run("click my_questions\nstep 1");
    MatchTestMyQuestionsPanel* mine = UIMgr::GetPanel<MatchTestMyQuestionsPanel>();
    ASSERT_NE(mine, nullptr) << out;
    EXPECT_TRUE(mine->NoQuestionShown());
    out = e2e.Run("click no_question_panel/make_question\nstep 1");
    MatchTestMakeQuestionPanel* maker = UIMgr::GetPanel<MatchTestMakeQuestionPanel>();
    ASSERT_NE(maker, nullptr) << out;
    for (int q = 0; q < 5; ++q) {
        ASSERT_FALSE(maker->options().empty()) << q;
        out = e2e.Run("click " + ConsoleFrontEnd::PathOf(maker->options().back()->gameObject()) + "\nstep 0.1");
    }
    ASSERT_TRUE(e2e.StepUntil([&] { return maker->FinishPageShown(); }, 5));
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PSaveQuestionResult>(), 1u);
    e2e.Run("click finish_panel/share\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<MatchTestMakeQuestionPanel>(), nullptr);
    ASSERT_TRUE(mine->ListShown()) << "the save's push shows the questionnaire";
    EXPECT_EQ(mine->lastTime()->text(), "3");
    MatchTestListView* sorra = nullptr;
    for (const auto& row : mine->rows())
        if (row->chr == 4) sorra = row.Get();
    ASSERT_NE(sorra, nullptr);
    ASSERT_TRUE(sorra->share->gameObject()->activeSelf());
    out = e2e.Run("click " + ConsoleFrontEnd::PathOf(sorra->share->gameObject()) + "\nstep 0.5");
    ASSERT_TRUE(e2e.StepUntil([&] { return sorra->state == 2; }, 5)) << out;
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PShareSave>(), 1u);
    EXPECT_EQ(sorra->match_grade->text(), "答题中..稍后来看结果！");
    EXPECT_EQ(mine->lastTime()->text(), "2");
}

}  // namespace
}  // namespace Norvane::App
