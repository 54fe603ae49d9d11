#pragma once
// The detective cases, a family of the shared CommonProxy: the player's notebook record
// (`detectiveData`: the note items that unlock words, and the state of each case chapter and its
// questions), fetched at login (PGetDetetiveData), merged from the pushes 20060 to 20062, and the
// requests of the screens (answer a question, report the right answer's dialogue, claim a
// chapter's reward).
//
//   if (CommonDetective::IsDetectiveNoteItemUnlock(word.id)) ...
//   CommonDetective::RequestAnswerDetectiveQuestion(theme, question, ids, [](bool right) { ... });
//
// Until the login record arrives (or when it was refused) every query answers as for an empty,
// closed notebook, and a push merges into such a record. Install binds the login request and the
// three pushes into CommonProxy's seams and answers the player layer's detective questions.
// Main thread only.
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <functional>
#include <memory>
#include <vector>

namespace SprotoType {
class DetectiveNoteData;
class DetectiveQuestionData;
class DetectiveThemeData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

class CommonProxy;

class CommonDetective {
public:
    // Theme states.
    static constexpr int kNoRecord = -1;
    static constexpr int kUnlocked = 0;  // its opening dialogue not yet seen
    static constexpr int kInProgress = 1;
    static constexpr int kRewardWaiting = 2;
    static constexpr int kRewardTaken = 3;
    // Question states.
    static constexpr int kQuestionLocked = 0;
    static constexpr int kQuestionAnswerable = 1;
    static constexpr int kQuestionAnswered = 2;

    static void Install();

    // PGetDetetiveData: on success the kept record becomes the reply's.
    static void RequestDetectiveData(CommonProxy& proxy);
    // PAnswerDetectiveQuestion: on success the callback hears whether the server judged it right
    // (right_or_wrong 1); a refusal calls nothing.
    static void RequestAnswerDetectiveQuestion(int themeId, int questionId, const std::vector<int>& noteIds,
                                               std::function<void(bool right)> callback);
    // PFinishDetectiveSPDS; its reply is not read.
    static void RequestFinishDetectiveSPDS(int spdId);
    // PGetDetectiveThemeReward: on success the callback gets the reply's items.
    static void RequestGetDetectiveThemeReward(int themeId,
                                               std::function<void(const sproto::RecordList<SprotoType::ItemData>&)> callback);

    // The pushes: merged into the kept record (entries replaced by key, never removed), then
    // OnDetectiveDataUpdate (2054). No reply.
    static RecordPtr OnUpdateDetectiveNoteData(CommonProxy& proxy, const RecordPtr& push);
    static RecordPtr OnUpdateDetectiveNoteItemData(CommonProxy& proxy, const RecordPtr& push);
    static RecordPtr OnUpdateDetectiveThemeData(CommonProxy& proxy, const RecordPtr& push);

    // The kept record of a theme, or a new one of state -1 that is not stored.
    static std::shared_ptr<SprotoType::DetectiveThemeData> GetDetectiveThemeData(int id);
    // A case is open when the notebook is open and one of its chapters has a record.
    static bool IsDetectiveUnlock(int caseId);
    static bool IsDetectiveFinish(int themeId);
    static bool IsDetectiveNoteItemUnlock(int id);
    // The kept record of a question of a theme, or a new one of state 0 that is not stored.
    static std::shared_ptr<SprotoType::DetectiveQuestionData> GetDetectiveQuestionData(int themeId, int questionId);
    // The notebook's state (0 closed) ; 0 without a record.
    static int NotebookState();
};

}  // namespace Norvane
