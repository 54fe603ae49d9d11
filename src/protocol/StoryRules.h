#pragma once
// List-keeping rules of the story-side records: article reading state, the phone-chat store,
// the dating calendar, encounter chapters, dream cards, the card battle and the detective note.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "sproto/Types.h"

namespace SprotoType {
class ArticleData;
class ArticleDataDesc;
class CardLotteryData;
class DialogData;
class DateEventData;
class EncounterData;
class EncounterChapterData;
class DreamCardData;
class DeepHypnosisData;
class DetectiveNoteData;
class DetectiveNoteItemData;
class DetectiveThemeData;
}

namespace Norvane {

// Phone chats: an index by the 64-bit uuid plus the list of the last full reply.
struct DialogStore {
    std::map<int64_t, std::shared_ptr<SprotoType::DialogData>> index;
    sproto::RecordList<SprotoType::DialogData> list;

    // Clears and refills the index (the first record of a repeated uuid wins); the reply's list
    // becomes the stored list.
    void ApplyReply(const sproto::RecordList<SprotoType::DialogData>& data);
    // state 2 removes the uuid from index and list (nothing when not stored); any other state
    // replaces the record with that uuid in both, or adds it.
    void ApplyPush(const sproto::RecordList<SprotoType::DialogData>& data);
    // Each detail record replaces the stored record with its uuid; an unknown uuid is ignored.
    void ApplyDetail(const sproto::RecordList<SprotoType::DialogData>& data);
};

struct StoryRules {
    // Overwrites the four reading fields of a stored card from the reply's reading state; absent
    // lists and counts clear them (empty list, 0).
    static void ApplyReadingDesc(SprotoType::ArticleData& card, const SprotoType::ArticleDataDesc& desc);

    // Writes the refreshed tags into tag1 to tag6, in order (at most six).
    static void SetRefreshedTags(SprotoType::CardLotteryData& lottery, const std::vector<int32_t>& tags);

    // A pushed calendar entry goes to the list of its chr: it replaces the entry with the same
    // non-zero id, or is appended (id 0 is appended every time).
    static void PushDateEvents(std::map<int, sproto::RecordList<SprotoType::DateEventData>>& byChr,
                               const sproto::RecordList<SprotoType::DateEventData>& data);
    // A day's entries: id not 0, event_state neither 3 nor 5, and
    // midnight < event_time <= midnight + 86400, sorted by event_time.
    static std::vector<std::shared_ptr<SprotoType::DateEventData>> DayEntries(
        const sproto::RecordList<SprotoType::DateEventData>& list, int64_t midnight);

    // Each pushed chapter goes into the chapter list of the character that `chrOfChapter` names
    // for its id (0: no table row, the chapter is skipped), replacing by id or appending. A
    // character without a stored record is skipped too. Returns the chapters applied.
    static int PushEncounterChapters(const sproto::RecordList<SprotoType::EncounterData>& encounters,
                                     const sproto::RecordList<SprotoType::EncounterChapterData>& chapters,
                                     const std::function<int(int chapterId)>& chrOfChapter);
    // State of a stored chapter; 0 when the character or the chapter is not stored.
    static int ChapterState(const sproto::RecordList<SprotoType::EncounterData>& encounters, int chr, int chapterId);

    // The unstored stand-in for a table card without a record.
    static std::shared_ptr<SprotoType::DreamCardData> DreamCardPlaceholder(int id, int chr);

    // Card battle lookups with the defaults for what the server never sent.
    static bool StageOpen(const SprotoType::DeepHypnosisData* data, int stageId);       // checkpoint 1
    static int BattleCardStatus(const SprotoType::DeepHypnosisData* data, int cardId);  // -1 missing

    // PUpdateDetectiveNoteData: copies a present state and puts each case of theme_data into the
    // stored theme_data by key; note_item_data is not applied. Nothing when no note is stored.
    static void ApplyDetectiveNotePush(SprotoType::DetectiveNoteData* stored, const SprotoType::DetectiveNoteData& pushed);
    static void PutDetectiveItems(SprotoType::DetectiveNoteData* stored,
                                  const sproto::RecordMap<SprotoType::DetectiveNoteItemData>& items);
    static void PutDetectiveThemes(SprotoType::DetectiveNoteData* stored,
                                   const sproto::RecordMap<SprotoType::DetectiveThemeData>& themes);
    static int CaseState(const SprotoType::DetectiveNoteData* note, int caseId);                    // -1 missing
    static int QuestionState(const SprotoType::DetectiveNoteData* note, int caseId, int questionId);  // 0 missing
};

} // namespace Norvane
