// The match test's limits on the local server, its rules asked by name against the shipped sample
// data: a day's attempts (one a new test, none for the test in progress, none left refused, all
// back the next day), one test at a time, the answers of a test in progress only; the
// questionnaire's five answers, its shares (one a character, as many as the sample gives) and the
// answer of a character it was shared with half an hour later, graded by its guesses.
#include "localserver/modules/MatchTestEventRules.h"

#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"

#include "protocol/SprotoType/ChrQuestionnaire.h"
#include "protocol/SprotoType/ChrQuestionnaireDetail.h"
#include "protocol/SprotoType/QuestionChrData.h"
#include "protocol/SprotoType/QuestionData.h"
#include "protocol/SprotoType/QuestionResult.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvane::MatchTestEventRules {
namespace {

using namespace SprotoType;

class MatchTestRulesTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    // A rule asked as the server asks it: its refusal (0: none) and its reply.
    template <class Rule, class Request>
    auto Ask(Rule rule, const Request& request, int* result = nullptr) {
        decltype(rule(request, std::declval<LocalServerCall&>())) reply;
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            reply = rule(request, call);
            if (result) *result = call.result();
        });
        return reply;
    }
    int Start(int chr) {
        PQuestionClick::request req;
        req.set_chr(chr);
        int result = 0;
        Ask(&StartTest, req, &result);
        return result;
    }
    int Report(int chr, int right) {
        PResultClick::request req;
        req.set_chr(chr);
        req.set_value(right);
        int result = 0;
        Ask(&ReportAnswer, req, &result);
        return result;
    }
    // A test started (or resumed) and all its questions answered right.
    void Take(int chr) {
        ASSERT_EQ(Start(chr), 0) << chr;
        for (int i = 0; i < 5; ++i) ASSERT_EQ(Report(chr, 1), 0) << chr;
    }
    std::shared_ptr<QuestionData> Tests() { return Ask(&GetTests, PEntryTacitChallenge::request{}).data(); }
    int StateOf(int chr) {
        for (const auto& e : *Tests()->data())
            if (e->chr() == chr) return e->state();
        return -1;
    }
    int Share(int chr) {
        PShareSave::request req;
        req.set_chr(chr);
        int result = 0;
        Ask(&ShareQuestionnaire, req, &result);
        return result;
    }
    int Save(const std::vector<std::pair<int, int>>& answers) {
        PSaveQuestionResult::request req;
        auto list = std::make_shared<std::vector<std::shared_ptr<QuestionResult>>>();
        for (const auto& [id, choice] : answers) {
            auto a = std::make_shared<QuestionResult>();
            a->set_id(id);
            a->set_result(choice);
            list->push_back(a);
        }
        req.set_result_list(list);
        int result = 0;
        Ask(&SaveQuestionnaire, req, &result);
        return result;
    }
    // The time moved on by `seconds`, with what moves with it.
    void Wait(std::int64_t seconds) {
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            call.MoveTimeTo(call.now() + seconds);
            AnswerDueShares(call);
        });
    }
};

TEST_F(MatchTestRulesTest, TheDaysAttemptsOneTestAtATimeAndTheNextDayBringsThemBack) {
    ASSERT_EQ(Tests()->activity_num(), 3) << "the sample's attempts";
    ASSERT_EQ(StateOf(2), 2) << "the sample's test in progress";
    EXPECT_EQ(Start(1), 31002) << "another character's test is in progress";
    EXPECT_EQ(Report(1, 1), 31003) << "no test of character 1 in progress";
    Take(2);
    EXPECT_EQ(Tests()->activity_num(), 3) << "resumed: no attempt";
    EXPECT_EQ(StateOf(2), 3);
    EXPECT_EQ(Report(2, 1), 31003) << "finished";
    Take(1);
    Take(4);
    Take(3);
    EXPECT_EQ(Tests()->activity_num(), 0);
    EXPECT_EQ(Start(2), 31001) << "no attempt left today";
    EXPECT_EQ(StateOf(2), 3) << "refused: nothing changed";

    Wait(86400);
    EXPECT_EQ(Tests()->activity_num(), 3);
    for (int chr = 1; chr <= 4; ++chr) EXPECT_EQ(StateOf(chr), 1) << "yesterday's result cleared: " << chr;
    EXPECT_EQ(Start(9), 31004) << "no such character";
}

TEST_F(MatchTestRulesTest, TheQuestionnaireTakesFiveAnswersItsSharesRunOutAndASharedCharacterAnswersLater) {
    EXPECT_EQ(Share(1), 31007) << "no questionnaire yet";
    EXPECT_EQ(Save({{1, 3}, {2, 1}, {3, 1}, {4, 3}}), 31005) << "four answers";
    // Character 1 guesses the player's first three answers of five.
    ASSERT_EQ(Save({{1, 3}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}), 0);
    const auto questionnaire = [&] { return Ask(&GetQuestionnaire, PEntryQuestionnaire::request{}).data(); };
    const auto detail = [&](int chr) {
        for (const auto& d : *questionnaire()->data())
            if (d->chr() == chr) return d;
        return std::shared_ptr<ChrQuestionnaireDetail>();
    };
    ASSERT_EQ(questionnaire()->share_num(), 3);
    EXPECT_EQ(Share(1), 0);
    EXPECT_EQ(Share(1), 31008) << "shared with character 1 already";
    EXPECT_EQ(Share(2), 0);
    EXPECT_EQ(Share(3), 0);
    EXPECT_EQ(Share(4), 31006) << "the shares are used up";
    EXPECT_EQ(Share(9), 31004) << "no such character";
    Wait(1799);
    EXPECT_EQ(detail(1)->state(), 2) << "still answering";
    Wait(1);
    EXPECT_EQ(detail(1)->state(), 3);
    EXPECT_EQ(detail(1)->value(), 60) << "three of five guessed";
    EXPECT_EQ(detail(4)->state(), 1) << "not shared";
}

}  // namespace
}  // namespace Norvane::MatchTestEventRules
