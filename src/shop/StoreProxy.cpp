/*
 * Keeps the one store record that the rest of the shop reads, and keeps it current. The end of the
 * login triggers the fetch, whose reply swaps in a whole new record; later pushes are merged into
 * that same object, so whoever shares it sees the change without asking again. Each push handler
 * posts its event after the merge, so listeners can read the updated record. Buy and refresh
 * requests leave the record untouched.
 */
#include "shop/StoreProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/OnEvent.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/Protocol.h"
#include "protocol/ShopRules.h"
#include "protocol/SprotoType/GoodsData.h"
#include "protocol/SprotoType/PBuyGoods.h"
#include "protocol/SprotoType/PGetShopData.h"
#include "protocol/SprotoType/PRefreshShop.h"
#include "protocol/SprotoType/PUpdateGoodsData.h"
#include "protocol/SprotoType/PUpdateShopData.h"
#include "protocol/SprotoType/ShopData.h"
#include "shop/GoodsModel.h"

namespace Norvane {

StoreProxy::StoreProxy() : Proxy(NAME) {}

StoreProxy::~StoreProxy() = default;

void StoreProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&StoreProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    // The handlers capture this, so they must not outlive the proxy; OnRemove takes both out
    // again.
    NetReceiver::AddHandler<Protocol::PUpdateShopData>([this](const RecordPtr& p) { return OnUpdateShopData(p); });
    NetReceiver::AddHandler<Protocol::PUpdateGoodsData>([this](const RecordPtr& p) { return OnUpdateGoodsData(p); });
}

void StoreProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdateShopData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateGoodsData>();
}

// The mystery badge comes from the server's red points and works without a record. The parcel
// badge needs the record and stays off until the first fetch. An id that is neither gives false.
bool StoreProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    if (id == kMysteryBadge) return ServerRedPoints::CheckRedPoint(RedPointModuleType::MysteryShop, 0);
    if (id == kParcelBadge) return shopData_ && shopData_->express_state() == 1;
    return false;
}

void StoreProxy::OnLoginComplete(int, const EventArgs&) { RequestGetShopData({}); }

void StoreProxy::RequestBuyGoods(int idx, int shop_type, int num, RpcRspHandler callback) {
    auto request = std::make_shared<SprotoType::PBuyGoods::request>();
    request->set_idx(idx);
    request->set_shop_type(shop_type);
    request->set_num(num);
    NetSender::Send<Protocol::PBuyGoods>(request, std::move(callback));
}

void StoreProxy::RequestRefreshShop(RpcRspHandler callback) {
    NetSender::Send<Protocol::PRefreshShop>(std::make_shared<SprotoType::PRefreshShop::request>(), std::move(callback));
}

// The proxy is looked up when the reply arrives instead of being captured, so a reply that comes
// after its removal finds none and is not stored.
void StoreProxy::RequestGetShopData(RpcRspHandler callback) {
    NetSender::Send<Protocol::PGetShopData>(std::make_shared<SprotoType::PGetShopData::request>(),
                                            [callback = std::move(callback)](const RecordPtr& reply) {
                                                if (auto* self = ProxyManager::GetProxy<StoreProxy>()) self->OnReceiveShopData(reply);
                                                // Runs after the record is stored, so the callback
                                                // can read the new one. It runs for a failed reply
                                                // too and has to check the result itself.
                                                if (callback) callback(reply);
                                            });
}

// A reply of another type, with a non-zero result or without data leaves the held record as it
// was. A good one replaces the pointer, so a holder of the earlier record must fetch it again
// through GetShopData.
void StoreProxy::OnReceiveShopData(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetShopData::response>(reply);
    if (!rsp || rsp->result() != 0 || !rsp->data()) return;
    shopData_ = rsp->data();
}

RecordPtr StoreProxy::OnUpdateShopData(const RecordPtr& push) {
    auto p = std::dynamic_pointer_cast<SprotoType::PUpdateShopData::request>(push);
    std::shared_ptr<SprotoType::ShopData> pushed = p ? p->data() : nullptr;
    // Stands ahead of the checks below, so the preference is set even when the push is then
    // dropped for want of a held record.
    if (pushed && pushed->HasRandom()) Engine::Preferences::SetInt(kRefreshPreference, 1);
    if (!pushed) {
        Engine::Log::Warn("[ StoreProxy:]a store push without a record");
    } else if (!shopData_) {
        Engine::Log::Warn("[ StoreProxy:]a store push before the store was fetched is dropped");
    } else {
        pushed->UpdateData(shopData_.get());
    }
    // After a push without a record the event carries a null pointer, so listeners have to check
    // it.
    QEventSystem::SendEvent(GameSystemEvents::OnShopDataUpdate, {std::any(pushed)});
    return nullptr;
}

RecordPtr StoreProxy::OnUpdateGoodsData(const RecordPtr& push) {
    auto p = std::dynamic_pointer_cast<SprotoType::PUpdateGoodsData::request>(push);
    sproto::RecordList<SprotoType::GoodsData> goods = p ? p->data() : nullptr;
    if (goods && !shopData_) {
        Engine::Log::Warn("[ StoreProxy:]a goods push before the store was fetched is dropped");
    } else if (goods) {
        // PushGoods learns each offer's page from this function. For an id without a row it
        // returns 0, which is no page, and the offer is dropped while the others in the push are
        // still merged.
        ShopRules::PushGoods(shopData_.get(), goods, [](int goodsId) {
            const Goods* row = GoodsModel::Instance().GetGoodsById(goodsId);
            if (!row) Engine::Log::Warn("[ StoreProxy:]pushed goods {0} has no row and is dropped", goodsId);
            return row ? row->typeMain : 0;
        });
    }
    QEventSystem::SendEvent(GameSystemEvents::OnGoodsDataUpdate, {std::any(goods)});
    return nullptr;
}

}  // namespace Norvane
