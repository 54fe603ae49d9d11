#pragma once
// The detective module's rules (localserver/modules/Detective.cpp), by name: the notebook, the judging of
// an answer, a chapter's reward, the testers' request that finds every clue, and the deduction
// step a finished dialogue works (a DialogueReports listener).
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DetectiveNoteData.h"
#include "protocol/SprotoType/PAnswerDetectiveQuestion.h"
#include "protocol/SprotoType/PFinishDetectiveSPDS.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PGetDetectiveThemeReward.h"
#include "protocol/SprotoType/PGetDetetiveData.h"
#include "protocol/SprotoType/PTestUnlockAllDetectiveNoteItem.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvane::DetectiveRules {

// What a locked question waits for (its DetectiveMystery row).
struct QuestionNeeds {
    std::vector<int> questions;  // precondition: answered first
    std::vector<int> words;      // prenode: found first
};

struct DetectiveState {
    std::shared_ptr<SprotoType::DetectiveNoteData> notebook;
    std::map<int, std::vector<int>> answers;    // question -> the note ids of the right answer, in slot order
    std::map<int, ItemList> rewards;            // chapter -> what its claim pays
    std::vector<int> clues;                     // the client's DetectiveNode rows
    std::map<int, std::vector<int>> stepWords;  // a deduction step's dialogue -> the words it reveals
    std::map<int, std::vector<int>> storyWords;  // a story card -> the main words reading it reveals
    std::map<int, QuestionNeeds> needs;         // question -> what it waits for
};

// The error answered for a question or chapter the player cannot act on ("unknown error").
constexpr int kRefused = 1;
// right_or_wrong of an answer.
constexpr int kRight = 1;
constexpr int kWrong = 2;
// A chapter's state: its reward waits, its reward was taken.
constexpr int kRewardWaiting = 2;
constexpr int kRewardTaken = 3;
// A question's state: locked (0), answerable, answered.
constexpr int kAnswerable = 1;
constexpr int kAnswered = 2;

SprotoType::PGetDetetiveData::response GetNotebook(const SprotoType::PGetDetetiveData::request&, LocalServerCall& call);
// An answerable question judged against the sample's answer: a right one is answered, finishes
// the chapter once all its questions are, and opens the questions that waited for it.
SprotoType::PAnswerDetectiveQuestion::response AnswerQuestion(const SprotoType::PAnswerDetectiveQuestion::request& req,
                                                              LocalServerCall& call);
// The testers' request: every clue of the DetectiveNode table found at once.
SprotoType::PTestUnlockAllDetectiveNoteItem::response FindAllClues(const SprotoType::PTestUnlockAllDetectiveNoteItem::request&,
                                                                   LocalServerCall& call);
SprotoType::PFinishDetectiveSPDS::response FinishDeduction(const SprotoType::PFinishDetectiveSPDS::request&, LocalServerCall& call);
// A finished chapter's reward, once: the Reward row its DetectiveTheme row awards.
SprotoType::PGetDetectiveThemeReward::response ClaimChapterReward(const SprotoType::PGetDetectiveThemeReward::request& req,
                                                                  LocalServerCall& call);
// A finished dialogue that works a deduction step: the words it reveals are found and pushed, and
// the questions waiting for them open.
void FollowDialogue(LocalServerCall& call, const SprotoType::PFinishSPDialogs::request& report);
// A story card read to its end (a ReadingReports listener): the main words its story reveals
// (their DetectiveNode rows' articleId) are found and pushed.
void FollowReading(LocalServerCall& call, int card);

}  // namespace Norvane::DetectiveRules
