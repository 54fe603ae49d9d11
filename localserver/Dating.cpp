// The local server's side of dating: the date events of each character, the special dates the
// server has activated, and the booking of a date, which it keeps as a booked record and pushes.
//
// Data: Dating/date_events.json (the DateEventData of every character at the start),
//       Dating/actived.json (the DateEventActived every permission and activation answer carries).
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DateEventActived.h"
#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/PCanDate.h"
#include "protocol/SprotoType/PDateEvent.h"
#include "protocol/SprotoType/PGetActivedDateEvent.h"
#include "protocol/SprotoType/PGetDateEvents.h"
#include "protocol/SprotoType/PUpdateDateEventData.h"

#include <algorithm>

namespace {

constexpr int kBookedType = 4;
constexpr int kBookedState = 1;

struct DatingState {
    sproto::RecordList<SprotoType::DateEventData> events;
    sproto::RecordList<SprotoType::DateEventActived> actived;
};

}  // namespace

NORVANE_SERVER_MODULE(Dating, setup) {
    using namespace SprotoType;
    DatingState& state = setup.state().Get<DatingState>();
    state.events = setup.LoadList<DateEventData>("Dating/date_events.json");
    state.actived = setup.LoadList<DateEventActived>("Dating/actived.json");

    setup.Handle<PGetDateEvents>([](const PGetDateEvents::request& req, Norvane::LocalServerCall& call) {
        PGetDateEvents::response rsp;
        rsp.set_result(0);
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
    setup.Handle<PDateEvent>([](const PDateEvent::request& req, Norvane::LocalServerCall& call) {
        PDateEvent::response rsp;
        if (req.chr() < 1 || req.chr() > 4) {
            call.Fail(1, "no such character");
            return rsp;
        }
        auto& events = *call.state().Get<DatingState>().events;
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
        changed.set_data(std::make_shared<std::vector<std::shared_ptr<DateEventData>>>(1, booked));
        call.Push<PUpdateDateEventData>(changed);
        return rsp;
    });
}
