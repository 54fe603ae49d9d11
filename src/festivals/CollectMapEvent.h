#pragma once
// The collect-map event (event 10001) kept on the grab-bag event service (GameActivityProxy):
// the event record (fragments, fish, the drawn pieces, the reward waiting on a piece, the stage)
// and the server state of the event shop's goods. The family's state lives on the service, so it
// goes with the service at a restart:
//
//   CollectMapEvent::Of(proxy).RequestDrawingMap([](const auto& data, int mapId, const auto& items) { ... });
//
// Every reply and push replaces the stored record whole; a reply or push that carries no record
// keeps the stored one and posts nothing. The fetch calls back before it posts
// OnDrawingMapDataUpdate (2022), so a screen opened from the callback hears the event; the draw,
// feeding and reward replies post first and call back after. A refused reply (non-zero result,
// already shown by the connection) changes nothing and calls nobody, except the feeding, which
// calls back (false, 0) so that its screen can lift its mask. The badge check only ever clears the
// event's server point (ActivityPoint, the record's activity_id) and does nothing before a record
// is stored. Replies that arrive after the service is gone do nothing. Main thread only.
#include "navigation/GameActivityFamily.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <functional>
#include <memory>

namespace SprotoType {
class ActivityDrawingData;
class ActivityDrawingGoodsData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

class CollectMapEvent : public GameActivityFamily<CollectMapEvent> {
public:
    static constexpr int kActivityId = 10001;
    static constexpr int kFeedOnce = 1;
    static constexpr int kFeedFiveTimes = 2;

    using Record = std::shared_ptr<SprotoType::ActivityDrawingData>;
    using Items = sproto::RecordList<SprotoType::ItemData>;
    using Goods = sproto::RecordList<SprotoType::ActivityDrawingGoodsData>;
    using ItemsCallback = std::function<void(const Items& items)>;

    // Binds the login fetch and the push into the service's seams. Idempotent.
    static void Install();

    // PGetActivityDrawingData: stores the record, calls back with it, then posts 2022.
    void RequestCollectMapData(std::function<void(const Record& data)> callback = {});
    // The stored record; none before the first reply or push.
    const Record& GetDrawingMapData() const { return drawingMapData_; }
    // PActivityDrawMap: stores, posts, calls back with the record, the piece drawn and its
    // reward, then checks the badge.
    void RequestDrawingMap(std::function<void(const Record& data, int mapId, const Items& items)> callback);
    // PActivityLottery with kFeedOnce or kFeedFiveTimes: stores, posts, calls back (true, the
    // piece now holding a reward), checks the badge; a refused reply calls back (false, 0).
    void RequestFeedCat(int type, std::function<void(bool ok, int lotteryMapId)> callback);
    // PGetActivityLotteryReward: collects the reward waiting on the map.
    void RequestGetMapReward(ItemsCallback callback);
    // PGetActivityDrawingFinalReward.
    void RequestGetFinalReward(ItemsCallback callback);
    // PGetActivityShopData: stores the goods states and calls back with them; posts nothing.
    void RequestCMShopData(std::function<void(const Goods& goods)> callback);
    // The first stored goods state of that goods id; none before the shop was fetched.
    std::shared_ptr<SprotoType::ActivityDrawingGoodsData> GetDrawingMapShopData(int goodsId) const;
    const Goods& GetDrawingShopData() const { return drawingShopData_; }
    // PBuyActivityDrawingGoods with goods_id and num: the reply's goods states replace the
    // stored ones, its items show as toasts, then the callback, then 2022.
    void RequestBuyDrawingShopGoods(int goodsId, int count, std::function<void()> callback);
    // The push PUpdateActivityDrawingData (20050): stores, posts 2022, checks the badge.
    RecordPtr OnUpdateActivityDrawingData(const RecordPtr& push);
    // Clears the event's server point when no draw, waiting reward or final reward is left.
    void CheckDrawingMapRedPoint();

private:
    // Stores a carried record; false (nothing stored, nothing to post) when it carries none.
    bool Store(const Record& data);

    Record drawingMapData_;
    Goods drawingShopData_;
};

}  // namespace Norvane
