// The local server's side of dating: the date events of each character, the special dates the
// server has activated, and the booking of a date, which it keeps as a booked record and pushes.
//
// Data: Dating/date_events.json (the DateEventData of every character at the start),
//       Dating/actived.json (the DateEventActived every permission and activation answer carries),
//       Dating/encounters.json (the EncounterData of the characters met so far),
//       Dating/gift_rewards.json (the ItemData every accepted gift grants),
//       Dating/clock_rings.json ({"rings": the alarm rings unlocked at the start}).
//
// A finished chapter dialogue completes the first open chapter of that dialogue and opens the
// one it leads to, pushed as chapter records; each chapter's dialogue, kind, item and next
// chapter are its row of the client's Encounter table. The scene after the chapters is played
// only by a player who holds its item (the item stays). Once the result scene is played the
// couple is formed: the encounter's state 3 and its time (the result's date) are pushed, and
// the character becomes the player's lover (cp_state 1, pushed with the profile). A gift takes one of the item from the bag and pays
// the rewards (the bag's changes pushed as one item push); the character answers with no dialogue.
//
// A character has one booked date at a time: a second invitation (its permission or its booking)
// is refused with the error that says so, so the cancel, which names only the character, takes
// off exactly the date the calendar shows. A cancel takes the character's booked date off the
// calendar (state 3) and pushes it. A
// character the player is a couple with (cp_state 1 in the player record) has finished its
// encounter: its record is answered in state 3.
//
// A booked date (event type 4, state 1) is kept at its place of the city map (the place of its
// row of the client's DateEvent table): the map shows the earliest one and plays its dialogue
// when the player enters the place from the date's booked day and hour on (MapDates.h); a date
// whose hour has passed waits there until it is played. Once that dialogue is reported finished
// the date is played: type 5, state 4 (its replay opens in the gallery), at the time it was
// played, pushed with the map's next date. Gifts and kept dates count toward the goal board
// (GoalCounts.h).
//
// The alarm rings: the ones the player has unlocked, and the alarm last saved. Forming a couple
// unlocks the character's lover rings (its rows of the client's ClockRing table with loveMode),
// which the alarm screen lists under their own tab; the whole list is pushed (20030) and kept.
//
// The rules are named in DatingRules.h; the module below only loads, keeps and registers them.
//
// The testers' requests: a change of the time (22007) or of the date event (22008, a row of the
// DateEvent table, which must be of the booked date's character) of the booked dates, pushed with
// the map's next date, and the encounter of a character opened (502) as its start opens it.
#include "localserver/modules/DatingRules.h"

#include "core/time/ServerCalendar.h"
#include "localserver/ChatReports.h"
#include "localserver/ClientTables.h"
#include "localserver/DialogueReports.h"
#include "localserver/Deeds.h"
#include "localserver/ItemEntries.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/PlayerPushes.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/EncounterChapterData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/MainMapDateData.h"
#include "protocol/SprotoType/PUpdateClockRingsData.h"
#include "protocol/SprotoType/PUpdateDateEventData.h"
#include "protocol/SprotoType/PUpdateEncounterChapterData.h"
#include "protocol/SprotoType/PUpdateEncounterData.h"
#include "protocol/SprotoType/PUpdateItemData.h"
#include "protocol/SprotoType/PUpdateMainMapDateData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

namespace Norvane::DatingRules {
namespace {

using namespace SprotoType;

constexpr int kBookedType = 4;
constexpr int kBookedState = 1;
constexpr int kCancelledState = 3;
constexpr int kPlayedType = 5;
constexpr int kPlayedState = 4;
constexpr int kLoversState = 3;

constexpr int kOpenChapter = 1;
constexpr int kCompletedChapter = 2;

constexpr int kSceneChapter = 2;   // the item-gated scene after the chapters
constexpr int kResultChapter = 3;  // the result scene

// Reads a JSON document of the data folder; null (with the reason given to the setup) when it
// does not read.
nlohmann::json ReadJson(LocalServerSetup& setup, const char* file) {
    const std::string text = setup.LoadText(file);
    nlohmann::json doc = text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        setup.Fail(std::string(file) + ": not JSON");
        return nlohmann::json();
    }
    return doc;
}

int IntOf(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::shared_ptr<EncounterChapterData> ChapterOf(EncounterData& record, int id) {
    if (!record.chapter_data())
        record.set_chapter_data(std::make_shared<std::vector<std::shared_ptr<EncounterChapterData>>>());
    for (const auto& c : *record.chapter_data())
        if (c && c->id() == id) return c;
    auto added = std::make_shared<EncounterChapterData>();
    added->set_id(id);
    added->set_state(0);
    record.chapter_data()->push_back(added);
    return added;
}

constexpr std::int64_t kAnyTime = std::numeric_limits<std::int64_t>::max();

// The booked dates (those not yet played), earliest first, with their place and dialogue; at one
// place only when `place` is not -1, and only those whose time has come by `due`.
std::vector<std::pair<std::shared_ptr<DateEventData>, DateRow>> Booked(const DatingState& dating, int place = -1,
                                                                       std::int64_t due = kAnyTime) {
    std::vector<std::pair<std::shared_ptr<DateEventData>, DateRow>> booked;
    for (const auto& e : *dating.events) {
        if (!e || e->event_type() != kBookedType || e->event_state() != kBookedState || e->event_time() > due) continue;
        const auto row = dating.dateRows.find(static_cast<int>(e->event_data_id()));
        if (row == dating.dateRows.end() || (place != -1 && row->second.place != place)) continue;
        booked.emplace_back(e, row->second);
    }
    std::stable_sort(booked.begin(), booked.end(),
                     [](const auto& a, const auto& b) { return a.first->event_time() < b.first->event_time(); });
    return booked;
}

std::optional<MapDate> FirstOf(const DatingState& dating, int place, std::int64_t due = kAnyTime) {
    const auto booked = Booked(dating, place, due);
    if (booked.empty()) return std::nullopt;
    return MapDate{booked.front().second.place, booked.front().first->event_time(), booked.front().second.dialogue};
}

bool HasBookedDate(const DatingState& dating, int chr) {
    for (const auto& e : *dating.events)
        if (e && e->chr() == chr && e->event_type() == kBookedType && e->event_state() == kBookedState) return true;
    return false;
}

// False (the call refused) while the character has a booked date not yet played.
bool NoDateBooked(LocalServerCall& call, int chr) {
    if (!HasBookedDate(call.state().Get<DatingState>(), chr)) return true;
    call.Fail(kAlreadyBooked, "the character has a booked date");
    return false;
}

// A new booked date of the character, kept.
std::shared_ptr<DateEventData> AddBookedDate(DatingState& dating, int chr, int event, std::int64_t time) {
    std::int64_t next = 1;
    for (const auto& e : *dating.events)
        if (e) next = std::max<std::int64_t>(next, e->id() + 1);
    auto booked = std::make_shared<DateEventData>();
    booked->set_id(next);
    booked->set_chr(chr);
    booked->set_event_type(kBookedType);
    booked->set_event_data_id(event);
    booked->set_event_time(time);
    booked->set_event_state(kBookedState);
    dating.events->push_back(booked);
    return booked;
}

// The map's next date (none: place -1), pushed after the bookings changed.
void PushMapDate(LocalServerCall& call) {
    auto date = std::make_shared<MainMapDateData>();
    const auto next = FirstOf(call.state().Get<DatingState>(), -1);
    date->set_date_scene_id(next ? next->place : -1);
    date->set_date_dt(next ? static_cast<std::int32_t>(next->time) : 0);
    PUpdateMainMapDateData::request push;
    push.set_data(date);
    call.Push<PUpdateMainMapDateData>(push);
}

// The changed bookings, then the map's next date.
void PushDates(LocalServerCall& call, std::shared_ptr<std::vector<std::shared_ptr<DateEventData>>> dates) {
    PUpdateDateEventData::request push;
    push.set_data(std::move(dates));
    call.Push<PUpdateDateEventData>(push);
    PushMapDate(call);
}

// The rows of the client's DateEvent table (its row type lives with the dating screens).
void ReadDateRows(LocalServerSetup& setup, DatingState& state) {
    for (const auto& row : ClientTableRows(setup, "DateEventTable")) {
        DateRow date{IntOf(row, "dialogueid"), IntOf(row, "pos"), IntOf(row, "chr"), IntOf(row, "messageid"), {}};
        const std::string hours = row.value("time", std::string());
        for (std::size_t at = 0; at < hours.size();) {
            const std::size_t end = std::min(hours.find(';', at), hours.size());
            int hour = -1;
            std::from_chars(hours.data() + at, hours.data() + end, hour);
            if (hour >= 0 && hour < 24) date.hours.push_back(hour);
            at = end + 1;
        }
        state.dateRows[IntOf(row, "id")] = std::move(date);
    }
}

// The character is the player's lover from now on (pushed with the profile).
void BecomeLovers(LocalServerCall& call, int chr) {
    const auto& list = call.state().player->characters();
    if (!list) return;
    for (const auto& c : *list) {
        if (!c || c->id() != chr || c->cp_state() == 1) continue;
        c->set_cp_state(1);
        auto part = std::make_shared<CharacterData>();
        part->set_id(c->id());
        part->set_cp_state(1);
        PushCharacterChange(call, part);
    }
}

// The character's lover rings (its ClockRing rows of loveMode) are unlocked once the couple is
// formed; the whole list is pushed when one is new.
void UnlockLoverRings(LocalServerCall& call, int chr) {
    DatingState& dating = call.state().Get<DatingState>();
    bool added = false;
    for (const RingRow& ring : dating.ringRows) {
        if (ring.chr != chr || !ring.loveMode || std::find(dating.rings.begin(), dating.rings.end(), ring.id) != dating.rings.end())
            continue;
        dating.rings.push_back(ring.id);
        added = true;
    }
    if (!added) return;
    PUpdateClockRingsData::request push;
    push.set_data(std::make_shared<std::vector<int>>(dating.rings));
    call.Push<PUpdateClockRingsData>(push);
}

// The sample data and the client's tables the rules read.
void Load(LocalServerSetup& setup, DatingState& state) {
    state.events = setup.LoadList<DateEventData>("Dating/date_events.json");
    state.actived = setup.LoadList<DateEventActived>("Dating/actived.json");
    state.encounters = setup.LoadList<EncounterData>("Dating/encounters.json");
    state.giftRewards = setup.LoadList<ItemData>("Dating/gift_rewards.json");
    for (const auto& row : ClientTableRows(setup, "EncounterTable"))
        state.chapters[IntOf(row, "id")] = ChapterRule{IntOf(row, "dialogueId"), IntOf(row, "nextId"), IntOf(row, "type"), IntOf(row, "item")};
    for (const auto& row : ClientTableRows(setup, "ClockRingTable"))
        state.ringRows.push_back(RingRow{IntOf(row, "id"), IntOf(row, "chr"), row.value("loveMode", false)});
    if (const nlohmann::json clock = ReadJson(setup, "Dating/clock_rings.json"); clock.is_object())
        if (auto it = clock.find("rings"); it != clock.end() && it->is_array())
            for (const auto& r : *it)
                if (r.is_number_integer()) state.rings.push_back(r.get<int>());
    ReadDateRows(setup, state);
}

bool IsDatedCharacter(int chr) { return chr >= 1 && chr <= 4; }

}  // namespace

PGetDateEvents::response GetDateEvents(const PGetDateEvents::request& req, LocalServerCall& call) {
    PGetDateEvents::response rsp;
    rsp.set_result(0);
    auto mine = std::make_shared<std::vector<std::shared_ptr<DateEventData>>>();
    for (const auto& e : *call.state().Get<DatingState>().events)
        if (e && e->chr() == req.chr()) mine->push_back(e);
    rsp.set_data(mine);
    return rsp;
}

PCanDate::response CanDate(const PCanDate::request& req, LocalServerCall& call) {
    PCanDate::response rsp;
    if (!NoDateBooked(call, req.chr())) return rsp;
    rsp.set_result(0);
    rsp.set_actived(call.state().Get<DatingState>().actived);
    return rsp;
}

PGetActivedDateEvent::response GetActivedDateEvent(const PGetActivedDateEvent::request&, LocalServerCall& call) {
    PGetActivedDateEvent::response rsp;
    rsp.set_result(0);
    rsp.set_actived(call.state().Get<DatingState>().actived);
    return rsp;
}

PDateEvent::response BookDate(const PDateEvent::request& req, LocalServerCall& call) {
    PDateEvent::response rsp;
    if (!IsDatedCharacter(req.chr())) {
        call.Fail(1, "no such character");
        return rsp;
    }
    if (!NoDateBooked(call, req.chr())) return rsp;
    auto booked = AddBookedDate(call.state().Get<DatingState>(), req.chr(), static_cast<int>(req.event_data_id()), req.event_time());
    rsp.set_result(0);
    PushDates(call, std::make_shared<std::vector<std::shared_ptr<DateEventData>>>(1, booked));
    return rsp;
}

PCancelDateEvent::response CancelDate(const PCancelDateEvent::request& req, LocalServerCall& call) {
    PCancelDateEvent::response rsp;
    auto changed = std::make_shared<std::vector<std::shared_ptr<DateEventData>>>();
    for (const auto& e : *call.state().Get<DatingState>().events)
        if (e && e->chr() == req.chr() && e->event_type() == kBookedType && e->event_state() == kBookedState) {
            e->set_event_state(kCancelledState);
            changed->push_back(e);
        }
    rsp.set_result(0);
    if (!changed->empty()) PushDates(call, changed);
    return rsp;
}

PChrRefuseDating::response RefuseDating(const PChrRefuseDating::request&, LocalServerCall&) {
    PChrRefuseDating::response rsp;
    rsp.set_result(0);
    return rsp;
}

PGetEncounterData::response GetEncounters(const PGetEncounterData::request&, LocalServerCall& call) {
    PGetEncounterData::response rsp;
    const DatingState& dating = call.state().Get<DatingState>();
    auto answered = std::make_shared<std::vector<std::shared_ptr<EncounterData>>>();
    for (const auto& e : *dating.encounters) {
        if (!e) continue;
        auto copy = std::make_shared<EncounterData>(*e);
        if (const auto& list = call.state().player->characters())
            for (const auto& c : *list)
                if (c && c->id() == e->chr() && c->cp_state() == 1) copy->set_state(kLoversState);
        answered->push_back(copy);
    }
    rsp.set_result(0);
    rsp.set_data(answered);
    rsp.set_start_guide(dating.startGuide);
    return rsp;
}

PFinishEncounterSPDialog::response FinishEncounterChapter(const PFinishEncounterSPDialog::request& req, LocalServerCall& call) {
    PFinishEncounterSPDialog::response rsp;
    DatingState& dating = call.state().Get<DatingState>();
    auto changed = std::make_shared<std::vector<std::shared_ptr<EncounterChapterData>>>();
    std::shared_ptr<EncounterData> formed;
    for (const auto& e : *dating.encounters) {
        if (!e || !e->chapter_data() || !changed->empty()) continue;
        for (const auto& c : *e->chapter_data()) {
            auto rule = c ? dating.chapters.find(c->id()) : dating.chapters.end();
            if (rule == dating.chapters.end() || rule->second.dialogue != req.id() || c->state() != kOpenChapter) continue;
            if (rule->second.type == kSceneChapter && rule->second.item != 0 && HeldCount(call, rule->second.item) < 1) {
                call.Fail(kNoSceneItem, "the scene's item is not held");
                return rsp;
            }
            c->set_state(kCompletedChapter);
            changed->push_back(c);
            if (rule->second.next != 0) {
                auto next = ChapterOf(*e, rule->second.next);
                if (next->state() == 0) {
                    next->set_state(kOpenChapter);
                    changed->push_back(next);
                }
            }
            if (rule->second.type == kResultChapter) formed = e;
            break;
        }
    }
    rsp.set_result(0);
    // A replay changes nothing.
    if (!changed->empty()) {
        PUpdateEncounterChapterData::request push;
        push.set_data(changed);
        call.Push<PUpdateEncounterChapterData>(push);
    }
    if (formed) {
        formed->set_state(kLoversState);
        if (formed->cp_time() == 0) formed->set_cp_time(call.now());
        PUpdateEncounterData::request push;
        push.set_data(std::make_shared<std::vector<std::shared_ptr<EncounterData>>>(1, std::make_shared<EncounterData>(*formed)));
        call.Push<PUpdateEncounterData>(push);
        BecomeLovers(call, static_cast<int>(formed->chr()));
        UnlockLoverRings(call, static_cast<int>(formed->chr()));
    }
    return rsp;
}

PStartEncounter::response StartEncounter(const PStartEncounter::request& req, LocalServerCall& call) {
    PStartEncounter::response rsp;
    DatingState& dating = call.state().Get<DatingState>();
    dating.startGuide = 1;
    // The character's encounter opens (-1: the player declined, nothing opens).
    for (const auto& e : *dating.encounters)
        if (e && e->chr() == req.chr() && e->state() == 0) {
            e->set_state(1);
            PUpdateEncounterData::request changed;
            changed.set_data(std::make_shared<std::vector<std::shared_ptr<EncounterData>>>(1, e));
            call.Push<PUpdateEncounterData>(changed);
        }
    rsp.set_result(0);
    rsp.set_start_guide(dating.startGuide);
    return rsp;
}

PSendGift::response SendGift(const PSendGift::request& req, LocalServerCall& call) {
    PSendGift::response rsp;
    if (!IsDatedCharacter(req.chr()) || HeldCount(call, req.item_id()) < 1) {
        call.Fail(1, "no such gift");
        return rsp;
    }
    auto ops = NewItemOps();
    if (!TakeItems(call, req.item_id(), 1, &ops)) return rsp;
    // The bag's change goes out in one push: the gift given, then what it brought.
    auto granted = PayItems(call, call.state().Get<DatingState>().giftRewards, 1, &ops);
    PUpdateItemData::request push;
    push.set_data(ops);
    call.Push<PUpdateItemData>(push);
    rsp.set_result(0);
    rsp.set_items(granted);
    rsp.set_sp_id(-1);
    rsp.set_affection(0);
    ReportDeed(call, Deed::Gift, req.chr());
    return rsp;
}

PGetClockRings::response GetClockRings(const PGetClockRings::request&, LocalServerCall& call) {
    PGetClockRings::response rsp;
    rsp.set_result(0);
    rsp.set_rings(std::make_shared<std::vector<int>>(call.state().Get<DatingState>().rings));
    return rsp;
}

PSetClockRings::response SetClockRings(const PSetClockRings::request& req, LocalServerCall& call) {
    PSetClockRings::response rsp;
    call.state().Get<DatingState>().alarm = std::make_shared<PSetClockRings::request>(req);
    rsp.set_result(0);
    return rsp;
}

PTestChangeDateEventTime::response TestChangeDateTime(const PTestChangeDateEventTime::request& req, LocalServerCall& call) {
    PTestChangeDateEventTime::response rsp;
    auto changed = std::make_shared<std::vector<std::shared_ptr<DateEventData>>>();
    if (req.event_time() > 0)
        for (const auto& [date, row] : Booked(call.state().Get<DatingState>())) {
            date->set_event_time(req.event_time());
            changed->push_back(date);
        }
    if (changed->empty()) {
        call.Fail(1, "no booked date");
        return rsp;
    }
    PushDates(call, changed);
    rsp.set_result(0);
    return rsp;
}

PTestChangeDateEventId::response TestChangeDateEvent(const PTestChangeDateEventId::request& req, LocalServerCall& call) {
    PTestChangeDateEventId::response rsp;
    DatingState& dating = call.state().Get<DatingState>();
    const int event = static_cast<int>(req.event_data_id());
    const auto target = dating.dateRows.find(event);
    auto changed = std::make_shared<std::vector<std::shared_ptr<DateEventData>>>();
    if (target != dating.dateRows.end())
        for (const auto& [date, row] : Booked(dating))
            if (date->chr() == target->second.chr) {
                date->set_event_data_id(event);
                changed->push_back(date);
            }
    if (changed->empty()) {
        call.Fail(1, "no booked date of that event's character");
        return rsp;
    }
    PushDates(call, changed);
    rsp.set_result(0);
    return rsp;
}

PTestUnclockEncounter::response TestOpenEncounter(const PTestUnclockEncounter::request& req, LocalServerCall& call) {
    PTestUnclockEncounter::response rsp;
    auto opened = std::make_shared<std::vector<std::shared_ptr<EncounterData>>>();
    for (const auto& e : *call.state().Get<DatingState>().encounters)
        if (e && e->chr() == req.chr()) {
            if (e->state() == 0) e->set_state(1);
            opened->push_back(e);
        }
    if (opened->empty()) {
        call.Fail(1, "no encounter of that character");
        return rsp;
    }
    PUpdateEncounterData::request push;
    push.set_data(opened);
    call.Push<PUpdateEncounterData>(push);
    rsp.set_result(0);
    rsp.set_data(opened);
    return rsp;
}

void KeepPlayedDate(LocalServerCall& call, const PFinishSPDialogs::request& report) {
    // The same dialogue played before the date's time keeps nothing.
    for (const auto& [date, row] : Booked(call.state().Get<DatingState>(), -1, call.now())) {
        if (row.dialogue != report.id()) continue;
        date->set_event_type(kPlayedType);
        date->set_event_state(kPlayedState);
        date->set_event_time(call.now());
        PushDates(call, std::make_shared<std::vector<std::shared_ptr<DateEventData>>>(1, date));
        ReportDeed(call, Deed::DateKept, static_cast<int>(date->chr()));
        return;
    }
}

void BookProposedDate(LocalServerCall& call, const PFinishDialogs::request& report) {
    // The chat names tomorrow; a character who has a date booked already keeps that one alone.
    DatingState& dating = call.state().Get<DatingState>();
    for (const auto& [event, row] : dating.dateRows) {
        if (row.chat == 0 || row.chat != report.id() || row.hours.empty()) continue;
        if (HasBookedDate(dating, row.chr)) return;
        const std::int64_t time = ServerCalendar::StartOfDay(call.today() + 1) + std::int64_t{row.hours.front()} * 3600;
        auto booked = AddBookedDate(dating, row.chr, event, time);
        PushDates(call, std::make_shared<std::vector<std::shared_ptr<DateEventData>>>(1, booked));
        return;
    }
}

void NewDay(LocalServerCall& call, int) {
    auto changed = std::make_shared<std::vector<std::shared_ptr<CharacterData>>>();
    if (const auto& list = call.state().player->characters())
        for (const auto& c : *list)
            if (c && c->today_gift_times() != 0) {
                c->set_today_gift_times(0);
                auto part = std::make_shared<CharacterData>();
                part->set_id(c->id());
                part->set_today_gift_times(0);
                changed->push_back(part);
            }
    if (changed->empty()) return;
    auto data = std::make_shared<PlayerData>();
    data->set_characters(changed);
    PushPlayerChange(call, data);
}

std::optional<MapDate> NextDate(LocalServerState& state) { return FirstOf(state.Get<DatingState>(), -1); }

std::optional<MapDate> DateAt(LocalServerState& state, int place, std::int64_t now) {
    return place == -1 ? std::nullopt : FirstOf(state.Get<DatingState>(), place, now);
}

}  // namespace Norvane::DatingRules

NORVANE_SERVER_MODULE(Dating, setup) {
    using namespace SprotoType;
    using namespace Norvane::DatingRules;
    Load(setup, setup.state().Get<DatingState>());
    setup.Keep<DatingState>([](Norvane::KeptFields& kept, DatingState& s) {
        kept("events", s.events)("actived", s.actived)("encounters", s.encounters)("alarm", s.alarm)("start_guide", s.startGuide)(
            "rings", s.rings);
    });
    auto& dates = setup.state().Get<Norvane::MapDates>();
    dates.next = &NextDate;
    dates.at = &DateAt;
    setup.state().Get<Norvane::DialogueReports>().finished.Listen(&KeepPlayedDate);
    setup.state().Get<Norvane::ChatReports>().finished.Listen(&BookProposedDate);
    setup.EveryDay(&NewDay);

    setup.Handle<PGetDateEvents>(&GetDateEvents);
    setup.Handle<PCanDate>(&CanDate);
    setup.Handle<PGetActivedDateEvent>(&GetActivedDateEvent);
    setup.Handle<PDateEvent>(&BookDate);
    setup.Handle<PCancelDateEvent>(&CancelDate);
    setup.Handle<PChrRefuseDating>(&RefuseDating);
    setup.Handle<PGetEncounterData>(&GetEncounters);
    setup.Handle<PFinishEncounterSPDialog>(&FinishEncounterChapter);
    setup.Handle<PStartEncounter>(&StartEncounter);
    setup.Handle<PSendGift>(&SendGift);
    setup.Handle<PGetClockRings>(&GetClockRings);
    setup.Handle<PSetClockRings>(&SetClockRings);
    setup.Handle<PTestChangeDateEventTime>(&TestChangeDateTime);
    setup.Handle<PTestChangeDateEventId>(&TestChangeDateEvent);
    setup.Handle<PTestUnclockEncounter>(&TestOpenEncounter);
}
