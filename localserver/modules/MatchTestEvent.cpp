// The local server's side of the match test (MatchTestEventRules.h): the rules, and the module
// that registers them with the event's sample data and the client's grades.
//
// Data: MatchTestEvent/challenge.json (QuestionData at the start), MatchTestEvent/questionnaire.json
// (ChrQuestionnaire at the start), MatchTestEvent/rules.json ({"questions": {"<chr>": [ids]},
// "comments": {"<chr>": dialogue id}, "guesses": {"<chr>": {"<question id>": choice}},
// "answerWait": seconds}).
#include "localserver/modules/MatchTestEventRules.h"

#include "localserver/ClientTables.h"
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ChrQuestionnaire.h"
#include "protocol/SprotoType/ChrQuestionnaireDetail.h"
#include "protocol/SprotoType/PUpdateQuestionChallenge.h"
#include "protocol/SprotoType/PUpdateQuestionShare.h"
#include "protocol/SprotoType/QuestionChrData.h"
#include "protocol/SprotoType/QuestionData.h"
#include "protocol/SprotoType/QuestionResult.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace Norvane::MatchTestEventRules {
namespace {

using namespace SprotoType;

// State of both a test and a shared questionnaire: 1 is idle (written as a literal below), 2 is
// under way, 3 has a result. NewDay takes a finished test back to 1; a questionnaire detail goes
// back to 1 when a new questionnaire is saved.
constexpr int kInProgress = 2;
constexpr int kFinished = 3;
constexpr int kQuestionnaireAnswers = 5;
// Error codes of this server (answered with their text).
constexpr int kNoAttempts = 31001;
constexpr int kOtherInProgress = 31002;
constexpr int kNotInProgress = 31003;
constexpr int kNoSuchCharacter = 31004;
constexpr int kWrongAnswerCount = 31005;
constexpr int kNoShares = 31006;
constexpr int kNoQuestionnaire = 31007;
constexpr int kAlreadyShared = 31008;

// Hands out the record's own element, not a copy, so what a caller sets on it changes the state.
// Null when the record has no list or no such character, which callers must check.
std::shared_ptr<QuestionChrData> Entry(MatchTestEventState& s, int chr) {
    if (!s.challenge->data()) return nullptr;
    for (auto& e : *s.challenge->data())
        if (e && e->chr() == chr) return e;
    return nullptr;
}

std::shared_ptr<ChrQuestionnaireDetail> Detail(MatchTestEventState& s, int chr) {
    if (!s.questionnaire->data()) return nullptr;
    for (auto& e : *s.questionnaire->data())
        if (e && e->chr() == chr) return e;
    return nullptr;
}

// Takes the first grade whose upper score is not below the score, so it relies on LoadRules having
// sorted the grades. With upper scores 40, 80 and 100, a score of 40 gets the first grade and 41
// the second. A score above the last bound gets the last grade.
int GradeOf(const MatchTestEventState& s, int score) {
    for (const Grade& g : s.grades)
        if (score <= g.maxScore) return g.id;
    return s.grades.empty() ? 0 : s.grades.back().id;
}

// Sends the record as it stands at the call, so callers finish their changes first.
void PushChallenge(LocalServerCall& call, MatchTestEventState& s) {
    PUpdateQuestionChallenge::request push;
    push.set_data(std::make_shared<QuestionData>(*s.challenge));
    call.Push<PUpdateQuestionChallenge>(push);
}

void PushQuestionnaire(LocalServerCall& call, MatchTestEventState& s) {
    PUpdateQuestionShare::request push;
    push.set_data(std::make_shared<ChrQuestionnaire>(*s.questionnaire));
    call.Push<PUpdateQuestionShare>(push);
}

// The character's answer to the player's questionnaire: the share of the player's answers it
// guessed, its grade and its comment.
void Answer(MatchTestEventState& s, ChrQuestionnaireDetail& detail) {
    // A character without guesses gets an empty map here and so scores 0.
    const auto& guesses = s.guesses[detail.chr()];
    int guessed = 0;
    for (const auto& [question, choice] : s.answers)
        if (const auto it = guesses.find(question); it != guesses.end() && it->second == choice) ++guessed;
    // Multiplied before the integer division: 3 guessed of 5 is 300 / 5 = 60, where 3 / 5 first
    // would give 0. The empty check keeps the divisor from being zero.
    const int score = s.answers.empty() ? 0 : guessed * 100 / static_cast<int>(s.answers.size());
    detail.set_state(kFinished);
    detail.set_value(score);
    detail.set_review_id(GradeOf(s, score));
    detail.set_chr_review_id(s.comments[detail.chr()]);
    detail.set_click(0);
}

}  // namespace

void LoadRules(LocalServerSetup& setup, MatchTestEventState& s) {
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so the one check below covers both cases.
    const nlohmann::json rules = nlohmann::json::parse(setup.LoadText("MatchTestEvent/rules.json"), nullptr, false);
    if (!rules.is_object()) {
        setup.Fail("MatchTestEvent/rules.json is not a JSON object");
        return;
    }
    // A missing key, a value of the wrong type and a character id that is not a number all throw,
    // and the catch turns each into a failed start with its reason.
    try {
        for (const auto& [chr, ids] : rules.at("questions").items()) s.questions[std::stoi(chr)] = ids.get<std::vector<int>>();
        for (const auto& [chr, id] : rules.at("comments").items()) s.comments[std::stoi(chr)] = id.get<int>();
        for (const auto& [chr, choices] : rules.at("guesses").items())
            for (const auto& [question, choice] : choices.items()) s.guesses[std::stoi(chr)][std::stoi(question)] = choice.get<int>();
        s.answerWait = rules.at("answerWait").get<std::int64_t>();
    } catch (const std::exception& e) {
        setup.Fail(std::string("MatchTestEvent/rules.json: ") + e.what());
    }
    for (const auto& row : ClientTableRows(setup, "MTScoreDescTable")) s.grades.push_back({row.value("id", 0), row.value("maxScore", 0)});
    // GradeOf stops at the first grade that fits, so the order must not depend on the order of the
    // table's rows.
    std::sort(s.grades.begin(), s.grades.end(), [](const Grade& a, const Grade& b) { return a.maxScore < b.maxScore; });
    if (s.grades.empty()) setup.Fail("the client table MTScoreDescTable has no grades");
}

void NewDay(LocalServerCall& call, int) {
    auto& s = call.state().Get<MatchTestEventState>();
    // Set, not added: unused attempts don't carry over, however many days have passed.
    s.challenge->set_activity_num(s.dailyAttempts);
    if (s.challenge->data())
        for (auto& e : *s.challenge->data())
            if (e && e->state() == kFinished) {
                e->set_state(1);
                e->set_value(0);
                e->set_review_id(0);
                e->set_chr_review_id(0);
                e->set_click(0);
            }
    PushChallenge(call, s);
}

// Looks through Peek first and goes on to Get only when a character is due, so a call with nothing
// due changes and pushes nothing.
void AnswerDueShares(LocalServerCall& call) {
    // Due means under way with its time reached, or with no time noted at all. Shared at 1000 with
    // a wait of 1800, a character is not due at 2799 and is due at 2800.
    const auto due = [&call](const MatchTestEventState& s) {
        std::vector<int> chrs;
        if (s.questionnaire && s.questionnaire->data())
            for (const auto& d : *s.questionnaire->data())
                if (d && d->state() == kInProgress)
                    if (const auto at = s.answersAt.find(d->chr()); at == s.answersAt.end() || at->second <= call.now())
                        chrs.push_back(d->chr());
        return chrs;
    };
    const std::vector<int> chrs = due(call.state().Peek<MatchTestEventState>());
    if (chrs.empty()) return;
    auto& s = call.state().Get<MatchTestEventState>();
    for (int chr : chrs) {
        if (auto detail = Detail(s, chr)) Answer(s, *detail);
        // The time is used up; another share, possible after a new questionnaire, notes its own.
        s.answersAt.erase(chr);
    }
    // One push covers all the characters that answered in this call.
    PushQuestionnaire(call, s);
}

PEntryTacitChallenge::response GetTests(const PEntryTacitChallenge::request&, LocalServerCall& call) {
    PEntryTacitChallenge::response rsp;
    rsp.set_result(0);
    rsp.set_data(std::make_shared<QuestionData>(*call.state().Get<MatchTestEventState>().challenge));
    return rsp;
}

PEntryQuestionnaire::response GetQuestionnaire(const PEntryQuestionnaire::request&, LocalServerCall& call) {
    PEntryQuestionnaire::response rsp;
    rsp.set_result(0);
    rsp.set_data(std::make_shared<ChrQuestionnaire>(*call.state().Get<MatchTestEventState>().questionnaire));
    return rsp;
}

PQuestionClick::response StartTest(const PQuestionClick::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<MatchTestEventState>();
    PQuestionClick::response rsp;
    // The character must be in both the record and the rules file; either one missing refuses the
    // request.
    auto entry = Entry(s, req.chr());
    auto questions = s.questions.find(req.chr());
    if (!entry || questions == s.questions.end()) {
        call.Fail(kNoSuchCharacter, "没有这位角色的考验");
        return rsp;
    }
    // A test under way skips this whole block, so resuming costs no attempt and keeps its counts.
    // A finished test enters it like an idle one and can be taken again for another attempt.
    if (entry->state() != kInProgress) {
        if (s.challenge->activity_num() < 1) {
            call.Fail(kNoAttempts, "挑战次数已用完");
            return rsp;
        }
        // The list can be used without a null check because Entry found the character in it. That
        // character is not under way here, so a match is another one.
        for (const auto& other : *s.challenge->data())
            if (other && other->state() == kInProgress) {
                call.Fail(kOtherInProgress, "还有角色正在答题");
                return rsp;
            }
        // Changes start only after the last refusal, so a refused request leaves the attempts and
        // marks as they were.
        s.challenge->set_activity_num(s.challenge->activity_num() - 1);
        entry->set_state(kInProgress);
        // Counts from an earlier test of this character would otherwise add to the new one.
        s.answered[req.chr()] = 0;
        s.right[req.chr()] = 0;
        PushChallenge(call, s);
    }
    // A resumed test asks the questions not answered yet.
    const auto& ids = questions->second;
    // With 2 of 5 answered, the reply holds the last three ids. The count is kept in the store
    // while the questions are read from the rules file, so it is capped at the list's size to keep
    // the start iterator within the list.
    const std::size_t from = std::min<std::size_t>(static_cast<std::size_t>(s.answered[req.chr()]), ids.size());
    rsp.set_result(0);
    rsp.set_id_list(std::make_shared<std::vector<int32_t>>(ids.begin() + static_cast<std::ptrdiff_t>(from), ids.end()));
    return rsp;
}

PResultClick::response ReportAnswer(const PResultClick::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<MatchTestEventState>();
    PResultClick::response rsp;
    auto entry = Entry(s, req.chr());
    if (!entry || entry->state() != kInProgress) {
        call.Fail(kNotInProgress, "当前没有进行中的考验");
        return rsp;
    }
    const int asked = static_cast<int>(s.questions[req.chr()].size());
    // The report names no question here: answers are counted in order, and this count is also
    // where StartTest resumes.
    const int answered = ++s.answered[req.chr()];
    if (req.value() == 1) ++s.right[req.chr()];
    rsp.set_result(0);
    // Until the last answer the reply carries only result 0, and nothing is pushed, as the counts
    // are not part of the record.
    if (answered >= asked) {
        // Whole percent, rounded down: 4 right of 5 is 80, 2 of 3 is 66.
        const int score = asked > 0 ? s.right[req.chr()] * 100 / asked : 0;
        entry->set_state(kFinished);
        entry->set_value(score);
        entry->set_review_id(GradeOf(s, score));
        entry->set_chr_review_id(s.comments[req.chr()]);
        rsp.set_value(score);
        rsp.set_review_id(entry->review_id());
        rsp.set_chr_review_id(entry->chr_review_id());
        PushChallenge(call, s);
    }
    return rsp;
}

// An unknown character is passed over and still answered with result 0; the mark is not pushed.
PChallengeDialogueClick::response SeeTestComment(const PChallengeDialogueClick::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<MatchTestEventState>();
    if (auto entry = Entry(s, req.chr())) entry->set_click(1);
    PChallengeDialogueClick::response rsp;
    rsp.set_result(0);
    return rsp;
}

PSaveQuestionResult::response SaveQuestionnaire(const PSaveQuestionResult::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<MatchTestEventState>();
    PSaveQuestionResult::response rsp;
    const auto& answers = req.result_list();
    // Checked before anything is cleared, so a refused save leaves the former questionnaire and
    // its shares intact.
    if (!answers || answers->size() != static_cast<std::size_t>(kQuestionnaireAnswers)) {
        call.Fail(kWrongAnswerCount, "问卷需要回答五个问题");
        return rsp;
    }
    auto ids = std::make_shared<std::vector<int32_t>>();
    s.answers.clear();
    // Characters still answering the former questionnaire are dropped: their times go here and
    // their state returns to 1 below, so AnswerDueShares no longer picks them up.
    s.answersAt.clear();
    for (const auto& a : *answers)
        if (a) {
            ids->push_back(a->id());
            // Keyed by question id, so a repeated id keeps its last choice and counts once in
            // Answer's divisor.
            s.answers[a->id()] = a->result();
        }
    s.questionnaire->set_have_question(1);
    s.questionnaire->set_dt(static_cast<std::int32_t>(call.now()));
    s.questionnaire->set_share_num(s.shares);
    if (s.questionnaire->data())
        for (auto& d : *s.questionnaire->data()) {
            // ShareQuestionnaire accepts a character only in state 1, so this opens all of them to
            // sharing again.
            d->set_state(1);
            d->set_value(0);
            d->set_review_id(0);
            d->set_chr_review_id(0);
            d->set_click(0);
        }
    rsp.set_result(0);
    rsp.set_id_list(ids);
    PushQuestionnaire(call, s);
    return rsp;
}

PShareSave::response ShareQuestionnaire(const PShareSave::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<MatchTestEventState>();
    PShareSave::response rsp;
    auto detail = Detail(s, req.chr());
    // The order of the checks decides which refusal is given: with no shares left, a character
    // already shared with gets the refusal for shares.
    if (s.questionnaire->have_question() == 0) {
        call.Fail(kNoQuestionnaire, "还没有问卷");
        return rsp;
    }
    if (!detail) {
        call.Fail(kNoSuchCharacter, "没有这位角色");
        return rsp;
    }
    if (s.questionnaire->share_num() < 1) {
        call.Fail(kNoShares, "分享次数已用完");
        return rsp;
    }
    // Both answering and answered are refused, so a character takes at most one share of a
    // questionnaire.
    if (detail->state() != 1) {
        call.Fail(kAlreadyShared, "已经分享给这位角色了");
        return rsp;
    }
    s.questionnaire->set_share_num(s.questionnaire->share_num() - 1);
    detail->set_state(kInProgress);
    // Stored as a point in time, not a remaining wait, so AnswerDueShares only compares it with
    // now.
    s.answersAt[req.chr()] = call.now() + s.answerWait;
    rsp.set_result(0);
    PushQuestionnaire(call, s);
    return rsp;
}

PShareDialogueClick::response SeeShareComment(const PShareDialogueClick::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<MatchTestEventState>();
    if (auto detail = Detail(s, req.chr())) detail->set_click(1);
    PShareDialogueClick::response rsp;
    rsp.set_result(0);
    return rsp;
}

}  // namespace Norvane::MatchTestEventRules

// Loads the sample records and rules into the state, then registers what is kept, what runs with
// time and which rule answers each request. The rules are free functions and reach their data
// through the call's state.
NORVANE_SERVER_MODULE(MatchTestEvent, setup) {
    using namespace Norvane::MatchTestEventRules;
    using namespace SprotoType;

    auto& state = setup.state().Get<MatchTestEventState>();
    state.challenge = setup.LoadRecord<QuestionData>("MatchTestEvent/challenge.json");
    state.questionnaire = setup.LoadRecord<ChrQuestionnaire>("MatchTestEvent/questionnaire.json");
    // The quizzes are daily: every day starts with the sample's attempts, and the results of the
    // day before (the hub's "today" badges) make way for new tests; a test under way goes on.
    state.dailyAttempts = state.challenge->activity_num();
    setup.EveryDay(&NewDay);
    LoadRules(setup, state);
    // Remembered apart from the record, whose own number falls with each share; SaveQuestionnaire
    // restores it from here.
    state.shares = state.questionnaire->share_num();
    // Stores hold this module's document as "MatchTest", the module's earlier name.
    setup.KeepAs<MatchTestEventState>("MatchTest", [](Norvane::KeptFields& kept, MatchTestEventState& s) {
        // Only the player's progress is listed. Questions, guesses, comments, grades, the wait and
        // the daily limits are set from the data files and the client table at each start, so a
        // new field that must outlast a restart has to be added here.
        kept("challenge", s.challenge)("questionnaire", s.questionnaire)("answered", s.answered)("right", s.right);
        kept("answers", s.answers)("answers_at", s.answersAt);
    });
    setup.AsTimeGoes(&AnswerDueShares);

    setup.Handle<PEntryTacitChallenge>(&GetTests);
    setup.Handle<PEntryQuestionnaire>(&GetQuestionnaire);
    setup.Handle<PQuestionClick>(&StartTest);
    setup.Handle<PResultClick>(&ReportAnswer);
    setup.Handle<PChallengeDialogueClick>(&SeeTestComment);
    setup.Handle<PSaveQuestionResult>(&SaveQuestionnaire);
    setup.Handle<PShareSave>(&ShareQuestionnaire);
    setup.Handle<PShareDialogueClick>(&SeeShareComment);
}
