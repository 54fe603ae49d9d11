/*
 * Sends the donut shop's requests and keeps the one shop record that the screen reads. Each
 * request wraps its reply handler in Continue and passes the reply through Accepted before it acts
 * on it. Two paths write _DIYData: an accepted fetch replaces it, and a push merges into it. The
 * other replies just run callbacks, so a caller that needs the new state has to wait for the push
 * and its event.
 */
#include "rooms/DIYHouse.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/util/CallbackRunner.h"
#include "engine/Log.h"
#include "navigation/GameActivityProxy.h"
#include "net/NetSender.h"
#include "protocol/ListRules.h"
#include "protocol/SprotoType/DIYData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PDIYCheckPrompt.h"
#include "protocol/SprotoType/PDIYEndClick.h"
#include "protocol/SprotoType/PDIYStartClick.h"
#include "protocol/SprotoType/PGetDIYData.h"
#include "protocol/SprotoType/PUpdateDIYData.h"

#include <exception>

namespace Norvane {
namespace {

using namespace SprotoType;

constexpr CallbackRunner Call{"GameActivityProxy"};

// Tests both the type and the result of a reply. A null reply or one of another type is logged as
// -1 and refused, so after true the callers can use a static cast to the same response type.
template <class P>
bool Accepted(const char* what, const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<typename P::response>(reply);
    if (rsp && rsp->result() == 0) return true;
    Engine::Log::Error("{} : {}", what, rsp ? rsp->result() : -1);
    return false;
}

}  // namespace

// The fetch is tied to login and the push to its handler, so the record can be filled and kept
// current without the shop being open.
void DIYHouse::Install() {
    LoginFetch<FetchDIYData>("rooms", [](DIYHouse& f) { f.RequestDIYData(); });
    BindPush<Protocol::PUpdateDIYData>(&DIYHouse::OnUpdateDIYData);
}

void DIYHouse::RequestDIYData(std::function<void()> callback) {
    NetSender::Send<PGetDIYData>(std::make_shared<PGetDIYData::request>(),
                                 Continue([callback = std::move(callback)](DIYHouse& self, const RecordPtr& reply) {
                                     if (!Accepted<PGetDIYData>("RequestDIYData", reply)) return;
                                     auto rsp = std::static_pointer_cast<PGetDIYData::response>(reply);
                                     // Stored before the callback runs, so a caller that opens the
                                     // shop there already reads the new record.
                                     self._DIYData = rsp->data();
                                     Call("RequestDIYData", callback);
                                 }));
}

void DIYHouse::RequestStartMake(int id, std::function<void()> callback) {
    auto req = std::make_shared<PDIYStartClick::request>();
    req->set_id(id);
    NetSender::Send<PDIYStartClick>(req, Continue([callback = std::move(callback)](DIYHouse&, const RecordPtr& reply) {
                                        if (Accepted<PDIYStartClick>("RequestStartMake", reply))
                                            Call("RequestStartMake", callback);
                                    }));
}

void DIYHouse::RequestShowTips(int id, std::function<void()> callback) {
    auto req = std::make_shared<PDIYCheckPrompt::request>();
    req->set_id(id);
    NetSender::Send<PDIYCheckPrompt>(req, Continue([callback = std::move(callback)](DIYHouse&, const RecordPtr& reply) {
                                         if (Accepted<PDIYCheckPrompt>("RequestShowTips", reply))
                                             Call("RequestShowTips", callback);
                                     }));
}

// A reply that reaches this handler leads to one of the two callbacks, not both: refusal returns
// before the items are read.
void DIYHouse::RequestFinishMake(int id, int result, std::function<void(const Items&)> callback,
                                 std::function<void()> failcallback) {
    auto req = std::make_shared<PDIYEndClick::request>();
    req->set_result_value(result);
    req->set_id(id);
    NetSender::Send<PDIYEndClick>(
        req, Continue([callback = std::move(callback), failcallback = std::move(failcallback)](DIYHouse&,
                                                                                               const RecordPtr& reply) {
            if (!Accepted<PDIYEndClick>("RequestFinishMake", reply)) {
                Call("RequestFinishMake", failcallback);
                return;
            }
            auto rsp = std::static_pointer_cast<PDIYEndClick::response>(reply);
            // A reply without items becomes an empty list, so the callback can go through it
            // without a null check.
            Items items = rsp->items() ? rsp->items() : std::make_shared<std::vector<std::shared_ptr<ItemData>>>();
            Call("RequestFinishMake", callback, items);
        }));
}

RecordPtr DIYHouse::OnUpdateDIYData(const RecordPtr& push) {
    auto p = std::dynamic_pointer_cast<PUpdateDIYData::request>(push);
    // The order of the tests matters: a push without data skips the merge and the warning, and the
    // warning is logged when there was data but no held record to merge into.
    if (p && p->data() && !ListRules::MergeIfStored(_DIYData, *p->data()))
        Engine::Log::Warn("GameActivityProxy: a DIY push before the first fetch is dropped");
    // Sent after the merge, so listeners read the updated record. It is also sent when nothing was
    // merged, so the event alone does not prove a change or even a held record.
    QEventSystem::SendEvent(GameSystemEvents::OnDIYDataUpdate);
    return nullptr;
}

}  // namespace Norvane
