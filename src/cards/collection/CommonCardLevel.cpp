/*
 * Sends the card requests, all by the same steps: check that CommonProxy is registered, fill a
 * fresh request, and move the caller's handler into NetSender::Send. The proxy acts only as a
 * gate, since its pointer is tested and then not used. When the gate is shut the function returns
 * without calling the handler, so a caller must not wait for a reply to release its state.
 */
#include "cards/collection/CommonCardLevel.h"

#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCardLevelUp.h"
#include "protocol/SprotoType/PCardLevelUpOne.h"
#include "protocol/SprotoType/PCardUpgrade.h"
#include "protocol/SprotoType/PGetCardReward.h"

namespace Norvane {
namespace {

// The request name serves only the log line.
bool HaveCommon(const char* request) {
    if (CommonCardLevel::Common()) return true;
    Engine::Log::Warn("CommonProxy is not registered; {} is not sent", request);
    return false;
}

}  // namespace

CommonProxy* CommonCardLevel::Common() { return ProxyManager::GetProxy<CommonProxy>(); }

// Ids and count go out as given; no range is checked here.
void CommonCardLevel::RequestCardLevelUp(int id, int item_id, int count, RpcRspHandler callback) {
    if (!HaveCommon("PCardLevelUp")) return;
    auto req = std::make_shared<SprotoType::PCardLevelUp::request>();
    req->set_id(id);
    req->set_count(count);
    req->set_item_id(item_id);
    NetSender::Send<Protocol::PCardLevelUp>(req, std::move(callback));
}

void CommonCardLevel::RequestCardUpgrade(int id, RpcRspHandler callback) {
    if (!HaveCommon("PCardUpgrade")) return;
    auto req = std::make_shared<SprotoType::PCardUpgrade::request>();
    req->set_id(id);
    NetSender::Send<Protocol::PCardUpgrade>(req, std::move(callback));
}

void CommonCardLevel::RequestGetCardReward(int id, int reward_type, RpcRspHandler callback) {
    if (!HaveCommon("PGetCardReward")) return;
    auto req = std::make_shared<SprotoType::PGetCardReward::request>();
    req->set_id(id);
    req->set_reward_type(reward_type);
    NetSender::Send<Protocol::PGetCardReward>(req, std::move(callback));
}

// Each entry is copied into a new ItemData, so the request shares no object with the caller's list
// and carries no other field of it.
void CommonCardLevel::RequestCardLevelUpOne(int id, const std::vector<std::shared_ptr<SprotoType::ItemData>>& data,
                                            RpcRspHandler callback) {
    if (!HaveCommon("PCardLevelUpOne")) return;
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
    for (const auto& entry : data) {
        // Null entries are dropped: {501 x3, null, 502 x1} sends two entries.
        if (!entry) continue;
        auto sent = std::make_shared<SprotoType::ItemData>();
        sent->set_item_id(entry->item_id());
        sent->set_count(entry->count());
        list->push_back(std::move(sent));
    }
    auto req = std::make_shared<SprotoType::PCardLevelUpOne::request>();
    req->set_id(id);
    // A list that ends up empty is still sent.
    req->set_data(list);
    NetSender::Send<Protocol::PCardLevelUpOne>(req, std::move(callback));
}

}  // namespace Norvane
