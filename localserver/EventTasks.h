#pragma once
// The events' tasks as the local server counts them (the seven days' tasks, the spring
// festival's counting tasks, the secrets event's key tasks, the character funds' levels). The
// event tasks hear the deeds the modules report (Deeds.h) and count each as the kind the table
// below names (a deed that measures a value, the resonance, reports the value reached); the
// modules that run events with tasks listen for the kinds their tasks ask for, move their tasks'
// progress, complete the tasks that reach their targets and push the changed task records as
// their screens expect them:
//
//   // the listener of an event module (at its setup):
//   setup.state().Get<Norvane::EventTaskCounters>().counted.Listen(
//       [](Norvane::LocalServerCall& call, Norvane::EventTaskKind kind, int chr, int count) { ... });
//
// Which kind a task asks for is a column of its row of the client's table that the client does
// not read (SevenDaysTask `valueType`, ActivityNewyearTask `requestStats`, ActivitySecretsTask
// `taskType`), its target the number its screen shows.
#include "localserver/Deeds.h"
#include "localserver/LocalServerCall.h"
#include "localserver/LocalServerState.h"
#include "localserver/Reports.h"

namespace Norvane {

enum class EventTaskKind {
    Date = 1,        // a booked date kept (its dialogue played)
    ReadStory = 2,   // a story card read to its end
    Gift = 3,        // a gift given to a character
    CardDraw = 4,    // a card drawn in the classic draw (a ten-draw counts ten)
    Chat = 5,        // a chat with a character finished
    LoginDay = 6,    // a day the player logged in or played (once a server day)
    BeastStage = 7,  // a beast stage of the spring festival won and claimed
    Resonance = 8,   // a character's relationship points (a value reached, not counted)
};

struct EventTaskCounters {
    Reports<EventTaskKind, int /*chr*/, int /*amount*/> counted;  // amount: the number of deeds
    Reports<EventTaskKind, int /*chr*/, int /*amount*/> reached;  // amount: the value now reached
};

struct EventTaskKindOfDeed {
    Deed deed;
    EventTaskKind kind;
};

// The event task kind each deed counts as.
inline constexpr EventTaskKindOfDeed kEventTaskKindsOfDeeds[] = {
    {Deed::DateKept, EventTaskKind::Date},
    {Deed::CardRead, EventTaskKind::ReadStory},
    {Deed::Gift, EventTaskKind::Gift},
    {Deed::CardDraw, EventTaskKind::CardDraw},
    {Deed::Chat, EventTaskKind::Chat},
    {Deed::LoginDay, EventTaskKind::LoginDay},
    {Deed::BeastStage, EventTaskKind::BeastStage},
    {Deed::Resonance, EventTaskKind::Resonance},
};

// `count` deeds of that kind done with the character (0: with nobody in particular).
inline void CountEventTask(LocalServerCall& call, EventTaskKind kind, int chr = 0, int count = 1) {
    if (count < 1) return;
    call.state().Get<EventTaskCounters>().counted.Report(call, kind, chr, count);
}

// The character now has `value` of what that kind measures (its relationship points).
inline void ReachEventTask(LocalServerCall& call, EventTaskKind kind, int chr, int value) {
    call.state().Get<EventTaskCounters>().reached.Report(call, kind, chr, value);
}

// The event tasks' listener of the deeds (DeedReports).
inline void CountDeedForEventTasks(LocalServerCall& call, Deed deed, int chr, int amount) {
    for (const EventTaskKindOfDeed& row : kEventTaskKindsOfDeeds) {
        if (row.deed != deed) continue;
        if (MeasuresValue(deed))
            ReachEventTask(call, row.kind, chr, amount);
        else
            CountEventTask(call, row.kind, chr, amount);
    }
}

// The kind a table cell names (its number); 0 when it names none.
inline int EventTaskKindOf(int cell) { return cell >= 1 && cell <= static_cast<int>(EventTaskKind::Resonance) ? cell : 0; }

}  // namespace Norvane
