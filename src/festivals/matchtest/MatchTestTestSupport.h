/*
 * Turns short descriptions into protocol records and delivers them to the client as server pushes.
 * Tests list characters as Entry values, build a record with Challenge or Questionnaire, then hand
 * it to the matching setter of the fixture. The share counter ties the fixture together: SetUp
 * subscribes to the share event, the handler raises the count, and SetQuestionnaire waits for it
 * to move, so it works only between SetUp and TearDown.
 */
#pragma once
// Shared pieces of the match-test screen tests: the event features and this folder's against the
// fault-injecting server, the question tables, records built from short descriptions, and the
// toasts waiting in the pop-up queue.
#include "events/EventsTestSupport.h"
#include "festivals/FestivalsFeature.h"
#include "protocol/SprotoType/ChrQuestionnaire.h"
#include "protocol/SprotoType/ChrQuestionnaireDetail.h"
#include "protocol/SprotoType/PUpdateQuestionChallenge.h"
#include "protocol/SprotoType/PUpdateQuestionShare.h"
#include "protocol/SprotoType/QuestionChrData.h"
#include "protocol/SprotoType/QuestionData.h"
#include "ui/dialogs/MessageTips.h"

#include <string>
#include <vector>

namespace Norvane::matchtesttest {

// One character's entry: (chr, state, value, review_id, chr_review_id).
struct Entry {
    // Filled by position, so the order matters: {2, 1, 80} is character 2 in state 1 with value
    // 80, and both review ids stay 0.
    int chr, state, value = 0, review = 0, comment = 0;
};

// Rows keep the order of the entries, and a character listed twice gives two rows. Challenge(3,
// {{2, 1}}) sets activity_num to 3 and makes one row with chr 2, state 1 and zeros elsewhere.
inline std::shared_ptr<SprotoType::QuestionData> Challenge(int attempts, const std::vector<Entry>& entries) {
    auto d = std::make_shared<SprotoType::QuestionData>();
    d->set_activity_num(attempts);
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::QuestionChrData>>>();
    for (const Entry& e : entries) {
        auto r = std::make_shared<SprotoType::QuestionChrData>();
        r->set_chr(e.chr);
        r->set_state(e.state);
        r->set_value(e.value);
        r->set_review_id(e.review);
        r->set_chr_review_id(e.comment);
        list->push_back(r);
    }
    // The list is set even when there are no entries, so the record then carries an empty list.
    d->set_data(list);
    return d;
}

// Maps entries as Challenge does, but onto the questionnaire's own row type. Questionnaire(1, 2,
// {}) sets have_question to 1 and share_num to 2, with dt and create_question at 0 and no rows.
inline std::shared_ptr<SprotoType::ChrQuestionnaire> Questionnaire(int have, int shares, const std::vector<Entry>& entries,
                                                                   int dt = 0, int create = 0) {
    auto q = std::make_shared<SprotoType::ChrQuestionnaire>();
    q->set_have_question(have);
    q->set_share_num(shares);
    q->set_dt(dt);
    q->set_create_question(create);
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::ChrQuestionnaireDetail>>>();
    for (const Entry& e : entries) {
        auto r = std::make_shared<SprotoType::ChrQuestionnaireDetail>();
        r->set_chr(e.chr);
        r->set_state(e.state);
        r->set_value(e.value);
        r->set_review_id(e.review);
        r->set_chr_review_id(e.comment);
        list->push_back(r);
    }
    q->set_data(list);
    return q;
}

class MatchTestScreensTest : public eventstest::EventsTest {
protected:
    void WriteTables() override {
        // Question ids are the character times 100 plus a number, so 201 and 202 both belong to
        // character 2. Answers count from 1: answerId 2 of question 201 is its choice_2.
        Table("MTQuestionsChrTable",
              R"({"id":201,"question":"林夜的季节","choiceNum":3,"choice_1":"春","choice_2":"夏","choice_3":"秋","answerId":2},)"
              R"({"id":202,"question":"林夜的早餐","choiceNum":2,"choice_1":"粥","choice_2":"面","answerId":1})");
        Table("MTScoreDescTable", R"({"id":2,"maxScore":80,"scoreName":"知己","scoreDesc":"很懂对方"})");
        Table("CharacterTable", R"({"id":1,"name":"沈川"},{"id":2,"name":"林夜"},{"id":3,"name":"顾言"},{"id":4,"name":"苏白"})");
        // Six questions, so a set of five distinct ones leaves one to change to. Question 2 has
        // three choices and question 6 has four; the others have two.
        Table("MTQuestionsPlayerTable",
              R"({"id":1,"question":"q1","choiceNum":2,"choice_1":"a","choice_2":"b"},)"
              R"({"id":2,"question":"q2","choiceNum":3,"choice_1":"a","choice_2":"b","choice_3":"c"},)"
              R"({"id":3,"question":"q3","choiceNum":2,"choice_1":"a","choice_2":"b"},)"
              R"({"id":4,"question":"q4","choiceNum":2,"choice_1":"a","choice_2":"b"},)"
              R"({"id":5,"question":"q5","choiceNum":2,"choice_1":"a","choice_2":"b"},)"
              R"({"id":6,"question":"q6","choiceNum":4,"choice_1":"a","choice_2":"b","choice_3":"c","choice_4":"d"})");
        Table("DocTable", R"({"id":298,"content":"已分享给{0}"})");
    }
    void BeforeInit() override { FestivalsFeature::Install(); }
    void SetChallenge(std::shared_ptr<SprotoType::QuestionData> d) {
        auto push = std::make_shared<SprotoType::PUpdateQuestionChallenge::request>();
        push->set_data(std::move(d));
        PushRecord(SprotoType::PUpdateQuestionChallenge::Tag, push, GameSystemEvents::OnQuestionChallengeUpdate);
    }
    void SetQuestionnaire(std::shared_ptr<SprotoType::ChrQuestionnaire> q) {
        auto push = std::make_shared<SprotoType::PUpdateQuestionShare::request>();
        push->set_data(std::move(q));
        // Read before the push, so the update is noticed however soon it is handled. Comparing
        // with the old count lets a test call this repeatedly: with 2 updates seen, it waits for
        // the third.
        const int before = shareUpdates;
        server.Push(SprotoType::PUpdateQuestionShare::Tag, push);
        // A failed ASSERT leaves only this helper; the calling test runs on unless it checks for
        // the failure itself.
        ASSERT_TRUE(PumpUntil([&] { return shareUpdates > before; }));
    }
    void SetUp() override {
        EventsTest::SetUp();
        // The handler captures the fixture, so the token must not outlive it.
        shareToken = QEventSystem::Subscribe(GameSystemEvents::OnQuestionShareUpdate, [this](int, const EventArgs&) { ++shareUpdates; });
    }
    void TearDown() override {
        // Let go before the base class tears down, the reverse of the order in SetUp.
        shareToken = {};
        EventsTest::TearDown();
    }
    template <class P>
    std::size_t Sent() const {
        return server.CountOf(P::Tag);
    }
    // Null counts as not shown, so a check for false also passes when the part does not exist.
    static bool Shown(const Engine::GameObject* go) { return go && go->activeSelf(); }
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }

    EventToken shareToken;
    int shareUpdates = 0;
};

}  // namespace Norvane::matchtesttest
