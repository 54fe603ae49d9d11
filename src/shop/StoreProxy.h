#pragma once
// The in-game store's data service: the server's store record (the offers of the five pages,
// the mystery page's refresh state, the express parcel), fetched when the login completes and
// merged from two pushes, the buy and refresh requests, and the store's two badges.
//
//   PUpdateShopData (20017): each present field of the pushed record replaces the held one (a
//     list whole); a pushed mystery list sets the preference "BlackStore_Refresh" to 1; then
//     OnShopDataUpdate (2031) is posted with the pushed record.
//   PUpdateGoodsData (20016): each offer replaces the offer of the same idx in the list of its
//     Goods row's page, or is appended; then OnGoodsDataUpdate (2032) with the pushed list.
// A push that arrives before the first fetch, and an offer whose id has no Goods row, change
// nothing (logged); the events are posted all the same.
//
// The held record is shared with the store screen, which sorts its lists in place. Main thread.
#include "core/services/Proxy.h"
#include "core/events/EventArgs.h"
#include "net/RpcHandlers.h"

#include <memory>

namespace SprotoType {
class ShopData;
}

namespace Norvane {

class StoreProxy : public Proxy {
public:
    static constexpr const char* NAME = "StoreProxy";
    static constexpr const char* kRefreshPreference = "BlackStore_Refresh";
    static constexpr int kMysteryBadge = 120001;  // the server mark of the mystery page
    static constexpr int kParcelBadge = 50008;    // the express parcel has arrived

    StoreProxy();
    ~StoreProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    bool GetRedPoint(const BadgeQuestion& question) override;

    // The held record; null before the first successful fetch.
    const std::shared_ptr<SprotoType::ShopData>& GetShopData() const { return shopData_; }

    // PBuyGoods: the offer's idx, its page (typeMain) and the quantity. The server follows with
    // the pushes; the reply goes to the callback only.
    void RequestBuyGoods(int idx, int shop_type, int num, RpcRspHandler callback);
    // PRefreshShop: a manual refresh of the mystery page.
    void RequestRefreshShop(RpcRspHandler callback);
    // PGetShopData: result 0 replaces the held record; the reply then goes to the callback.
    void RequestGetShopData(RpcRspHandler callback);

    // ---- reply and push handlers ----
    void OnReceiveShopData(const RecordPtr& reply);
    RecordPtr OnUpdateShopData(const RecordPtr& push);
    RecordPtr OnUpdateGoodsData(const RecordPtr& push);

private:
    void OnLoginComplete(int key, const EventArgs& args);

    std::shared_ptr<SprotoType::ShopData> shopData_;
};

}  // namespace Norvane
