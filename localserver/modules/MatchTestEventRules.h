#pragma once
// The match test (event 7001) on the local server: the player's tests with the four characters
// and the player's own questionnaire.
//
// Starting a test with a character not in progress takes one attempt (none left: refused) and
// is refused while another character's test is in progress; a test in progress is resumed with
// its own questions. Starting one pushes the record (20047), so the attempts and the character's
// mark move at once; a new day brings the attempts back and clears the day's results. Each
// answer report (right 1, wrong 0) is counted; the last one finishes the test: the share of
// right answers in percent, the grade whose upper score holds the result, the character's
// comment dialogue, and a push of the record. Saving the questionnaire takes exactly five
// answers and keeps them; it makes the questionnaire anew (every character "not answered", the
// shares of the sample again) and pushes it (20046). A share takes one share and sets the
// character to "answering"; the character answers "answerWait" seconds later (as time goes):
// the result is the share of the player's five answers the character guessed (its "guesses"),
// graded and commented as a test is, and pushed.
//
// The grades are the client's MTScoreDesc rows (their upper scores, in ascending order), as the
// result pages name them.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ChrQuestionnaire.h"
#include "protocol/SprotoType/PChallengeDialogueClick.h"
#include "protocol/SprotoType/PEntryQuestionnaire.h"
#include "protocol/SprotoType/PEntryTacitChallenge.h"
#include "protocol/SprotoType/PQuestionClick.h"
#include "protocol/SprotoType/PResultClick.h"
#include "protocol/SprotoType/PSaveQuestionResult.h"
#include "protocol/SprotoType/PShareDialogueClick.h"
#include "protocol/SprotoType/PShareSave.h"
#include "protocol/SprotoType/QuestionData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Norvane::MatchTestEventRules {

struct Grade {
    int id = 0;
    int maxScore = 0;
};

struct MatchTestEventState {
    std::shared_ptr<SprotoType::QuestionData> challenge;
    std::shared_ptr<SprotoType::ChrQuestionnaire> questionnaire;
    std::map<int, std::vector<int>> questions;  // by character
    std::map<int, int> comments;                // by character
    std::vector<Grade> grades;                  // ascending upper scores
    std::map<int, int> answered, right;         // of the test in progress, by character
    std::map<int, std::map<int, int>> guesses;  // character -> questionnaire question -> choice
    std::int64_t answerWait = 0;
    std::int64_t shares = 0;                    // a new questionnaire's shares
    std::map<int, int> answers;                 // the player's questionnaire: question -> choice
    std::map<int, std::int64_t> answersAt;      // a shared questionnaire: character -> when it answers
    int dailyAttempts = 0;                      // the attempts every day starts with (the sample's)
};

// The rules file ({"questions": {"<chr>": [ids]}, "comments": {"<chr>": dialogue id}, "guesses":
// {"<chr>": {"<question id>": choice}}, "answerWait": seconds}) and the client's grades into the
// state; a file or table that is not so fails the start with the reason.
void LoadRules(LocalServerSetup& setup, MatchTestEventState& s);

// A new day: the day's attempts again, the day's results cleared (a test under way goes on).
void NewDay(LocalServerCall& call, int days);
// The characters the questionnaire was shared with answer it once their time has come.
void AnswerDueShares(LocalServerCall& call);

SprotoType::PEntryTacitChallenge::response GetTests(const SprotoType::PEntryTacitChallenge::request& req, LocalServerCall& call);
SprotoType::PEntryQuestionnaire::response GetQuestionnaire(const SprotoType::PEntryQuestionnaire::request& req,
                                                           LocalServerCall& call);
// Refused for a character without a test; a new test without attempts left or while another is
// in progress.
SprotoType::PQuestionClick::response StartTest(const SprotoType::PQuestionClick::request& req, LocalServerCall& call);
// Refused without the character's test in progress.
SprotoType::PResultClick::response ReportAnswer(const SprotoType::PResultClick::request& req, LocalServerCall& call);
SprotoType::PChallengeDialogueClick::response SeeTestComment(const SprotoType::PChallengeDialogueClick::request& req,
                                                             LocalServerCall& call);
// Refused unless it holds exactly five answers.
SprotoType::PSaveQuestionResult::response SaveQuestionnaire(const SprotoType::PSaveQuestionResult::request& req,
                                                            LocalServerCall& call);
// Refused without a questionnaire, for no such character, without shares left and for a
// character it was shared with already.
SprotoType::PShareSave::response ShareQuestionnaire(const SprotoType::PShareSave::request& req, LocalServerCall& call);
SprotoType::PShareDialogueClick::response SeeShareComment(const SprotoType::PShareDialogueClick::request& req,
                                                          LocalServerCall& call);

}  // namespace Norvane::MatchTestEventRules
