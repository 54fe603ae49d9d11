#pragma once
// The dating module's rules (localserver/modules/Dating.cpp): its state and one named function per
// request it answers, per listener and per turn of the day, so that a test reaches each rule by
// name (`LocalServerCall call(server, state, -1, Tag)` inside `WithState`, or AskDirectly).
#include "localserver/modules/MapDates.h"
#include "localserver/ItemEntries.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DateEventActived.h"
#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/EncounterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCanDate.h"
#include "protocol/SprotoType/PCancelDateEvent.h"
#include "protocol/SprotoType/PChrRefuseDating.h"
#include "protocol/SprotoType/PDateEvent.h"
#include "protocol/SprotoType/PFinishDialogs.h"
#include "protocol/SprotoType/PFinishEncounterSPDialog.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PGetActivedDateEvent.h"
#include "protocol/SprotoType/PGetClockRings.h"
#include "protocol/SprotoType/PGetDateEvents.h"
#include "protocol/SprotoType/PGetEncounterData.h"
#include "protocol/SprotoType/PSendGift.h"
#include "protocol/SprotoType/PSetClockRings.h"
#include "protocol/SprotoType/PStartEncounter.h"
#include "protocol/SprotoType/PTestChangeDateEventId.h"
#include "protocol/SprotoType/PTestChangeDateEventTime.h"
#include "protocol/SprotoType/PTestUnclockEncounter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Norvane::DatingRules {

// The error code of a second booking of one character.
constexpr int kAlreadyBooked = 2201;
// The error code of the scene after the chapters played without its item.
constexpr int kNoSceneItem = 41;

// A chapter's row of the client's Encounter table.
struct ChapterRule {
    int dialogue = 0;
    int next = 0;
    int type = 0;
    int item = 0;
};

// What the client's DateEvent table says of a date event: its dialogue, its place, its character,
// the pushed chat that proposes it (0: none) and its hours.
struct DateRow {
    int dialogue = 0;
    int place = -1;
    int chr = 0;
    int chat = 0;
    std::vector<int> hours;
};

// A ring of the client's ClockRing table: its character and whether it is a lover's ring.
struct RingRow {
    int id = 0;
    int chr = 0;
    bool loveMode = false;
};

struct DatingState {
    sproto::RecordList<SprotoType::DateEventData> events;
    sproto::RecordList<SprotoType::DateEventActived> actived;
    sproto::RecordList<SprotoType::EncounterData> encounters;
    std::map<int, ChapterRule> chapters;  // by chapter id
    std::map<int, DateRow> dateRows;      // by date event id
    std::vector<RingRow> ringRows;        // the ClockRing table, in its order
    ItemList giftRewards;
    std::vector<int> rings;  // the unlocked alarm rings
    std::shared_ptr<SprotoType::PSetClockRings::request> alarm;  // the last alarm reported
    int startGuide = 0;
};

// The requests.
SprotoType::PGetDateEvents::response GetDateEvents(const SprotoType::PGetDateEvents::request& req, LocalServerCall& call);
// Refused (kAlreadyBooked) while the character has a booked date not yet played.
SprotoType::PCanDate::response CanDate(const SprotoType::PCanDate::request& req, LocalServerCall& call);
SprotoType::PGetActivedDateEvent::response GetActivedDateEvent(const SprotoType::PGetActivedDateEvent::request& req,
                                                               LocalServerCall& call);
// Books a date of characters 1 to 4; refused as CanDate refuses.
SprotoType::PDateEvent::response BookDate(const SprotoType::PDateEvent::request& req, LocalServerCall& call);
// Takes the character's booked date off the calendar (state 3).
SprotoType::PCancelDateEvent::response CancelDate(const SprotoType::PCancelDateEvent::request& req, LocalServerCall& call);
SprotoType::PChrRefuseDating::response RefuseDating(const SprotoType::PChrRefuseDating::request& req, LocalServerCall& call);
// The encounters, a couple's in state 3.
SprotoType::PGetEncounterData::response GetEncounters(const SprotoType::PGetEncounterData::request& req, LocalServerCall& call);
// The first open chapter of the dialogue completes and opens the next; the scene after the
// chapters needs its item (kNoSceneItem); the result scene forms the couple.
SprotoType::PFinishEncounterSPDialog::response FinishEncounterChapter(const SprotoType::PFinishEncounterSPDialog::request& req,
                                                                      LocalServerCall& call);
SprotoType::PStartEncounter::response StartEncounter(const SprotoType::PStartEncounter::request& req, LocalServerCall& call);
// Takes one of the gift from the bag and pays the gift rewards.
SprotoType::PSendGift::response SendGift(const SprotoType::PSendGift::request& req, LocalServerCall& call);
SprotoType::PGetClockRings::response GetClockRings(const SprotoType::PGetClockRings::request& req, LocalServerCall& call);
SprotoType::PSetClockRings::response SetClockRings(const SprotoType::PSetClockRings::request& req, LocalServerCall& call);
// The testers' requests.
SprotoType::PTestChangeDateEventTime::response TestChangeDateTime(const SprotoType::PTestChangeDateEventTime::request& req,
                                                                   LocalServerCall& call);
SprotoType::PTestChangeDateEventId::response TestChangeDateEvent(const SprotoType::PTestChangeDateEventId::request& req,
                                                                 LocalServerCall& call);
SprotoType::PTestUnclockEncounter::response TestOpenEncounter(const SprotoType::PTestUnclockEncounter::request& req,
                                                              LocalServerCall& call);

// What the module does on other modules' reports and with the days.
// A booked date whose time has come is kept once its dialogue is reported finished.
void KeepPlayedDate(LocalServerCall& call, const SprotoType::PFinishSPDialogs::request& report);
// A pushed chat that proposes a date books it for the next day at the date's first hour.
void BookProposedDate(LocalServerCall& call, const SprotoType::PFinishDialogs::request& report);
// The gifts of the day start again (today_gift_times 0, pushed).
void NewDay(LocalServerCall& call, int days);

// The map's dates (MapDates.h): the earliest booked date, and the one due at a place.
std::optional<MapDate> NextDate(LocalServerState& state);
std::optional<MapDate> DateAt(LocalServerState& state, int place, std::int64_t now);

}  // namespace Norvane::DatingRules
