#pragma once
// The deeds a player does that other parts of the local server count: the module where a deed
// happens reports it once it is done, in one call, and the goal board (GoalCounts.h) and the
// events' tasks (EventTasks.h) hear every deed and count it as their own kinds, each by its own
// table of deeds and kinds. The server has them listen when it starts, the goal board first.
//
//   Norvane::ReportDeed(call, Norvane::Deed::Gift, req.chr());                  // one more gift
//   Norvane::ReportDeed(call, Norvane::Deed::CardDraw, 0, req.times());          // ten draws at once
//   Norvane::ReportDeed(call, Norvane::Deed::Resonance, chr, c->rp());           // the points now
//
// A report names the character the deed was done with (0: nobody in particular) and the number
// of deeds; a deed done no times is not reported. A deed that measures a value (the resonance)
// reports the value reached instead.
#include "localserver/LocalServerCall.h"
#include "localserver/LocalServerState.h"
#include "localserver/Reports.h"

namespace Norvane {

enum class Deed {
    Chat,        // a phone chat with a character finished (the first time)
    CardRead,    // a story card of a character read to its end
    DateKept,    // a booked date with a character kept (its dialogue played)
    Gift,        // a gift given to a character
    Resonance,   // a character's relationship points reached a value
    Outfit,      // an outfit collected whole
    Battle,      // a card battle played to its end, won or lost
    CardDraw,    // a card drawn in the classic draw
    LoginDay,    // a day the player logged in or played (once a server day)
    BeastStage,  // a beast stage of the spring festival won and claimed
};

// Whether the deed's report carries the value reached rather than a number of deeds.
constexpr bool MeasuresValue(Deed deed) { return deed == Deed::Resonance; }

struct DeedReports {
    // amount: the number of deeds, or the value reached (MeasuresValue)
    Reports<Deed, int /*chr*/, int /*amount*/> done;
};

inline void ReportDeed(LocalServerCall& call, Deed deed, int chr = 0, int amount = 1) {
    if (!MeasuresValue(deed) && amount < 1) return;
    call.state().Get<DeedReports>().done.Report(call, deed, chr, amount);
}

}  // namespace Norvane
