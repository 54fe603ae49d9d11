/*
 * Keeps the stored story-side records current as replies and pushes arrive, and looks up single
 * states in them. DialogStore holds its chats twice, in an index and in a list, and each update
 * has to change both. The StoryRules functions hold no state and work on the records they are
 * given. Most merges match by id or key through the ListRules helpers, and the lookups return a
 * fixed default when something on the way is missing.
 */
#include "protocol/StoryRules.h"

#include <algorithm>

#include "protocol/ListRules.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ArticleDataDesc.h"
#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/DHCardData.h"
#include "protocol/SprotoType/DHEachDataDetail.h"
#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/DetectiveNoteData.h"
#include "protocol/SprotoType/DetectiveNoteItemData.h"
#include "protocol/SprotoType/DetectiveQuestionData.h"
#include "protocol/SprotoType/DetectiveThemeData.h"
#include "protocol/SprotoType/DialogData.h"
#include "protocol/SprotoType/DreamCardData.h"
#include "protocol/SprotoType/EncounterChapterData.h"
#include "protocol/SprotoType/EncounterData.h"

namespace Norvane {

using namespace SprotoType;

namespace {

// A list that exists is passed on as the same object, so the card then shares it with the reply.
// Only a null one is replaced by a new empty list.
sproto::List<int32_t> orEmpty(const sproto::List<int32_t>& l) {
    return l ? l : std::make_shared<std::vector<int32_t>>();
}

// The index and the list must be keyed by the same value, so every DialogStore method uses this
// function for its list or index helper.
int64_t uuidOf(const DialogData& d) { return d.uuid(); }
int64_t idOfChapter(const EncounterChapterData& c) { return c.id(); }

} // namespace

void DialogStore::ApplyReply(const sproto::RecordList<DialogData>& data) {
    index = ListRules::IndexFirstWins(data, uuidOf);
    // After a null reply the list is empty, not null. A uuid repeated in the reply stays repeated
    // here, while the index holds it once.
    list = data ? data : std::make_shared<std::vector<std::shared_ptr<DialogData>>>();
}

void DialogStore::ApplyPush(const sproto::RecordList<DialogData>& data) {
    if (!data) return;
    // Records are applied in push order, so a removal followed by a new record with the same uuid
    // leaves the chat stored.
    for (const auto& d : *data) {
        if (!d) continue;
        if (d->state() == 2) {
            index.erase(d->uuid());
            // The list may hold a uuid more than once after a full reply, so all its entries go;
            // the index has at most one.
            ListRules::RemoveAllBy(list, d->uuid(), uuidOf);
        } else {
            index[d->uuid()] = d;
            ListRules::ReplaceOrAppendBy(list, d, uuidOf);
        }
    }
}

void DialogStore::ApplyDetail(const sproto::RecordList<DialogData>& data) {
    if (!data) return;
    for (const auto& d : *data) {
        if (!d) continue;
        // The index alone decides whether a chat is known. State is not looked at here, so a
        // detail record with state 2 replaces the chat and does not remove it.
        auto it = index.find(d->uuid());
        if (it == index.end()) continue;
        it->second = d;
        ListRules::ReplaceExistingBy(list, d, uuidOf);
    }
}

void StoryRules::ApplyReadingDesc(ArticleData& card, const ArticleDataDesc& desc) {
    card.set_reading_blocks(orEmpty(desc.reading_blocks()));
    card.set_reading_events(orEmpty(desc.reading_events()));
    card.set_reading_scan_count(desc.reading_scan_count());
    card.set_using_scan_buff(desc.using_scan_buff());
}

void StoryRules::SetRefreshedTags(CardLotteryData& lottery, const std::vector<int32_t>& tags) {
    // Fields without a matching tag keep their old value: two tags change tag1 and tag2 and leave
    // tag3 to tag6 alone.
    const std::size_t n = tags.size();
    if (n > 0) lottery.set_tag1(tags[0]);
    if (n > 1) lottery.set_tag2(tags[1]);
    if (n > 2) lottery.set_tag3(tags[2]);
    if (n > 3) lottery.set_tag4(tags[3]);
    if (n > 4) lottery.set_tag5(tags[4]);
    if (n > 5) lottery.set_tag6(tags[5]);  // tags beyond the sixth have no field
}

void StoryRules::PushDateEvents(std::map<int, sproto::RecordList<DateEventData>>& byChr,
                                const sproto::RecordList<DateEventData>& data) {
    if (!data) return;
    for (const auto& e : *data) {
        if (!e) continue;
        // The reference into the map matters, because a list created on the next line is stored
        // for this chr through it. A chr seen for the first time gets its map entry here.
        auto& list = byChr[e->chr()];
        if (!list) list = std::make_shared<std::vector<std::shared_ptr<DateEventData>>>();
        bool replaced = false;
        // Entries with id 0 cannot be told apart, so they skip the search. For other ids only the
        // first match is replaced.
        if (e->id() != 0) {
            for (auto& s : *list) {
                if (s && s->id() == e->id()) {
                    s = e;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) list->push_back(e);
    }
}

std::vector<std::shared_ptr<DateEventData>> StoryRules::DayEntries(const sproto::RecordList<DateEventData>& list,
                                                                   int64_t midnight) {
    std::vector<std::shared_ptr<DateEventData>> out;
    if (!list) return out;
    for (const auto& e : *list) {
        if (!e || e->id() == 0 || e->event_state() == 3 || e->event_state() == 5) continue;
        const int64_t t = e->event_time();
        // The day excludes its own start and includes its end. With midnight 1000, times 1001 to
        // 87400 belong to it, while an event at exactly 1000 counts for the day before.
        if (t > midnight && t <= midnight + 86400) out.push_back(e);
    }
    // A stable sort keeps entries with equal times in stored order. It sorts the result only, so
    // the stored list keeps its own order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->event_time() < b->event_time(); });
    return out;
}

int StoryRules::PushEncounterChapters(const sproto::RecordList<EncounterData>& encounters,
                                      const sproto::RecordList<EncounterChapterData>& chapters,
                                      const std::function<int(int)>& chrOfChapter) {
    if (!chapters || !chrOfChapter) return 0;
    int applied = 0;
    for (const auto& c : *chapters) {
        if (!c) continue;
        const int chr = chrOfChapter(c->id());
        if (chr == 0) continue;
        // The chapter itself does not name its character, so the chr found through the callback
        // selects the encounter record whose list is changed.
        auto enc = ListRules::FindBy(encounters, chr, [](const EncounterData& e) -> int64_t { return e.chr(); });
        if (!enc) continue;
        sproto::RecordList<EncounterChapterData> list = enc->chapter_data();
        ListRules::ReplaceOrAppendBy(list, c, idOfChapter);
        // Changes made inside the same list already show through the encounter. The setter is
        // needed when the helper left a different list, or when the field is not yet marked
        // present.
        if (list != enc->chapter_data() || !enc->HasChapter_data()) enc->set_chapter_data(list);
        ++applied;
    }
    return applied;
}

int StoryRules::ChapterState(const sproto::RecordList<EncounterData>& encounters, int chr, int chapterId) {
    auto enc = ListRules::FindBy(encounters, chr, [](const EncounterData& e) -> int64_t { return e.chr(); });
    if (!enc) return 0;
    auto c = ListRules::FindBy(enc->chapter_data(), chapterId, idOfChapter);
    // A stored chapter with state 0 gives the same answer as a missing one.
    return c ? c->state() : 0;
}

// The card is put in no list, so changes to it are lost unless the caller stores it. The zeros are
// set explicitly, which marks those fields as present.
std::shared_ptr<DreamCardData> StoryRules::DreamCardPlaceholder(int id, int chr) {
    auto card = std::make_shared<DreamCardData>();
    card->set_id(id);
    card->set_chr(chr);
    card->set_stage(0);
    card->set_schedule(0);
    card->set_favorite(0);
    return card;
}

bool StoryRules::StageOpen(const DeepHypnosisData* data, int stageId) {
    if (!data) return false;
    auto s = ListRules::FindBy(data->data_detail(), stageId, [](const DHEachDataDetail& d) -> int64_t { return d.id(); });
    // A stage that is not stored counts as closed, and the pointer test must come before the
    // checkpoint is read.
    return s && s->checkpoint() == 1;
}

int StoryRules::BattleCardStatus(const DeepHypnosisData* data, int cardId) {
    if (!data) return -1;
    auto c = ListRules::FindBy(data->card_data(), cardId, [](const DHCardData& d) -> int64_t { return d.id(); });
    return c ? c->status() : -1;
}

void StoryRules::ApplyDetectiveNotePush(DetectiveNoteData* stored, const DetectiveNoteData& pushed) {
    if (!stored) return;
    // The state is copied only when the push carries it, so a push with themes alone does not
    // reset the stored state.
    if (pushed.HasState()) stored->set_state(pushed.state());
    PutDetectiveThemes(stored, pushed.theme_data());
}

void StoryRules::PutDetectiveItems(DetectiveNoteData* stored, const sproto::RecordMap<DetectiveNoteItemData>& items) {
    if (!stored || !items) return;
    // This copies the map pointer, and the setter below stores it again after the merge, so that
    // the note refers to the map the helper filled.
    sproto::RecordMap<DetectiveNoteItemData> map = stored->note_item_data();
    ListRules::PutAll(map, items);
    stored->set_note_item_data(map);
}

void StoryRules::PutDetectiveThemes(DetectiveNoteData* stored, const sproto::RecordMap<DetectiveThemeData>& themes) {
    if (!stored || !themes) return;
    sproto::RecordMap<DetectiveThemeData> map = stored->theme_data();
    // Cases are put in by key, so a pushed case replaces the whole stored case, questions
    // included, and cases not named in the push stay.
    ListRules::PutAll(map, themes);
    stored->set_theme_data(map);
}

int StoryRules::CaseState(const DetectiveNoteData* note, int caseId) {
    if (!note || !note->theme_data()) return -1;
    auto it = note->theme_data()->find(caseId);
    // The condition covers both tests before the question mark, so a key that holds a null record
    // gives -1 just like a missing key.
    return it != note->theme_data()->end() && it->second ? it->second->state() : -1;
}

int StoryRules::QuestionState(const DetectiveNoteData* note, int caseId, int questionId) {
    if (!note || !note->theme_data()) return 0;
    auto it = note->theme_data()->find(caseId);
    if (it == note->theme_data()->end() || !it->second) return 0;
    // The case is found by map key, but its questions are a list searched by id. A missing case
    // and a missing question both give 0, unlike the -1 of CaseState.
    auto q = ListRules::FindBy(it->second->question_data(), questionId,
                               [](const DetectiveQuestionData& d) -> int64_t { return d.id(); });
    return q ? q->state() : 0;
}

} // namespace Norvane
