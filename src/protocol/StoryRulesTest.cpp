// The list-keeping rules of the article, dialogue, lottery, date, encounter, dream,
// deep-hypnosis and detective records.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "protocol/ListRules.h"
#include "protocol/StoryRules.h"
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
#include "protocol/SprotoType/GoldAndEXPEachData.h"

using namespace SprotoType;
using Norvane::DialogStore;
using Norvane::ListRules;
using Norvane::StoryRules;

namespace {

// Builds a record list from braces. T is deduced from the record pointers, so an empty list has to
// name it, as in L<DHCardData>({}). The list holds the same records as the caller, which lets a
// test compare pointers later.
template <class T>
sproto::RecordList<T> L(std::initializer_list<std::shared_ptr<T>> l) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(l);
}

// Wraps numbers as a list field. A null list stands for a field that was not sent, which is
// different from ints({}), a list that is present and empty.
sproto::List<int32_t> ints(std::vector<int32_t> v) { return std::make_shared<std::vector<int32_t>>(std::move(v)); }

// The id plays no part in the key. It marks which of several records with one uuid ended up in the
// store.
std::shared_ptr<DialogData> dialog(int64_t uuid, int state, int id = 1) {
    auto d = std::make_shared<DialogData>();
    d->set_uuid(uuid);
    d->set_state(state);
    d->set_id(id);
    return d;
}

// Flattens a list to its uuids in order, so that one comparison checks content, order and
// duplicates. A null list reads as empty.
std::vector<int64_t> uuids(const sproto::RecordList<DialogData>& l) {
    std::vector<int64_t> v;
    if (l)
        for (const auto& d : *l) v.push_back(d->uuid());
    return v;
}

} // namespace

// The card starts with other values in all four reading fields (blocks 7, events 8, scan count 2,
// buff 1), so a field that ApplyReadingDesc failed to overwrite would show its old value.
TEST(StoryRules, ReadingStateOverwritesTheFourReadingFields) {
    struct Case {
        const char* name;
        sproto::List<int32_t> blocks, events;
        int scans, buff;
    };
    const Case cases[] = {
        {"copied", ints({1, 2}), ints({9}), 3, 1},
        {"absent lists and zeros clear", nullptr, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArticleData card;
        card.set_id(5);
        card.set_card_lv(4);
        card.set_reading_blocks(ints({7}));
        card.set_reading_events(ints({8}));
        card.set_reading_scan_count(2);
        card.set_using_scan_buff(1);
        ArticleDataDesc desc;
        // Lists that are null and a buff of 0 are left unset in the description, so the second
        // case covers absent fields and not fields sent as empty. The scan count is set in both
        // cases, even when it is 0.
        if (c.blocks) desc.set_reading_blocks(c.blocks);
        if (c.events) desc.set_reading_events(c.events);
        desc.set_reading_scan_count(c.scans);
        if (c.buff) desc.set_using_scan_buff(c.buff);
        StoryRules::ApplyReadingDesc(card, desc);
        // Even when the description has no blocks, the card must end with a present, empty list
        // and not a null one. The check is an ASSERT because the next line dereferences the list.
        ASSERT_TRUE(card.HasReading_blocks() && card.reading_blocks());
        EXPECT_EQ(*card.reading_blocks(), c.blocks ? *c.blocks : std::vector<int32_t>{});
        EXPECT_EQ(*card.reading_events(), c.events ? *c.events : std::vector<int32_t>{});
        EXPECT_EQ(card.reading_scan_count(), c.scans);
        EXPECT_EQ(card.using_scan_buff(), c.buff);
        EXPECT_EQ(card.card_lv(), 4);  // nothing else changes
    }
}

TEST(StoryRules, DialogStoreKeyedByTheFull64BitUuid) {
    // 2^32, so hi + 1 and 1 share their low 32 bits. A key cut down to 32 bits would turn both
    // into 1 and merge two chats.
    const int64_t hi = int64_t(1) << 32;
    DialogStore store;
    // Three records with two distinct uuids: the index keeps one entry for each uuid, while the
    // list keeps all three, the repeated one included.
    store.ApplyReply(L({dialog(hi + 1, 0, 10), dialog(1, 0, 11), dialog(hi + 1, 1, 12)}));
    EXPECT_EQ(store.index.size(), 2u);           // uuids differing only in the high half stay apart
    EXPECT_EQ(store.index.at(hi + 1)->id(), 10);  // first record of a repeated uuid wins
    EXPECT_EQ(store.list->size(), 3u);            // the reply's list as it came

    // One push with the expected uuids of the list in order and the expected size of the index,
    // which differ as long as the list holds a repeated uuid.
    struct Step {
        const char* name;
        sproto::RecordList<DialogData> push;
        std::vector<int64_t> list;
        size_t indexed;
    };
    // The steps build on each other, so their order matters. The list starts as hi + 1, 1, hi + 1;
    // removing hi + 1 takes out both copies and leaves 1, the replacement keeps that position, and
    // the new chat goes to the end.
    const Step steps[] = {
        {"state 2 of an unknown uuid changes nothing", L({dialog(77, 2)}), {hi + 1, 1, hi + 1}, 2},
        {"state 2 removes from index and list", L({dialog(hi + 1, 2)}), {1}, 1},
        {"another state replaces", L({dialog(1, 1, 20)}), {1}, 1},
        {"or adds", L({dialog(hi + 5, 0)}), {1, hi + 5}, 2},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        store.ApplyPush(s.push);
        EXPECT_EQ(uuids(store.list), s.list);
        EXPECT_EQ(store.index.size(), s.indexed);
    }
    // The replaced record must be visible through both the index and the list. If a push updated
    // one of them alone, the two would disagree about chat 1.
    EXPECT_EQ(store.index.at(1)->id(), 20);
    EXPECT_EQ((*store.list)[0]->id(), 20);

    // A detail reply updates chats that are already stored, again in both index and list. Chat 1
    // goes from id 20 to 30, while uuid 999 has no entry to update.
    store.ApplyDetail(L({dialog(1, 1, 30), dialog(999, 1, 31)}));
    EXPECT_EQ(store.index.at(1)->id(), 30);
    EXPECT_EQ((*store.list)[0]->id(), 30);
    EXPECT_EQ(store.index.count(999), 0u);  // a detail of an unknown chat is not added
}

TEST(StoryRules, RefreshedTagsFillTagOneToSix) {
    CardLotteryData lottery;
    lottery.set_state(1);
    // Seven values for six tags: 11 to 16 land in tag1 to tag6 and 17 has no place. The selection
    // fields must stay absent, not become present with 0.
    StoryRules::SetRefreshedTags(lottery, {11, 12, 13, 14, 15, 16, 17});
    EXPECT_EQ(lottery.tag1(), 11);
    EXPECT_EQ(lottery.tag6(), 16);
    EXPECT_TRUE(lottery.HasTag6());
    EXPECT_FALSE(lottery.HasSelect1());
}

TEST(StoryRules, DateEventsPerCharacterAndTheCalendarDay) {
    // Arguments are id, character, time and state. State 1 is the default because it is one that
    // the day list accepts.
    auto ev = [](int id, int chr, int time, int state = 1) {
        auto e = std::make_shared<DateEventData>();
        e->set_id(id);
        e->set_chr(chr);
        e->set_event_time(time);
        e->set_event_state(state);
        return e;
    };
    std::map<int, sproto::RecordList<DateEventData>> byChr;
    byChr[1] = L({ev(5, 1, 100)});
    // The push mixes characters, so it has to be split by chr. Character 1 goes from one event to
    // three (5 replaced in place, two with id 0 appended), and character 2, which had no list yet,
    // gets one.
    StoryRules::PushDateEvents(byChr, L({ev(5, 1, 200), ev(0, 1, 300), ev(0, 1, 300), ev(6, 2, 50)}));
    ASSERT_EQ(byChr[1]->size(), 3u);  // 5 replaced, id 0 appended every time
    EXPECT_EQ((*byChr[1])[0]->event_time(), 200);
    EXPECT_EQ(byChr[2]->size(), 1u);

    // The day is open at its start and closed at its end: times from 1000001 to 1086400 belong to
    // it, 1000000 and 1086401 do not.
    const int64_t midnight = 1000000;
    struct Case {
        const char* name;
        std::shared_ptr<DateEventData> e;
        bool inDay;
    };
    const Case cases[] = {
        {"exactly at midnight: the day before", ev(1, 1, midnight), false},
        {"one second after midnight", ev(2, 1, midnight + 1), true},
        {"exactly 86400 later", ev(3, 1, midnight + 86400), true},
        {"86401 later", ev(4, 1, midnight + 86401), false},
        {"id 0", ev(0, 1, midnight + 10), false},
        {"state 3", ev(5, 1, midnight + 10, 3), false},
        {"state 5", ev(6, 1, midnight + 10, 5), false},
        {"state 4", ev(7, 1, midnight + 10, 4), true},
    };
    // Each event is passed in a list of its own, so a wrong count points to that one rule. The id
    // and state cases use midnight + 10, well inside the day, so that the time cannot be what
    // excludes them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoryRules::DayEntries(L({c.e}), midnight).size(), c.inDay ? 1u : 0u);
    }
    // Given at 500, 5 and 50 seconds after midnight, the events must come back by time, as ids 2,
    // 3, 1, and not in the order of the list.
    auto day = StoryRules::DayEntries(L({ev(1, 1, midnight + 500), ev(2, 1, midnight + 5), ev(3, 1, midnight + 50)}), midnight);
    ASSERT_EQ(day.size(), 3u);
    EXPECT_EQ(day[0]->id(), 2);
    EXPECT_EQ(day[2]->id(), 1);
}

TEST(StoryRules, EncountersAndTheirChapters) {
    auto chapter = [](int id, int state) {
        auto c = std::make_shared<EncounterChapterData>();
        c->set_id(id);
        c->set_state(state);
        return c;
    };
    // Null chapters leave the field unset, which gives an encounter that has no chapter list at
    // all. The push further down has to create one for it.
    auto enc = [&](int chr, sproto::RecordList<EncounterChapterData> chapters) {
        auto e = std::make_shared<EncounterData>();
        e->set_chr(chr);
        e->set_state(1);
        if (chapters) e->set_chapter_data(chapters);
        return e;
    };
    auto encounters = L({enc(1, L({chapter(101, 1)})), enc(2, nullptr)});
    // A pushed record for a stored character replaces it with all its chapters.
    ListRules::ReplaceOrAppendBy(encounters, enc(1, L({chapter(102, 2)})), [](const EncounterData& e) -> int64_t { return e.chr(); });
    // Chapter 101 was stored with state 1, so 0 here shows that it went away with the old record.
    // ChapterState answers 0 for a chapter it cannot find.
    EXPECT_EQ(StoryRules::ChapterState(encounters, 1, 101), 0);
    EXPECT_EQ(StoryRules::ChapterState(encounters, 1, 102), 2);

    // The table names the character of a chapter: 1xx chapters belong to 1, 2xx to 2, 9xx to 9
    // (not stored), others have no row.
    auto chrOf = [](int id) { return id / 100 == 1 || id / 100 == 2 || id / 100 == 9 ? id / 100 : 0; };
    // Three of five count as applied: 102, 103 and 201. For 555 chrOf gives 0, so it has no
    // character, and 901 maps to character 9, for whom no encounter is stored. A chapter push does
    // not create encounters.
    const int applied = StoryRules::PushEncounterChapters(
        encounters, L({chapter(102, 1), chapter(103, 1), chapter(201, 1), chapter(555, 2), chapter(901, 1)}), chrOf);
    EXPECT_EQ(applied, 3);
    EXPECT_EQ(StoryRules::ChapterState(encounters, 1, 102), 1);  // replaced by id
    EXPECT_EQ(StoryRules::ChapterState(encounters, 1, 103), 1);  // appended
    EXPECT_EQ(StoryRules::ChapterState(encounters, 2, 201), 1);  // a character without chapters gets a list
    // Index 1 is character 2, which was built without chapters; the list must now be present on
    // the stored record itself.
    EXPECT_TRUE((*encounters)[1]->HasChapter_data());
    EXPECT_EQ(StoryRules::ChapterState(encounters, 5, 555), 0);  // no table row: skipped
    EXPECT_EQ(StoryRules::ChapterState(encounters, 9, 901), 0);
}

TEST(StoryRules, DreamCardsAndTheCardBattleDefaults) {
    // The placeholder has stage, schedule and favorite present with value 0, not merely absent, so
    // the Has checks matter as much as the values. SPDialogue stays absent.
    auto p = StoryRules::DreamCardPlaceholder(40, 3);
    EXPECT_EQ(p->id(), 40);
    EXPECT_EQ(p->chr(), 3);
    EXPECT_TRUE(p->HasStage() && p->HasSchedule() && p->HasFavorite());
    EXPECT_EQ(p->stage() + p->schedule() + p->favorite(), 0);
    EXPECT_FALSE(p->HasSPDialogue());

    // The stored state: card 1 healed, stage 10 open, stage 11 locked, and a gold deck.
    auto stored = std::make_shared<DeepHypnosisData>();
    auto card = std::make_shared<DHCardData>();
    card->set_id(1);
    card->set_status(1);
    stored->set_card_data(L({card}));
    auto st10 = std::make_shared<DHEachDataDetail>();
    st10->set_id(10);
    st10->set_checkpoint(1);
    auto st11 = std::make_shared<DHEachDataDetail>();
    st11->set_id(11);
    st11->set_checkpoint(2);
    stored->set_data_detail(L({st10, st11}));
    auto gold = std::make_shared<GoldAndEXPEachData>();
    gold->set_day_num(3);
    stored->set_gold_data(gold);

    struct Case {
        const char* what;
        bool got, want;
    };
    // A stage is open just when its record is stored with a checkpoint that counts as open: 1 does
    // and 2 does not. A stage without a record, or no stored data at all, reads as locked.
    const Case lookups[] = {
        {"stage 10 open", StoryRules::StageOpen(stored.get(), 10), true},
        {"stage 11 locked", StoryRules::StageOpen(stored.get(), 11), false},
        {"stage never sent", StoryRules::StageOpen(stored.get(), 12), false},
        {"nothing stored", StoryRules::StageOpen(nullptr, 10), false},
    };
    for (const auto& c : lookups) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(StoryRules::BattleCardStatus(stored.get(), 1), 1);
    // -1 marks a card that is not stored, so callers can tell it from a stored status such as 1.
    // The same answer comes back when there is no data at all.
    EXPECT_EQ(StoryRules::BattleCardStatus(stored.get(), 2), -1);
    EXPECT_EQ(StoryRules::BattleCardStatus(nullptr, 1), -1);

    // A push holding only gold_data replaces that whole and nothing else.
    DeepHypnosisData push;
    // Only day_buy_num is set, so the old day_num of 3 would survive if the merge went into the
    // gold record field by field.
    auto newGold = std::make_shared<GoldAndEXPEachData>();
    newGold->set_day_buy_num(2);
    push.set_gold_data(newGold);
    EXPECT_TRUE(ListRules::MergeIfStored(stored, push));
    // Compares pointers: the stored data now holds the pushed gold record itself. Its unset
    // day_num then reads as 0, and the card list, absent from the push, keeps its one card.
    EXPECT_EQ(stored->gold_data(), newGold);
    EXPECT_EQ(stored->gold_data()->day_num(), 0);
    EXPECT_EQ(stored->card_data()->size(), 1u);
    // A present empty card list leaves no cards; a push with nothing stored is dropped.
    DeepHypnosisData empty;
    // This list is present but empty, unlike the push above where it was absent. Absent means
    // keep, empty means clear, and the merge must not confuse the two.
    empty.set_card_data(L<DHCardData>({}));
    ListRules::MergeIfStored(stored, empty);
    EXPECT_TRUE(stored->card_data()->empty());
    std::shared_ptr<DeepHypnosisData> none;
    // With nothing stored, the merge reports false and leaves the pointer null; it does not create
    // a record out of a partial push.
    EXPECT_FALSE(ListRules::MergeIfStored(none, push));
    EXPECT_FALSE(none);
}

TEST(StoryRules, DetectiveNotePushesPutByKey) {
    // Questions are given as pairs of id and state. The question list is set even when there are
    // none, so a case without questions has an empty list, not a missing one.
    auto theme = [](int id, int state, std::vector<std::pair<int, int>> questions) {
        auto t = std::make_shared<DetectiveThemeData>();
        t->set_id(id);
        t->set_state(state);
        auto qs = L<DetectiveQuestionData>({});
        for (auto [qid, qstate] : questions) {
            auto q = std::make_shared<DetectiveQuestionData>();
            q->set_id(qid);
            q->set_state(qstate);
            qs->push_back(q);
        }
        t->set_question_data(qs);
        return t;
    };
    // Note data keeps its cases in a map keyed by their own id, so this helper derives the key
    // from the record and the two cannot differ.
    auto themes = [](std::initializer_list<std::shared_ptr<DetectiveThemeData>> l) {
        auto m = std::make_shared<std::map<int64_t, std::shared_ptr<DetectiveThemeData>>>();
        for (const auto& t : l) (*m)[t->id()] = t;
        return m;
    };
    auto items = [](std::initializer_list<int> l) {
        auto m = std::make_shared<std::map<int64_t, std::shared_ptr<DetectiveNoteItemData>>>();
        for (int id : l) {
            auto i = std::make_shared<DetectiveNoteItemData>();
            i->set_id(id);
            (*m)[id] = i;
        }
        return m;
    };
    // Starting point: note state 1, clue 1 found, case 1 with question 11 at state 1, and case 2
    // at state 0 without questions.
    DetectiveNoteData stored;
    stored.set_state(1);
    stored.set_note_item_data(items({1}));
    stored.set_theme_data(themes({theme(1, 1, {{11, 1}}), theme(2, 0, {})}));

    DetectiveNoteData push;
    push.set_state(2);
    push.set_note_item_data(items({5}));
    push.set_theme_data(themes({theme(1, 2, {{11, 2}, {12, 1}}), theme(3, 0, {})}));
    // Case 1 is in both records, case 2 is stored only and case 3 is pushed only, so one call
    // covers replacing, keeping and adding.
    StoryRules::ApplyDetectiveNotePush(&stored, push);
    EXPECT_EQ(stored.state(), 2);
    EXPECT_EQ(stored.note_item_data()->count(5), 0u);  // a clue in this push does not count as found
    EXPECT_EQ(StoryRules::CaseState(&stored, 1), 2);
    EXPECT_EQ(StoryRules::QuestionState(&stored, 1, 12), 1);  // the case is replaced, questions included
    // 0 is a real state here, since a case that is not stored gives -1. These two lines therefore
    // also prove that cases 2 and 3 exist.
    EXPECT_EQ(StoryRules::CaseState(&stored, 2), 0);           // untouched
    EXPECT_EQ(StoryRules::CaseState(&stored, 3), 0);           // added

    DetectiveNoteData stateless;  // a push without state keeps the stored one
    StoryRules::ApplyDetectiveNotePush(&stored, stateless);
    EXPECT_EQ(stored.state(), 2);

    // Clues are added through this call, not through the note push. Putting 5 and 1 onto the
    // stored 1 gives two entries, because an id that is already there does not count twice.
    StoryRules::PutDetectiveItems(&stored, items({5, 1}));
    EXPECT_EQ(stored.note_item_data()->size(), 2u);
    StoryRules::PutDetectiveThemes(&stored, themes({theme(2, 3, {})}));
    EXPECT_EQ(StoryRules::CaseState(&stored, 2), 3);

    struct Case {
        const char* what;
        int got, want;
    };
    // The two lookups have different defaults: a missing case is -1, while a missing question is
    // 0, also when its whole case is missing.
    const Case missing[] = {
        {"case not stored", StoryRules::CaseState(&stored, 9), -1},
        {"no note", StoryRules::CaseState(nullptr, 1), -1},
        {"question not stored", StoryRules::QuestionState(&stored, 1, 99), 0},
        {"question of a missing case", StoryRules::QuestionState(&stored, 9, 11), 0},
    };
    for (const auto& c : missing) EXPECT_EQ(c.got, c.want) << c.what;
}
