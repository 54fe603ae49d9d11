/*
 * Holds the event's one record and carries its requests to the server. A request method fills a
 * message, sends it through NetSender and wraps its reply handler in Continue, which hands the
 * service back to the handler; SucceededReply then tells an accepted reply from a refused one, and
 * Call runs the matching callback. The record changes through Store alone, reached from the fetch
 * and from the push. The other requests hand on reward items or the bare fact of success, so their
 * effect on the record shows only once a push brings it. Install ties the fetch to the login and
 * to the main screen, and the push to its handler.
 */
#include "festivals/secrets/SecretsEvent.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/util/CallbackRunner.h"
#include "engine/Log.h"
#include "mainscreen/MainScreenPorts.h"
#include "navigation/GameActivityProxy.h"
#include "net/NetSender.h"
#include "protocol/ActivityRules.h"
#include "protocol/SprotoType/ActivitySecrets.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCollectSecrets.h"
#include "protocol/SprotoType/PGetActivitySecretsData.h"
#include "protocol/SprotoType/PGetCollectTaskReward.h"
#include "protocol/SprotoType/PGetDayTaskResult.h"
#include "protocol/SprotoType/PGetLongJMTaskReward.h"
#include "protocol/SprotoType/PGetSecretsJMReward.h"
#include "protocol/SprotoType/PGetSecretsSiteData.h"
#include "protocol/SprotoType/PJMSecrets.h"
#include "protocol/SprotoType/PShareOnce.h"
#include "protocol/SprotoType/PUpdateActivitySecretsData.h"

#include <exception>

namespace Norvane {
namespace {

using namespace SprotoType;

// Runs the callbacks given to the requests, each under the name of its request. An empty callback
// can reach it, since the login fetch passes none.
constexpr CallbackRunner Call{"GameActivityProxy"};

}  // namespace

void SecretsEvent::Install() {
    LoginFetch<FetchSecretsData>("festivals", [](SecretsEvent& f) { f.RequestActivityOfSecrets(); });
    BindPush<Protocol::PUpdateActivitySecretsData>(&SecretsEvent::OnUpdateActivitySecretsData);
    // The main screen's entry fetches the record before it opens the hub.
    Ports::ProvideEntry<FetchSecrets>("festivals", [](const FetchSecrets& a) {
        SecretsEvent* family = Current();
        // Without a live service the request is dropped and `fetched` never runs, so a caller
        // waiting to open the hub does not go on.
        if (!family) return;
        // The reply comes after this handler has returned, so `fetched` is copied out of the
        // argument, which is held here only by reference.
        family->RequestActivityOfSecrets([fetched = a.fetched] {
            if (fetched) fetched();
        });
    });
}

// Sorts before it assigns, so a reader of _ActivitySecrets does not meet an unsorted list: 1009,
// 1001, 1005 is kept as 1001, 1005, 1009. The sort works on the message's own record, which is
// then shared, not copied. The pointer is swapped, so whoever still holds the previous record goes
// on reading the old data. Returns false for a null record and leaves the held one alone.
bool SecretsEvent::Store(const Record& data) {
    if (!data) return false;
    ActivityRules::SortSecrets(*data);
    _ActivitySecrets = data;
    return true;
}

void SecretsEvent::RequestActivityOfSecrets(Callback callback) {
    NetSender::Send<PGetActivitySecretsData>(
        std::make_shared<PGetActivitySecretsData::request>(),
        Continue([callback = std::move(callback)](SecretsEvent& self, const RecordPtr& reply) {
            auto rsp = SucceededReply<PGetActivitySecretsData::response>(reply);
            if (!rsp) return;
            // Comes before the callback so that the callback reads the new record. The result is
            // not looked at: an accepted reply without a record still calls back, with the earlier
            // record in place.
            self.Store(rsp->data());
            Call("RequestActivityOfSecrets", callback);
        }));
}

// The type travels in the status field. An answered request runs exactly one of the two callbacks,
// and nothing is read from the reply beyond its success, so the chosen location has to be taken
// from the record.
void SecretsEvent::RequestGetSecretPos(int type, Callback callback, Callback refused) {
    auto req = std::make_shared<PGetSecretsSiteData::request>();
    req->set_status(type);
    NetSender::Send<PGetSecretsSiteData>(
        req, Continue([callback = std::move(callback), refused = std::move(refused)](SecretsEvent&, const RecordPtr& reply) {
            if (SucceededReply<PGetSecretsSiteData::response>(reply)) Call("RequestGetSecretPos", callback);
            else Call("RequestGetSecretPos", refused);
        }));
}

namespace {

// A request of one id answered with reward items.
template <class P>
void SendItemsRequest(int id, RpcRspHandler handler) {
    // P needs a nested request with set_id, which the four claim messages using this have in
    // common. Their response types differ, so each caller brings its own handler.
    auto req = std::make_shared<typename P::request>();
    req->set_id(id);
    NetSender::Send<P>(req, std::move(handler));
}

}  // namespace

// The items go to the callback just as the reply holds them; the list may be null, so test it
// before reading its size.
void SecretsEvent::RequestGetSecretTask(int taskId, ItemsCallback callback) {
    SendItemsRequest<PGetDayTaskResult>(taskId, Continue([callback = std::move(callback)](SecretsEvent&, const RecordPtr& reply) {
        auto rsp = SucceededReply<PGetDayTaskResult::response>(reply);
        if (rsp) Call("RequestGetSecretTask", callback, rsp->items());
    }));
}

void SecretsEvent::RequestGetIncom(Callback callback, Callback refused) {
    NetSender::Send<PCollectSecrets>(
        std::make_shared<PCollectSecrets::request>(),
        Continue([callback = std::move(callback), refused = std::move(refused)](SecretsEvent&, const RecordPtr& reply) {
            if (SucceededReply<PCollectSecrets::response>(reply)) Call("RequestGetIncom", callback);
            else Call("RequestGetIncom", refused);
        }));
}

// Success is all that is reported. Neither the location nor the keys held are changed here, so the
// callback must not take the record as already updated.
void SecretsEvent::RequestJMSecret(int secretId, Callback callback) {
    auto req = std::make_shared<PJMSecrets::request>();
    req->set_id(secretId);
    NetSender::Send<PJMSecrets>(req, Continue([callback = std::move(callback)](SecretsEvent&, const RecordPtr& reply) {
        if (SucceededReply<PJMSecrets::response>(reply)) Call("RequestJMSecret", callback);
    }));
}

void SecretsEvent::RequestGetSJReward(int taskId, ItemsCallback callback) {
    SendItemsRequest<PGetCollectTaskReward>(taskId, Continue([callback = std::move(callback)](SecretsEvent&, const RecordPtr& reply) {
        auto rsp = SucceededReply<PGetCollectTaskReward::response>(reply);
        if (rsp) Call("RequestGetSJReward", callback, rsp->items());
    }));
}

// Differs from RequestGetSJReward in its message type, which decides the kind of milestone the id
// is looked up for; the two cannot stand in for each other.
void SecretsEvent::RequestGetJMReward(int taskId, ItemsCallback callback) {
    SendItemsRequest<PGetSecretsJMReward>(taskId, Continue([callback = std::move(callback)](SecretsEvent&, const RecordPtr& reply) {
        auto rsp = SucceededReply<PGetSecretsJMReward::response>(reply);
        if (rsp) Call("RequestGetJMReward", callback, rsp->items());
    }));
}

void SecretsEvent::RequestGetJMLongTaskRerward(int taskId, ItemsCallback callback) {
    SendItemsRequest<PGetLongJMTaskReward>(taskId, Continue([callback = std::move(callback)](SecretsEvent&, const RecordPtr& reply) {
        auto rsp = SucceededReply<PGetLongJMTaskReward::response>(reply);
        if (rsp) Call("RequestGetJMLongTaskRerward", callback, rsp->items());
    }));
}

// The message names its field share_id, so it cannot go through SendItemsRequest, which sets id.
void SecretsEvent::RequestShareGame(int shareId, Callback callback) {
    auto req = std::make_shared<PShareOnce::request>();
    req->set_share_id(shareId);
    NetSender::Send<PShareOnce>(req, Continue([callback = std::move(callback)](SecretsEvent&, const RecordPtr& reply) {
        if (SucceededReply<PShareOnce::response>(reply)) Call("RequestShareGame", callback);
    }));
}

// Passes a null pointer before the first record arrives; the rule answers -1 for that as well as
// for an unknown id.
int SecretsEvent::GetTaskState(int taskId) const { return ActivityRules::SecretsTaskState(_ActivitySecrets.get(), taskId); }

RecordPtr SecretsEvent::OnUpdateActivitySecretsData(const RecordPtr& push) {
    // The cast gives null for a null push or one of another type, which the next line drops
    // together with a push that has no record.
    auto record = std::dynamic_pointer_cast<PUpdateActivitySecretsData::request>(push);
    if (!record || !Store(record->data())) return nullptr;
    // Must follow Store: listeners read the record back from the service during this event.
    QEventSystem::SendEvent(GameSystemEvents::OnActivitySecretsDataUpdate);
    return nullptr;
}

}  // namespace Norvane
