/*
 * Keeps two stores of CommonProxy::redPoints in step: modules, the id lists from the server, and
 * cleared, the ids waiting to be reported. The login reply and the pushes write the stores through
 * InventoryRules, and the CheckRedPoint overloads read them. A click moves ids from a list to its
 * queue with ClearOneRedPoint, and CheckDelaySendRedPoint then sends the queues. The class holds
 * no state of its own, so the overloads without a proxy look the service up on each call.
 */
#include "player/ServerRedPoints.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonLoginFetches.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/Log.h"
#include "net/CommonPushes.h"
#include "net/NetSender.h"
#include "protocol/InventoryRules.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "protocol/SprotoType/PGetRedPoints.h"
#include "protocol/SprotoType/PUpdateRedPointData.h"
#include "protocol/SprotoType/RedPointData.h"

#include <algorithm>

namespace Norvane {
namespace {

int Number(RedPointModuleType module) { return static_cast<int>(module); }

// An unknown module and a null list both come back as null, so the checks treat them alike. The
// pointer refers into the proxy and must not outlive the list.
const std::vector<std::int32_t>* ServerList(const CommonProxy& proxy, RedPointModuleType module) {
    auto it = proxy.redPoints.modules.find(Number(module));
    if (it == proxy.redPoints.modules.end() || !it->second) return nullptr;
    return it->second.get();
}

}  // namespace

CommonProxy* ServerRedPoints::Common() { return ProxyManager::GetProxy<CommonProxy>(); }

void ServerRedPoints::Install() {
    Ports::ProvideEntry<FetchAllRedPoints>("player", [](const FetchAllRedPoints& f) { RequestGetAllRedPoint(f.proxy); });
    Ports::ProvideEntry<SendDelayedRedPoints>("player",
                                              [](const SendDelayedRedPoints& f) { CheckDelaySendRedPoint(f.proxy); });
    BindCommonPush<Protocol::PUpdateRedPointData>(&OnRedPointDataUpdate);
}

void ServerRedPoints::RequestGetAllRedPoint(CommonProxy& /*proxy*/) {
    // The reply handler captures nothing and looks the service up again, so a reply that arrives
    // when no service is registered is dropped.
    NetSender::Send<Protocol::PGetRedPoints>(std::make_shared<SprotoType::PGetRedPoints::request>(),
                                             [](const RecordPtr& r) {
                                                 if (CommonProxy* p = Common()) OnReceiveRedPoint(*p, r);
                                             });
}

void ServerRedPoints::OnReceiveRedPoint(CommonProxy& proxy, const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetRedPoints::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    InventoryRules::ApplyRedPointReply(proxy.redPoints, rsp->data());
}

RecordPtr ServerRedPoints::OnRedPointDataUpdate(CommonProxy& proxy, const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateRedPointData::request>(push);
    if (req) InventoryRules::ApplyRedPointPush(proxy.redPoints, req->data());
    // Sent after the lists are written, so listeners already read the new state. It also goes out
    // when the record has another type and nothing was applied.
    QEventSystem::SendEvent(GameSystemEvents::OnRedpointDataUpdate);
    return nullptr;
}

bool ServerRedPoints::CheckRedPoint(const CommonProxy& proxy, RedPointModuleType module, int id) {
    const auto* list = ServerList(proxy, module);
    if (!list || std::find(list->begin(), list->end(), id) == list->end()) return false;
    auto queued = proxy.redPoints.cleared.find(Number(module));
    return queued == proxy.redPoints.cleared.end() || !queued->second.count(id);
}

// Looks at the list alone, without the queue: with list {7} and 7 also queued, this returns true
// while the check for id 7 returns false.
bool ServerRedPoints::CheckRedPoint(const CommonProxy& proxy, RedPointModuleType module) {
    const auto* list = ServerList(proxy, module);
    return list && !list->empty();
}

bool ServerRedPoints::CheckRedPoint(const CommonProxy& proxy, RedPointModuleType module,
                                    const std::function<bool(int)>& condition) {
    const auto* list = ServerList(proxy, module);
    // An empty condition has to be caught here, since calling an empty std::function throws.
    if (!list || !condition) return false;
    return std::any_of(list->begin(), list->end(), [&](std::int32_t id) { return condition(id); });
}

bool ServerRedPoints::CheckRedPoint(RedPointModuleType module, int id) {
    const CommonProxy* p = Common();
    return p && CheckRedPoint(*p, module, id);
}

bool ServerRedPoints::CheckRedPoint(RedPointModuleType module) {
    const CommonProxy* p = Common();
    return p && CheckRedPoint(*p, module);
}

bool ServerRedPoints::CheckRedPoint(RedPointModuleType module, const std::function<bool(int)>& condition) {
    const CommonProxy* p = Common();
    return p && CheckRedPoint(*p, module, condition);
}

void ServerRedPoints::ClearOneRedPoint(CommonProxy& proxy, RedPointModuleType module, int id) {
    auto it = proxy.redPoints.modules.find(Number(module));
    if (it == proxy.redPoints.modules.end() || !it->second) return;
    auto& list = *it->second;
    auto at = std::find(list.begin(), list.end(), id);
    // An id that is not held leaves before the queue is touched, so clicking the same id again
    // reports nothing new.
    if (at == list.end()) return;
    list.erase(at);
    // The lookup does not create a queue, so an id is queued only where its module already has
    // one.
    if (auto queued = proxy.redPoints.cleared.find(Number(module)); queued != proxy.redPoints.cleared.end())
        queued->second.insert(id);
}

void ServerRedPoints::CheckDelaySendRedPoint(CommonProxy& proxy) {
    for (int module = CommonProxy::FirstRedPointModule; module <= CommonProxy::LastRedPointModule; ++module) {
        auto queued = proxy.redPoints.cleared.find(module);
        if (queued == proxy.redPoints.cleared.end() || queued->second.empty()) continue;
        auto req = std::make_shared<SprotoType::PCleanRedPoints::request>();
        req->set_module(module);
        // The queue is a set, so the request carries its ids in ascending order and without
        // duplicates, whatever the order of the clicks.
        req->set_list(std::make_shared<std::vector<std::int32_t>>(queued->second.begin(), queued->second.end()));
        NetSender::Send<Protocol::PCleanRedPoints>(req, &ServerRedPoints::OnReceiveCleanRedPointResult);
        // Emptied on sending, not on the reply, so another click made meanwhile does not report
        // the same ids twice.
        queued->second.clear();
    }
}

// The reply's content is not read. Its arrival is what announces a click to the listeners, as
// clearing an id sends no event.
void ServerRedPoints::OnReceiveCleanRedPointResult(const RecordPtr& /*reply*/) {
    QEventSystem::SendEvent(GameSystemEvents::OnRedpointDataUpdate);
}

void ServerRedPoints::ClickRedPoint(CommonProxy& proxy, RedPointModuleType module, int id) {
    ClearOneRedPoint(proxy, module, id);
    // This sends the queues of all modules, so ids cleared earlier elsewhere go out with this
    // click.
    CheckDelaySendRedPoint(proxy);
}

void ServerRedPoints::ClickRedPoint(CommonProxy& proxy, RedPointModuleType module, const std::vector<int>& ids) {
    // All ids are queued before the one send, so they share a request. With 101 to 103 held, a
    // click on 101, 999 and 103 reports {101, 103}.
    for (int id : ids) ClearOneRedPoint(proxy, module, id);
    CheckDelaySendRedPoint(proxy);
}

void ServerRedPoints::ClickRedPoint(RedPointModuleType module, int id) {
    if (CommonProxy* p = Common()) ClickRedPoint(*p, module, id);
}

void ServerRedPoints::ClickRedPoint(RedPointModuleType module, const std::vector<int>& ids) {
    if (CommonProxy* p = Common()) ClickRedPoint(*p, module, ids);
}

void ServerRedPoints::DelayClickRedPoint(RedPointModuleType module, int id) {
    // The call without a proxy is made when the delay ends. Unscaled lets it run even at time
    // scale 0.
    Engine::Delay(ClickDelay, [module, id] { ClickRedPoint(module, id); }, Engine::DelayOptions().Unscaled());
}

void ServerRedPoints::DelayClickRedPoint(RedPointModuleType module, std::vector<int> ids) {
    Engine::Delay(ClickDelay, [module, ids = std::move(ids)] { ClickRedPoint(module, ids); },
                  Engine::DelayOptions().Unscaled());
}

}  // namespace Norvane
