// The local server's side of dating: the date events of each character, the special dates the
// server has activated, and the booking of a date, which it keeps as a booked record and pushes.
//
// Data: Dating/date_events.json (the DateEventData of every character at the start),
//       Dating/actived.json (the DateEventActived every permission and activation answer carries),
//       Dating/encounters.json (the EncounterData of the characters met so far).
//
// A cancel takes the character's booked dates off the calendar (state 3) and pushes them. A
// character the player is a couple with (cp_state 1 in the player record) has finished its
// encounter: its record is answered in state 3.
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DateEventActived.h"
#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/EncounterData.h"
#include "protocol/SprotoType/PCanDate.h"
#include "protocol/SprotoType/PCancelDateEvent.h"
#include "protocol/SprotoType/PChrRefuseDating.h"
#include "protocol/SprotoType/PDateEvent.h"
#include "protocol/SprotoType/PFinishEncounterSPDialog.h"
#include "protocol/SprotoType/PGetActivedDateEvent.h"
#include "protocol/SprotoType/PGetDateEvents.h"
#include "protocol/SprotoType/PGetEncounterData.h"
#include "protocol/SprotoType/PStartEncounter.h"
#include "protocol/SprotoType/PUpdateDateEventData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <algorithm>

namespace {

// Fills one DatingState from three JSON lists when the server starts, then answers every dating
// request from it. The handlers share that state and look it up through the call. Booking appends
// a record and cancelling changes records in place; both push the records they touched, so the
// push and a later PGetDateEvents tell the same story. No handler here writes the lists back to
// their files.
constexpr int kBookedType = 4;
constexpr int kBookedState = 1;
constexpr int kCancelledState = 3;
// Has the same number as kCancelledState but belongs to another field: this one goes into an
// encounter's state, the other into a date event's event_state.
constexpr int kLoversState = 3;

// The handlers dereference events and encounters without a null test, so both must hold a list,
// even an empty one, before the first request.
struct DatingState {
    sproto::RecordList<SprotoType::DateEventData> events;
    sproto::RecordList<SprotoType::DateEventActived> actived;
    sproto::RecordList<SprotoType::EncounterData> encounters;
    // Not loaded from a file: 0 at each start, 1 from the first PStartEncounter on, and nothing
    // here sets it back.
    int startGuide = 0;
};

}  // namespace

NORVANE_SERVER_MODULE(Dating, setup) {
    using namespace SprotoType;
    // Must stay a reference: the loads below fill the object kept in the server's state, which the
    // handlers fetch again by type.
    DatingState& state = setup.state().Get<DatingState>();
    state.events = setup.LoadList<DateEventData>("Dating/date_events.json");
    state.actived = setup.LoadList<DateEventActived>("Dating/actived.json");
    state.encounters = setup.LoadList<EncounterData>("Dating/encounters.json");

    setup.Handle<PGetDateEvents>([](const PGetDateEvents::request& req, Norvane::LocalServerCall& call) {
        PGetDateEvents::response rsp;
        rsp.set_result(0);
        // Collects the character's records in list order, cancelled ones included, since the state
        // is not tested. A character without events gets an empty list, not a null one.
        auto mine = std::make_shared<std::vector<std::shared_ptr<DateEventData>>>();
        for (const auto& e : *call.state().Get<DatingState>().events)
            if (e && e->chr() == req.chr()) mine->push_back(e);
        rsp.set_data(mine);
        return rsp;
    });
    setup.Handle<PCanDate>([](const PCanDate::request&, Norvane::LocalServerCall& call) {
        PCanDate::response rsp;
        rsp.set_result(0);
        rsp.set_actived(call.state().Get<DatingState>().actived);
        return rsp;
    });
    setup.Handle<PGetActivedDateEvent>([](const PGetActivedDateEvent::request&, Norvane::LocalServerCall& call) {
        PGetActivedDateEvent::response rsp;
        rsp.set_result(0);
        rsp.set_actived(call.state().Get<DatingState>().actived);
        return rsp;
    });
    setup.Handle<PCancelDateEvent>([](const PCancelDateEvent::request& req, Norvane::LocalServerCall& call) {
        PCancelDateEvent::response rsp;
        auto changed = std::make_shared<std::vector<std::shared_ptr<DateEventData>>>();
        // Of a character's events with type and state 4/1, 4/3 and 2/1, only the first is
        // cancelled. Cancelling again therefore finds nothing to change.
        for (const auto& e : *call.state().Get<DatingState>().events)
            if (e && e->chr() == req.chr() && e->event_type() == kBookedType && e->event_state() == kBookedState) {
                e->set_event_state(kCancelledState);
                changed->push_back(e);
            }
        rsp.set_result(0);
        // With nothing cancelled the answer is still result 0, but no push goes out.
        if (!changed->empty()) {
            PUpdateDateEventData::request push;
            push.set_data(changed);
            call.Push<PUpdateDateEventData>(push);
        }
        return rsp;
    });
    setup.Handle<PChrRefuseDating>([](const PChrRefuseDating::request&, Norvane::LocalServerCall&) {
        PChrRefuseDating::response rsp;
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PGetEncounterData>([](const PGetEncounterData::request&, Norvane::LocalServerCall& call) {
        PGetEncounterData::response rsp;
        const DatingState& dating = call.state().Get<DatingState>();
        auto answered = std::make_shared<std::vector<std::shared_ptr<EncounterData>>>();
        for (const auto& e : *dating.encounters) {
            if (!e) continue;
            // The couple state is set on a copy, so the stored record keeps its loaded state and
            // each answer follows the player's cp_state at that moment.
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
    });
    setup.Handle<PFinishEncounterSPDialog>([](const PFinishEncounterSPDialog::request&, Norvane::LocalServerCall&) {
        PFinishEncounterSPDialog::response rsp;
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PStartEncounter>([](const PStartEncounter::request&, Norvane::LocalServerCall& call) {
        PStartEncounter::response rsp;
        DatingState& dating = call.state().Get<DatingState>();
        dating.startGuide = 1;
        rsp.set_result(0);
        rsp.set_start_guide(dating.startGuide);
        return rsp;
    });
    setup.Handle<PDateEvent>([](const PDateEvent::request& req, Norvane::LocalServerCall& call) {
        PDateEvent::response rsp;
        // Checked before the list is touched, so a refused character leaves no record and causes
        // no push.
        if (req.chr() < 1 || req.chr() > 4) {
            call.Fail(1, "no such character");
            return rsp;
        }
        auto& events = *call.state().Get<DatingState>().events;
        // The new id is one above the highest in the list, whatever its order: ids 3, 7 and 5 give
        // 8, and an empty list gives 1. Cancelled records stay in the list, so their ids still
        // count.
        std::int64_t next = 1;
        for (const auto& e : events)
            if (e) next = std::max<std::int64_t>(next, e->id() + 1);
        auto booked = std::make_shared<DateEventData>();
        booked->set_id(next);
        booked->set_chr(req.chr());
        booked->set_event_type(kBookedType);
        booked->set_event_data_id(req.event_data_id());
        booked->set_event_time(req.event_time());
        booked->set_event_state(kBookedState);
        events.push_back(booked);
        rsp.set_result(0);
        PUpdateDateEventData::request changed;
        // A list of one element, the new record alone, not the character's whole calendar.
        changed.set_data(std::make_shared<std::vector<std::shared_ptr<DateEventData>>>(1, booked));
        call.Push<PUpdateDateEventData>(changed);
        return rsp;
    });
}
