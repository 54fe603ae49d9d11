// The local server's side of the detective cases: the notebook at login (701), the judging of an
// answer against the sample answers (702; a right one marks the question answered, the chapter
// finished once all its questions are, and pushes the chapter, 20062), the report of the right
// answer's dialogue (703) and the claim of a finished chapter's reward (704: the Reward row the
// chapter's row of the client's DetectiveTheme table awards, which the chapter shows, is paid and
// the chapter, now claimed, is pushed). The testers' request 705 finds every clue of the client's
// DetectiveNode table at once (the clues not yet found, pushed, 20061).
//
// A deduction step is worked by its dialogue: once the dialogue player reports the step's
// dialogue (a row of the client's DetectiveProcess table) finished, the words it reveals
// (subnodeId) are found and pushed. A locked question of a chapter (state 0) can be answered (1)
// once every question its DetectiveMystery row names as its precondition is answered and every
// word of its prenode is found; the chapters whose questions so open are pushed after a right
// answer and after words are found. A main word whose row names a story card (articleId) is found
// once that card is read to its end (ReadingReports.h), as its locked tip says.
//
// Data: Detective/notebook.json (the notebook at the start, a DetectiveNoteData) and
// Detective/rules.json ("answers": question id -> the note ids of the right answer in slot order).
#include "localserver/ClientTables.h"
#include "localserver/DialogueReports.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ReadingReports.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DetectiveNoteData.h"
#include "protocol/SprotoType/DetectiveQuestionData.h"
#include "protocol/SprotoType/DetectiveThemeData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PAnswerDetectiveQuestion.h"
#include "protocol/SprotoType/PFinishDetectiveSPDS.h"
#include "protocol/SprotoType/PGetDetectiveThemeReward.h"
#include "protocol/SprotoType/PGetDetetiveData.h"
#include "protocol/SprotoType/PTestUnlockAllDetectiveNoteItem.h"
#include "protocol/SprotoType/PUpdateDetectiveNoteItemData.h"
#include "protocol/SprotoType/PUpdateDetectiveThemeData.h"
#include "protocol/SprotoType/DetectiveNoteItemData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using SprotoType::DetectiveNoteData;
using SprotoType::DetectiveThemeData;
using SprotoType::ItemData;

// The error answered for a question or chapter the player cannot act on ("unknown error").
constexpr int kRefused = 1;
constexpr int kRight = 1;
constexpr int kWrong = 2;
constexpr int kRewardWaiting = 2;
constexpr int kRewardTaken = 3;
constexpr int kAnswered = 2;
constexpr int kAnswerable = 1;

// What a locked question waits for (its DetectiveMystery row).
struct QuestionNeeds {
    std::vector<int> questions;  // precondition: answered first
    std::vector<int> words;      // prenode: found first
};

struct DetectiveState {
    std::shared_ptr<DetectiveNoteData> notebook;
    std::map<int, std::vector<int>> answers;
    std::map<int, Norvane::ItemList> rewards;  // chapter -> what its claim pays
    std::vector<int> clues;                    // the client's DetectiveNode rows
    std::map<int, std::vector<int>> stepWords;  // a deduction step's dialogue -> the words it reveals
    std::map<int, std::vector<int>> storyWords;  // a story card -> the main words reading it reveals
    std::map<int, QuestionNeeds> needs;         // question -> what it waits for
};

// A ';' list of ids ("-1" or "" for none).
std::vector<int> IdList(const std::string& text) {
    std::vector<int> out;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find(';', at), text.size());
        const std::string part = text.substr(at, end - at);
        if (!part.empty() && part != "-1")
            if (const int id = std::atoi(part.c_str()); id > 0) out.push_back(id);
        at = end + 1;
    }
    return out;
}

bool Found(const DetectiveState& s, int word) {
    return s.notebook && s.notebook->note_item_data() && s.notebook->note_item_data()->contains(word);
}

bool Answered(const DetectiveState& s, int question) {
    if (!s.notebook || !s.notebook->theme_data()) return false;
    for (const auto& [id, theme] : *s.notebook->theme_data())
        if (theme && theme->question_data())
            for (const auto& q : *theme->question_data())
                if (q && q->id() == question && q->state() == kAnswered) return true;
    return false;
}

// Opens every locked question whose preconditions and words are there; the chapters changed.
std::vector<std::shared_ptr<DetectiveThemeData>> OpenQuestions(DetectiveState& s) {
    std::vector<std::shared_ptr<DetectiveThemeData>> changed;
    if (!s.notebook || !s.notebook->theme_data()) return changed;
    for (const auto& [id, theme] : *s.notebook->theme_data()) {
        if (!theme || !theme->question_data()) continue;
        bool opened = false;
        for (const auto& q : *theme->question_data()) {
            if (!q || q->state() != 0) continue;
            const auto need = s.needs.find(q->id());
            if (need == s.needs.end()) continue;
            bool ready = true;
            for (int question : need->second.questions) ready = ready && Answered(s, question);
            for (int word : need->second.words) ready = ready && Found(s, word);
            if (!ready) continue;
            q->set_state(kAnswerable);
            opened = true;
        }
        if (opened) changed.push_back(theme);
    }
    return changed;
}

int ToInt(const std::string& text) {
    int out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        out = out * 10 + (c - '0');
    }
    return out;
}

void LoadRules(Norvane::LocalServerSetup& setup, DetectiveState& state) {
    const std::string text = setup.LoadText("Detective/rules.json");
    if (text.empty()) return;  // reported by LoadText
    const Json doc = Json::parse(text, nullptr, false);
    const Json answers = doc.is_object() ? doc.value("answers", Json::object()) : Json();
    if (!answers.is_object()) {
        setup.Fail("Detective/rules.json: expected an object with the object \"answers\"");
        return;
    }
    for (const auto& [question, ids] : answers.items()) {
        if (!ids.is_array()) continue;
        for (const auto& id : ids)
            if (id.is_number_integer()) state.answers[ToInt(question)].push_back(id.get<int>());
    }
    const Json themes = Json::parse(setup.LoadTableText("DetectiveThemeTable"), nullptr, false);
    if (!themes.is_object() || !themes.value("TableData", Json()).is_array()) {
        setup.Fail("the client table DetectiveThemeTable is not a table");
        return;
    }
    const auto rewards = Norvane::LoadClientTable<Norvane::Reward>(setup);
    for (const auto& row : themes["TableData"])
        if (row.is_object() && row.value("award", 0) > 0)
            state.rewards[row.value("id", 0)] = Norvane::TableRewardItems(rewards, row.value("award", 0));
}

std::shared_ptr<DetectiveThemeData> Theme(DetectiveState& state, int id) {
    if (!state.notebook || !state.notebook->theme_data()) return nullptr;
    auto it = state.notebook->theme_data()->find(id);
    return it == state.notebook->theme_data()->end() ? nullptr : it->second;
}

void PushThemes(Norvane::LocalServerCall& call, const std::vector<std::shared_ptr<DetectiveThemeData>>& changed) {
    if (changed.empty()) return;
    SprotoType::PUpdateDetectiveThemeData::request push;
    auto themes = std::make_shared<std::map<int64_t, std::shared_ptr<DetectiveThemeData>>>();
    for (const auto& theme : changed) (*themes)[theme->id()] = theme;
    push.set_data(themes);
    call.Push<SprotoType::PUpdateDetectiveThemeData>(push);
}

void PushTheme(Norvane::LocalServerCall& call, const std::shared_ptr<DetectiveThemeData>& theme) { PushThemes(call, {theme}); }

// The words found now (those not found yet), pushed; the questions waiting for them open.
void FindWords(Norvane::LocalServerCall& call, const std::vector<int>& ids) {
    DetectiveState& s = call.state().Get<DetectiveState>();
    if (!s.notebook->note_item_data())
        s.notebook->set_note_item_data(std::make_shared<std::map<int64_t, std::shared_ptr<SprotoType::DetectiveNoteItemData>>>());
    auto found = std::make_shared<std::map<int64_t, std::shared_ptr<SprotoType::DetectiveNoteItemData>>>();
    for (int id : ids) {
        if (s.notebook->note_item_data()->contains(id)) continue;
        auto word = std::make_shared<SprotoType::DetectiveNoteItemData>();
        word->set_id(id);
        word->set_state(1);
        (*s.notebook->note_item_data())[id] = word;
        (*found)[id] = word;
    }
    if (found->empty()) return;
    SprotoType::PUpdateDetectiveNoteItemData::request push;
    push.set_data(found);
    call.Push<SprotoType::PUpdateDetectiveNoteItemData>(push);
    PushThemes(call, OpenQuestions(s));
}

// A finished dialogue that works a deduction step: the words it reveals are found.
void FollowDialogue(const SprotoType::PFinishSPDialogs::request& report, Norvane::LocalServerCall& call) {
    const DetectiveState& peeked = call.state().Peek<DetectiveState>();
    const auto step = peeked.stepWords.find(report.id());
    if (step == peeked.stepWords.end()) return;
    FindWords(call, step->second);
}

// A story card read to its end: the main words its story reveals (their DetectiveNode rows'
// articleId) are found.
void FollowReading(int card, Norvane::LocalServerCall& call) {
    const DetectiveState& peeked = call.state().Peek<DetectiveState>();
    const auto words = peeked.storyWords.find(card);
    if (words == peeked.storyWords.end()) return;
    FindWords(call, words->second);
}

}  // namespace

NORVANE_SERVER_MODULE(Detective, setup) {
    using namespace SprotoType;
    DetectiveState& state = setup.state().Get<DetectiveState>();
    state.notebook = setup.LoadRecord<DetectiveNoteData>("Detective/notebook.json");
    LoadRules(setup, state);
    for (const auto& row : Norvane::ClientTableRows(setup, "DetectiveNodeTable")) {
        if (row.value("id", 0) > 0) state.clues.push_back(row.value("id", 0));
        if (row.value("id", 0) > 0 && row.value("type", 0) == 1 && row.value("articleId", 0) > 0)
            state.storyWords[row.value("articleId", 0)].push_back(row.value("id", 0));
    }
    for (const auto& row : Norvane::ClientTableRows(setup, "DetectiveProcessTable"))
        if (row.value("dialogue", 0) > 0) {
            auto& words = state.stepWords[row.value("dialogue", 0)];
            for (int id : IdList(row.value("subnodeId", std::string()))) words.push_back(id);
        }
    for (const auto& row : Norvane::ClientTableRows(setup, "DetectiveMysteryTable"))
        state.needs[row.value("id", 0)] = {IdList(row.value("precondition", std::string())),
                                           IdList(row.value("prenode", std::string()))};
    setup.state().Get<Norvane::DialogueReports>().onFinished.push_back(&FollowDialogue);
    setup.state().Get<Norvane::ReadingReports>().onFinished.push_back(&FollowReading);
    setup.Keep<DetectiveState>([](Norvane::KeptFields& kept, DetectiveState& s) { kept("notebook", s.notebook); });

    setup.Handle<PGetDetetiveData>([](const PGetDetetiveData::request&, Norvane::LocalServerCall& call) {
        PGetDetetiveData::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<DetectiveState>().notebook);
        return rsp;
    });

    setup.Handle<PAnswerDetectiveQuestion>([](const PAnswerDetectiveQuestion::request& req, Norvane::LocalServerCall& call) {
        PAnswerDetectiveQuestion::response rsp;
        DetectiveState& s = call.state().Get<DetectiveState>();
        auto theme = Theme(s, req.theme_id());
        std::shared_ptr<DetectiveQuestionData> question;
        if (theme && theme->question_data())
            for (const auto& q : *theme->question_data())
                if (q && q->id() == req.question_id()) question = q;
        if (!question || question->state() != kAnswerable) {
            call.Fail(kRefused, "the question cannot be answered");
            return rsp;
        }
        std::vector<int> given;
        if (req.note_item_ids()) given.assign(req.note_item_ids()->begin(), req.note_item_ids()->end());
        auto right = s.answers.find(req.question_id());
        const bool isRight = right != s.answers.end() && right->second == given;
        rsp.set_result(0);
        rsp.set_right_or_wrong(isRight ? kRight : kWrong);
        if (isRight) {
            question->set_state(kAnswered);
            // Every question answered: the chapter is finished and its reward waits.
            bool all = true;
            for (const auto& q : *theme->question_data())
                if (q && q->state() != kAnswered) all = false;
            if (all && theme->state() < kRewardWaiting) theme->set_state(kRewardWaiting);
            // The questions that waited for this one open.
            auto changed = OpenQuestions(s);
            if (std::find(changed.begin(), changed.end(), theme) == changed.end()) changed.push_back(theme);
            PushThemes(call, changed);
        }
        return rsp;
    });

    setup.Handle<PTestUnlockAllDetectiveNoteItem>([](const PTestUnlockAllDetectiveNoteItem::request&,
                                                     Norvane::LocalServerCall& call) {
        PTestUnlockAllDetectiveNoteItem::response rsp;
        DetectiveState& s = call.state().Get<DetectiveState>();
        if (!s.notebook->note_item_data())
            s.notebook->set_note_item_data(std::make_shared<std::map<int64_t, std::shared_ptr<DetectiveNoteItemData>>>());
        auto found = std::make_shared<std::map<int64_t, std::shared_ptr<DetectiveNoteItemData>>>();
        for (int id : s.clues) {
            if (s.notebook->note_item_data()->contains(id)) continue;
            auto clue = std::make_shared<DetectiveNoteItemData>();
            clue->set_id(id);
            clue->set_state(1);
            (*s.notebook->note_item_data())[id] = clue;
            (*found)[id] = clue;
        }
        if (!found->empty()) {
            PUpdateDetectiveNoteItemData::request push;
            push.set_data(found);
            call.Push<PUpdateDetectiveNoteItemData>(push);
        }
        rsp.set_result(0);
        return rsp;
    });

    setup.Handle<PFinishDetectiveSPDS>([](const PFinishDetectiveSPDS::request&, Norvane::LocalServerCall&) {
        PFinishDetectiveSPDS::response rsp;
        rsp.set_result(0);
        return rsp;
    });

    setup.Handle<PGetDetectiveThemeReward>([](const PGetDetectiveThemeReward::request& req, Norvane::LocalServerCall& call) {
        PGetDetectiveThemeReward::response rsp;
        DetectiveState& s = call.state().Get<DetectiveState>();
        auto theme = Theme(s, req.theme_id());
        if (!theme || theme->state() != kRewardWaiting) {
            call.Fail(kRefused, "the chapter has no reward waiting");
            return rsp;
        }
        theme->set_state(kRewardTaken);
        rsp.set_result(0);
        rsp.set_items(Norvane::PayItems(call, s.rewards[req.theme_id()]));
        PushTheme(call, theme);
        return rsp;
    });
}
