#pragma once
// The events' tasks as the local server counts them (the seven days' tasks, the spring
// festival's counting tasks, the secrets event's key tasks, the character funds' levels). The module that does a deed counts it
// once it is done, in one call, and the module that changes a value a task waits for reports
// the value reached; the modules that run events with tasks listen for the kinds their tasks ask
// for, move their tasks' progress, complete the tasks that reach their targets and push the
// changed task records as their screens expect them:
//
//   Norvane::CountEventTask(call, Norvane::EventTaskKind::Gift, req.chr());         // one more gift
//   Norvane::ReachEventTask(call, Norvane::EventTaskKind::Resonance, chr, c->rp());  // the points now
//
//   // the listener of an event module (at its setup):
//   setup.state().Get<Norvane::EventTaskCounters>().counted.push_back(
//       [](Norvane::LocalServerCall& call, Norvane::EventTaskKind kind, int chr, int count) { ... });
//
// Which kind a task asks for is a column of its row of the client's table that the client does
// not read (SevenDaysTask `valueType`, ActivityNewyearTask `requestStats`, ActivitySecretsTask
// `taskType`), its target the number its screen shows.
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include <functional>
#include <vector>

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
    using Listener = std::function<void(LocalServerCall&, EventTaskKind, int chr, int amount)>;
    std::vector<Listener> counted;  // amount: the number of deeds
    std::vector<Listener> reached;  // amount: the value now reached
};

// `count` deeds of that kind done with the character (0: with nobody in particular).
inline void CountEventTask(LocalServerCall& call, EventTaskKind kind, int chr = 0, int count = 1) {
    if (count < 1) return;
    const auto listeners = call.state().Get<EventTaskCounters>().counted;
    for (const auto& listener : listeners)
        if (listener) listener(call, kind, chr, count);
}

// The character now has `value` of what that kind measures (its relationship points).
inline void ReachEventTask(LocalServerCall& call, EventTaskKind kind, int chr, int value) {
    const auto listeners = call.state().Get<EventTaskCounters>().reached;
    for (const auto& listener : listeners)
        if (listener) listener(call, kind, chr, value);
}

// The kind a table cell names (its number); 0 when it names none.
inline int EventTaskKindOf(int cell) { return cell >= 1 && cell <= static_cast<int>(EventTaskKind::Resonance) ? cell : 0; }

}  // namespace Norvane
