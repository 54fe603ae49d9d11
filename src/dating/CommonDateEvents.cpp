/*
 * Keeps the date-event records per character in the proxy's chrDateEvents and the activated dates
 * in its _ActivedEvents. A fetch replaces one character's list whole, while a push merges record
 * by record and then announces the change. The questions read what was stored last and send
 * nothing. The overloads without a proxy look up the registered one and forward to those that take
 * it.
 */
#include "dating/CommonDateEvents.h"

#include "core/services/CommonLoginFetches.h"
#include "dating/tables/DateEventModel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "net/CommonPushes.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/DateEventActived.h"
#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/PCanDate.h"
#include "protocol/SprotoType/PCancelDateEvent.h"
#include "protocol/SprotoType/PChrRefuseDating.h"
#include "protocol/SprotoType/PDateEvent.h"
#include "protocol/SprotoType/PGetActivedDateEvent.h"
#include "protocol/SprotoType/PGetDateEvents.h"
#include "protocol/SprotoType/PUpdateDateEventData.h"
#include "ui/dialogs/MessageTips.h"

#include <algorithm>

namespace Norvane {

namespace {

// Copies the pointers into a new vector, so the records themselves stay shared with the reply; a
// missing list becomes an empty one.
template <class List>
CommonDateEvents::ActivedList CopyOf(const List& list) {
    return list ? CommonDateEvents::ActivedList(list->begin(), list->end()) : CommonDateEvents::ActivedList{};
}

// Stands in for a missing list in the lookups that return a reference, so it has to outlive each
// call.
const CommonDateEvents::DateEventList kNone;

}  // namespace

CommonProxy* CommonDateEvents::Common() { return ProxyManager::GetProxy<CommonProxy>(); }

void CommonDateEvents::Install() {
    Ports::ProvideEntry<FetchCharacterDateEvents>("dating",
                                                [](const FetchCharacterDateEvents& f) { RequestDateEvent(f.proxy, f.chrId); });
    BindCommonPush<Protocol::PUpdateDateEventData>(&OnUpdateDateEventData);
}

// ---- requests ----

void CommonDateEvents::RequestDateEvent(CommonProxy& /*proxy*/, int chrId, std::function<void()> callback) {
    auto req = std::make_shared<SprotoType::PGetDateEvents::request>();
    req->set_chr(chrId);
    // The reply arrives after this function has returned, so the id and the callback are captured
    // by value and the proxy is looked up again instead of being kept by reference.
    NetSender::Send<Protocol::PGetDateEvents>(req, [chrId, callback = std::move(callback)](const RecordPtr& reply) {
        auto rsp = SucceededReply<SprotoType::PGetDateEvents::response>(reply);
        CommonProxy* p = Common();
        // On failure the stored list stays as it was and the callback does not run, so a caller
        // must not wait for it as a sign that the request has ended.
        if (!rsp || !p) return;
        p->chrDateEvents[chrId] = rsp->data() ? DateEventList(rsp->data()->begin(), rsp->data()->end()) : DateEventList{};
        if (callback) callback();
    });
}

void CommonDateEvents::RequestDateEvent(int chrId, std::function<void()> callback) {
    if (CommonProxy* p = Common()) RequestDateEvent(*p, chrId, std::move(callback));
}

void CommonDateEvents::RequestCanDate(int chrId, std::int64_t event_time,
                                      std::function<void(const ActivedList&)> callback) {
    auto req = std::make_shared<SprotoType::PCanDate::request>();
    req->set_chr(chrId);
    req->set_event_time(event_time);
    NetSender::Send<Protocol::PCanDate>(req, [callback = std::move(callback)](const RecordPtr& reply) {
        auto rsp = SucceededReply<SprotoType::PCanDate::response>(reply);
        // A refusal is silent here: the callback hears of success only, with an empty list if the
        // reply carried none.
        if (rsp && callback) callback(CopyOf(rsp->actived()));
    });
}

void CommonDateEvents::RequestDate(int chrId, int eventDataId, std::int64_t time, std::function<void()> callback) {
    auto req = std::make_shared<SprotoType::PDateEvent::request>();
    req->set_chr(chrId);
    req->set_event_data_id(eventDataId);
    req->set_event_time(time);
    // The reply is not looked at, so the callback says that the request is over, not that the date
    // was booked.
    NetSender::Send<Protocol::PDateEvent>(req, [callback = std::move(callback)](const RecordPtr&) {
        if (callback) callback();
    });
}

void CommonDateEvents::RequestCancelDate(int chrId) {
    auto req = std::make_shared<SprotoType::PCancelDateEvent::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PCancelDateEvent>(req, [](const RecordPtr& reply) {
        if (SucceededReply<SprotoType::PCancelDateEvent::response>(reply)) MessageTips::Show(kCancelledToast);
    });
}

void CommonDateEvents::RequestActivedEvents(int chrId, std::function<void()> callback) {
    auto req = std::make_shared<SprotoType::PGetActivedDateEvent::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PGetActivedDateEvent>(req, [callback = std::move(callback)](const RecordPtr& reply) {
        auto rsp = SucceededReply<SprotoType::PGetActivedDateEvent::response>(reply);
        CommonProxy* p = Common();
        if (!rsp || !p) return;
        // There is one activated list for all characters: a fetch for character 2 discards what
        // the fetch for character 1 stored.
        p->_ActivedEvents = CopyOf(rsp->actived());
        if (callback) callback();
    });
}

void CommonDateEvents::RequestRefusedDate(int chrId, std::function<void()> callback) {
    auto req = std::make_shared<SprotoType::PChrRefuseDating::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PChrRefuseDating>(req, [callback = std::move(callback)](const RecordPtr&) {
        if (callback) callback();
    });
}

// ---- the push ----

RecordPtr CommonDateEvents::OnUpdateDateEventData(CommonProxy& proxy, const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateDateEventData::request>(push);
    if (req && req->data()) {
        for (const auto& record : *req->data()) {
            if (!record) continue;
            // The record's own chr picks the list, so one push can touch several characters;
            // operator[] starts an empty list where there was none.
            DateEventList& list = proxy.chrDateEvents[record->chr()];
            // A match keeps its place in the list. With the ids 0, 5 stored, a push of 0, 5, 7
            // gives 0, 5, 0, 7: the 5 is swapped in place, the second 0 is appended. Records
            // appended earlier in the same push are searched too.
            auto same = std::find_if(list.begin(), list.end(), [&](const auto& stored) {
                return stored && stored->id() != 0 && stored->id() == record->id();
            });
            if (same != list.end()) *same = record;
            else list.push_back(record);
        }
    }
    // Sent after the loop, so listeners read the fully merged lists. It also goes out when the
    // push held no records.
    QEventSystem::SendEvent(GameSystemEvents::OnDateEventUpdate);
    return nullptr;
}

// ---- questions ----

const CommonDateEvents::DateEventList& CommonDateEvents::GetDateEventByChrId(const CommonProxy& proxy, int chrId) {
    // Uses find because operator[] would insert an empty list for an unknown id, which a const
    // proxy does not allow.
    auto it = proxy.chrDateEvents.find(chrId);
    return it == proxy.chrDateEvents.end() ? kNone : it->second;
}

const CommonDateEvents::DateEventList& CommonDateEvents::GetDateEventByChrId(int chrId) {
    const CommonProxy* p = Common();
    return p ? GetDateEventByChrId(*p, chrId) : kNone;
}

CommonDateEvents::DateEventList CommonDateEvents::GetDateByDay(const CommonProxy& proxy, int chrId, int year, int month,
                                                               int day) {
    DateEventList out;
    const auto midnight = DateTime::FromCivil(year, month, day);
    // A date for which FromCivil gives no value has no records.
    if (!midnight) return out;
    const std::int64_t daytime = TimeManager::ConvertDateTimeInt(*midnight);
    for (const auto& record : GetDateEventByChrId(proxy, chrId)) {
        if (!record) continue;
        const std::int64_t t = record->event_time();
        const int state = record->event_state();
        // The start is excluded and the end included. With daytime 1799078400, a record at exactly
        // that second belongs to the day before, and those from 1799078401 to 1799164800 belong to
        // this day.
        if (t > daytime && t - daytime <= kSecondsPerDay && state != kHiddenState1 && state != kHiddenState2)
            out.push_back(record);
    }
    return out;
}

CommonDateEvents::DateEventList CommonDateEvents::GetDateByDay(int chrId, int year, int month, int day) {
    const CommonProxy* p = Common();
    return p ? GetDateByDay(*p, chrId, year, month, day) : DateEventList{};
}

bool CommonDateEvents::CheckLoverVideoState(const CommonProxy& proxy, int chrId, int spdId) {
    auto it = proxy.chrDateEvents.find(chrId);
    if (it == proxy.chrDateEvents.end()) return false;
    // Several date events can share one dialogue, so a played record of one of these rows is
    // enough. The link is the record's event_data_id, not its own id.
    const std::vector<DateEvent> rows = DateEventModel::Instance().GetDateEvents(chrId, spdId);
    for (const auto& record : it->second) {
        if (!record || record->event_state() != kPlayedState) continue;
        for (const DateEvent& row : rows)
            if (record->event_data_id() == row.id) return true;
    }
    return false;
}

bool CommonDateEvents::CheckLoverVideoState(int chrId, int spdId) {
    const CommonProxy* p = Common();
    return p && CheckLoverVideoState(*p, chrId, spdId);
}

bool CommonDateEvents::CheckActivedDateEvents(const CommonProxy& proxy, int dateEventId) {
    // Answers from the last fetch, whichever character that was for; null entries are skipped.
    return std::any_of(proxy._ActivedEvents.begin(), proxy._ActivedEvents.end(),
                       [dateEventId](const auto& a) { return a && a->id() == dateEventId; });
}

bool CommonDateEvents::CheckActivedDateEvents(int dateEventId) {
    const CommonProxy* p = Common();
    return p && CheckActivedDateEvents(*p, dateEventId);
}

}  // namespace Norvane
