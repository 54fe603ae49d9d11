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
#include "localserver/modules/DetectiveRules.h"

#include "localserver/ClientTables.h"
#include "localserver/DialogueReports.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ReadingReports.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DetectiveNoteItemData.h"
#include "protocol/SprotoType/DetectiveQuestionData.h"
#include "protocol/SprotoType/DetectiveThemeData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdateDetectiveNoteItemData.h"
#include "protocol/SprotoType/PUpdateDetectiveThemeData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Norvane {
namespace {

using SprotoType::DetectiveNoteItemData;
using SprotoType::DetectiveThemeData;
using DetectiveRules::DetectiveState;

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
                if (q && q->id() == question && q->state() == DetectiveRules::kAnswered) return true;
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
            q->set_state(DetectiveRules::kAnswerable);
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

// The sample's answers (Detective/rules.json) and the chapters' rewards (DetectiveTheme award).
void LoadRules(LocalServerSetup& setup, DetectiveState& state) {
    const std::string text = setup.LoadText("Detective/rules.json");
    if (text.empty()) return;  // reported by LoadText
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json answers = doc.is_object() ? doc.value("answers", nlohmann::json::object()) : nlohmann::json();
    if (!answers.is_object()) {
        setup.Fail("Detective/rules.json: expected an object with the object \"answers\"");
        return;
    }
    for (const auto& [question, ids] : answers.items()) {
        if (!ids.is_array()) continue;
        for (const auto& id : ids)
            if (id.is_number_integer()) state.answers[ToInt(question)].push_back(id.get<int>());
    }
    const auto rewards = LoadClientTable<Reward>(setup);
    for (const auto& row : ClientTableRows(setup, "DetectiveThemeTable"))
        if (row.value("award", 0) > 0) state.rewards[row.value("id", 0)] = TableRewardItems(rewards, row.value("award", 0));
}

// The clues, the deduction steps and what each locked question waits for, from the client's tables.
void LoadNotebookTables(LocalServerSetup& setup, DetectiveState& state) {
    for (const auto& row : ClientTableRows(setup, "DetectiveNodeTable")) {
        if (row.value("id", 0) > 0) state.clues.push_back(row.value("id", 0));
        if (row.value("id", 0) > 0 && row.value("type", 0) == 1 && row.value("articleId", 0) > 0)
            state.storyWords[row.value("articleId", 0)].push_back(row.value("id", 0));
    }
    for (const auto& row : ClientTableRows(setup, "DetectiveProcessTable"))
        if (row.value("dialogue", 0) > 0) {
            auto& words = state.stepWords[row.value("dialogue", 0)];
            for (int id : IdList(row.value("subnodeId", std::string()))) words.push_back(id);
        }
    for (const auto& row : ClientTableRows(setup, "DetectiveMysteryTable"))
        state.needs[row.value("id", 0)] = {IdList(row.value("precondition", std::string())),
                                           IdList(row.value("prenode", std::string()))};
}

std::shared_ptr<DetectiveThemeData> Theme(DetectiveState& state, int id) {
    if (!state.notebook || !state.notebook->theme_data()) return nullptr;
    auto it = state.notebook->theme_data()->find(id);
    return it == state.notebook->theme_data()->end() ? nullptr : it->second;
}

void PushThemes(LocalServerCall& call, const std::vector<std::shared_ptr<DetectiveThemeData>>& changed) {
    if (changed.empty()) return;
    SprotoType::PUpdateDetectiveThemeData::request push;
    auto themes = std::make_shared<std::map<int64_t, std::shared_ptr<DetectiveThemeData>>>();
    for (const auto& theme : changed) (*themes)[theme->id()] = theme;
    push.set_data(themes);
    call.Push<SprotoType::PUpdateDetectiveThemeData>(push);
}

// Finds the words in the notebook; the ones not found before, pushed (none: no push).
bool FindWords(LocalServerCall& call, DetectiveState& s, const std::vector<int>& ids) {
    if (!s.notebook->note_item_data())
        s.notebook->set_note_item_data(std::make_shared<std::map<int64_t, std::shared_ptr<DetectiveNoteItemData>>>());
    auto found = std::make_shared<std::map<int64_t, std::shared_ptr<DetectiveNoteItemData>>>();
    for (int id : ids) {
        if (s.notebook->note_item_data()->contains(id)) continue;
        auto word = std::make_shared<DetectiveNoteItemData>();
        word->set_id(id);
        word->set_state(1);
        (*s.notebook->note_item_data())[id] = word;
        (*found)[id] = word;
    }
    if (found->empty()) return false;
    SprotoType::PUpdateDetectiveNoteItemData::request push;
    push.set_data(found);
    call.Push<SprotoType::PUpdateDetectiveNoteItemData>(push);
    return true;
}

}  // namespace

namespace DetectiveRules {

using namespace SprotoType;

PGetDetetiveData::response GetNotebook(const PGetDetetiveData::request&, LocalServerCall& call) {
    PGetDetetiveData::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<DetectiveState>().notebook);
    return rsp;
}

PAnswerDetectiveQuestion::response AnswerQuestion(const PAnswerDetectiveQuestion::request& req, LocalServerCall& call) {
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
}

PTestUnlockAllDetectiveNoteItem::response FindAllClues(const PTestUnlockAllDetectiveNoteItem::request&, LocalServerCall& call) {
    PTestUnlockAllDetectiveNoteItem::response rsp;
    DetectiveState& s = call.state().Get<DetectiveState>();
    FindWords(call, s, s.clues);
    rsp.set_result(0);
    return rsp;
}

PFinishDetectiveSPDS::response FinishDeduction(const PFinishDetectiveSPDS::request&, LocalServerCall&) {
    PFinishDetectiveSPDS::response rsp;
    rsp.set_result(0);
    return rsp;
}

PGetDetectiveThemeReward::response ClaimChapterReward(const PGetDetectiveThemeReward::request& req, LocalServerCall& call) {
    PGetDetectiveThemeReward::response rsp;
    DetectiveState& s = call.state().Get<DetectiveState>();
    auto theme = Theme(s, req.theme_id());
    if (!theme || theme->state() != kRewardWaiting) {
        call.Fail(kRefused, "the chapter has no reward waiting");
        return rsp;
    }
    theme->set_state(kRewardTaken);
    rsp.set_result(0);
    rsp.set_items(PayItems(call, s.rewards[req.theme_id()]));
    PushThemes(call, {theme});
    return rsp;
}

void FollowDialogue(LocalServerCall& call, const PFinishSPDialogs::request& report) {
    const DetectiveState& peeked = call.state().Peek<DetectiveState>();
    const auto step = peeked.stepWords.find(report.id());
    if (step == peeked.stepWords.end()) return;
    DetectiveState& s = call.state().Get<DetectiveState>();
    if (FindWords(call, s, step->second)) PushThemes(call, OpenQuestions(s));
}

void FollowReading(LocalServerCall& call, int card) {
    const DetectiveState& peeked = call.state().Peek<DetectiveState>();
    const auto words = peeked.storyWords.find(card);
    if (words == peeked.storyWords.end()) return;
    DetectiveState& s = call.state().Get<DetectiveState>();
    if (FindWords(call, s, words->second)) PushThemes(call, OpenQuestions(s));
}

}  // namespace DetectiveRules
}  // namespace Norvane

NORVANE_SERVER_MODULE(Detective, setup) {
    using namespace SprotoType;
    namespace Rules = Norvane::DetectiveRules;

    Rules::DetectiveState& state = setup.state().Get<Rules::DetectiveState>();
    state.notebook = setup.LoadRecord<DetectiveNoteData>("Detective/notebook.json");
    Norvane::LoadRules(setup, state);
    Norvane::LoadNotebookTables(setup, state);
    setup.state().Get<Norvane::DialogueReports>().finished.Listen(&Rules::FollowDialogue);
    setup.state().Get<Norvane::ReadingReports>().finished.Listen(&Rules::FollowReading);
    setup.Keep<Rules::DetectiveState>([](Norvane::KeptFields& kept, Rules::DetectiveState& s) { kept("notebook", s.notebook); });

    setup.Handle<PGetDetetiveData>(&Rules::GetNotebook);
    setup.Handle<PAnswerDetectiveQuestion>(&Rules::AnswerQuestion);
    setup.Handle<PTestUnlockAllDetectiveNoteItem>(&Rules::FindAllClues);
    setup.Handle<PFinishDetectiveSPDS>(&Rules::FinishDeduction);
    setup.Handle<PGetDetectiveThemeReward>(&Rules::ClaimChapterReward);
}
