/*
 * Sends the collect map's requests, keeps the latest record and goods list, and informs screens
 * through callbacks and the update event. Each request passes NetSender a Continue handler that
 * turns the reply into its typed response, deals with failure, then stores, posts and calls back
 * in the order that request needs. Login, the server push and the event list come in through the
 * hooks bound in Install. Replies and pushes with a record share Store, while the goods list is
 * replaced directly by the shop replies.
 */
#include "festivals/CollectMapEvent.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/util/CallbackRunner.h"
#include "engine/Log.h"
#include "events/FetchCollectMap.h"
#include "navigation/GameActivityProxy.h"
#include "net/NetSender.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/ActivityRules.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ActivityDrawingGoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivityDrawMap.h"
#include "protocol/SprotoType/PActivityLottery.h"
#include "protocol/SprotoType/PBuyActivityDrawingGoods.h"
#include "protocol/SprotoType/PGetActivityDrawingData.h"
#include "protocol/SprotoType/PGetActivityDrawingFinalReward.h"
#include "protocol/SprotoType/PGetActivityLotteryReward.h"
#include "protocol/SprotoType/PGetActivityShopData.h"
#include "protocol/SprotoType/PUpdateActivityDrawingData.h"
#include "ui/widgets/RewardItem.h"
#include "ui/widgets/UGUIHelper.h"

#include <exception>
#include <vector>

namespace Norvane {
namespace {

using namespace SprotoType;

// Callbacks run through this runner under the name of their request. The login fetch passes none,
// so the runner is handed an empty function there.
constexpr CallbackRunner Call{"GameActivityProxy"};

void Post() { QEventSystem::SendEvent(GameSystemEvents::OnDrawingMapDataUpdate); }

// Copies protocol items into the type the reward toasts take. A null list gives an empty result
// and null entries are skipped, so the caller needs no more than an empty check.
std::vector<RewardItem> ToRewardItems(const CollectMapEvent::Items& items) {
    std::vector<RewardItem> out;
    if (!items) return out;
    for (const auto& item : *items) {
        if (!item) continue;
        RewardItem r;
        r.item_uid = item->item_uid();
        r.item_id = static_cast<int>(item->item_id());
        r.count = item->count();
        r.got_time = item->got_time();
        r.decompose = static_cast<int>(item->decompose());
        out.push_back(r);
    }
    return out;
}

}  // namespace

void CollectMapEvent::Install() {
    LoginFetch<FetchCollectMapData>("festivals", [](CollectMapEvent& f) { f.RequestCollectMapData(); });
    BindPush<Protocol::PUpdateActivityDrawingData>(&CollectMapEvent::OnUpdateActivityDrawingData);
    // The event list asks for the record before it opens the map.
    Ports::ProvideEntry<FetchCollectMap>("festivals", [](const FetchCollectMap& a) {
        // The family is looked up when the request comes in, not captured at binding, because the
        // service can be replaced at a restart. With no current family the request ends without a
        // callback.
        CollectMapEvent* family = Current();
        if (!family) return;
        // The reply arrives after this handler has returned, so the function is copied out of `a`,
        // which is held by reference. It may be empty, hence the check before the call.
        family->RequestCollectMapData([fetched = a.fetched](const Record& data) {
            if (fetched) fetched(data);
        });
    });
}

// Swaps the shared pointer instead of editing the record, so whoever kept the earlier record goes
// on seeing its old values and has to fetch the new one after the event.
bool CollectMapEvent::Store(const Record& data) {
    if (!data) return false;
    drawingMapData_ = data;
    return true;
}

void CollectMapEvent::RequestCollectMapData(std::function<void(const Record&)> callback) {
    NetSender::Send<PGetActivityDrawingData>(
        std::make_shared<PGetActivityDrawingData::request>(),
        Continue([callback = std::move(callback)](CollectMapEvent& self, const RecordPtr& reply) {
            auto rsp = SucceededReply<PGetActivityDrawingData::response>(reply);
            if (!rsp) return;
            // The result is kept in a flag because the callback runs between storing and posting.
            // The callback gets the held record, which is null if this reply carried none and
            // nothing was stored before.
            const bool stored = self.Store(rsp->data());
            Call("RequestCollectMapData", callback, self.drawingMapData_);
            if (stored) Post();
        }));
}

void CollectMapEvent::RequestDrawingMap(std::function<void(const Record&, int, const Items&)> callback) {
    NetSender::Send<PActivityDrawMap>(
        std::make_shared<PActivityDrawMap::request>(),
        Continue([callback = std::move(callback)](CollectMapEvent& self, const RecordPtr& reply) {
            auto rsp = SucceededReply<PActivityDrawMap::response>(reply);
            if (!rsp) return;
            if (self.Store(rsp->data())) Post();
            // The piece comes from the reply itself, so it is reported even when no record came
            // along: a reply with map_id 7 and no data gives the callback the earlier record and
            // 7.
            Call("RequestDrawingMap", callback, self.drawingMapData_, static_cast<int>(rsp->map_id()), rsp->items());
            self.CheckDrawingMapRedPoint();
        }));
}

void CollectMapEvent::RequestFeedCat(int type, std::function<void(bool, int)> callback) {
    auto req = std::make_shared<PActivityLottery::request>();
    req->set_lottery_type(type);
    NetSender::Send<PActivityLottery>(req, Continue([callback = std::move(callback)](CollectMapEvent& self, const RecordPtr& reply) {
        auto rsp = SucceededReply<PActivityLottery::response>(reply);
        if (!rsp) {
            Call("RequestFeedCat", callback, false, 0);
            return;
        }
        if (self.Store(rsp->data())) Post();
        // The marked piece is read from the held record, after Store. If the reply carries no
        // record and the held one has lottery_map_id 4, the callback gets (true, 4); 0 here means
        // that no record is held or no piece is marked.
        const int marked = self.drawingMapData_ ? static_cast<int>(self.drawingMapData_->lottery_map_id()) : 0;
        Call("RequestFeedCat", callback, true, marked);
        self.CheckDrawingMapRedPoint();
    }));
}

void CollectMapEvent::RequestGetMapReward(ItemsCallback callback) {
    NetSender::Send<PGetActivityLotteryReward>(
        std::make_shared<PGetActivityLotteryReward::request>(),
        Continue([callback = std::move(callback)](CollectMapEvent& self, const RecordPtr& reply) {
            auto rsp = SucceededReply<PGetActivityLotteryReward::response>(reply);
            if (!rsp) return;
            if (self.Store(rsp->data())) Post();
            // The items are passed on as they came, possibly a null list. Unlike a purchase, this
            // shows no toast, so presenting the reward is up to the callback.
            Call("RequestGetMapReward", callback, rsp->items());
            self.CheckDrawingMapRedPoint();
        }));
}

// Takes the same steps as RequestGetMapReward with another protocol, so keep the order of the two
// in line.
void CollectMapEvent::RequestGetFinalReward(ItemsCallback callback) {
    NetSender::Send<PGetActivityDrawingFinalReward>(
        std::make_shared<PGetActivityDrawingFinalReward::request>(),
        Continue([callback = std::move(callback)](CollectMapEvent& self, const RecordPtr& reply) {
            auto rsp = SucceededReply<PGetActivityDrawingFinalReward::response>(reply);
            if (!rsp) return;
            if (self.Store(rsp->data())) Post();
            Call("RequestGetFinalReward", callback, rsp->items());
            self.CheckDrawingMapRedPoint();
        }));
}

void CollectMapEvent::RequestCMShopData(std::function<void(const Goods&)> callback) {
    NetSender::Send<PGetActivityShopData>(
        std::make_shared<PGetActivityShopData::request>(),
        Continue([callback = std::move(callback)](CollectMapEvent& self, const RecordPtr& reply) {
            auto rsp = SucceededReply<PGetActivityShopData::response>(reply);
            if (!rsp) return;
            // A reply without a list keeps the earlier one, and the callback then gets those older
            // states, or null if the shop was never fetched.
            if (rsp->data()) self.drawingShopData_ = rsp->data();
            Call("RequestCMShopData", callback, self.drawingShopData_);
        }));
}

// The returned pointer shares ownership, so it stays valid after the list is replaced, but it then
// shows the state from before. Look the goods up again after a purchase.
std::shared_ptr<ActivityDrawingGoodsData> CollectMapEvent::GetDrawingMapShopData(int goodsId) const {
    if (!drawingShopData_) return nullptr;
    for (const auto& goods : *drawingShopData_)
        if (goods && goods->goods_id() == goodsId) return goods;
    return nullptr;
}

void CollectMapEvent::RequestBuyDrawingShopGoods(int goodsId, int count, std::function<void()> callback) {
    auto req = std::make_shared<PBuyActivityDrawingGoods::request>();
    req->set_goods_id(goodsId);
    req->set_num(count);
    NetSender::Send<PBuyActivityDrawingGoods>(
        req, Continue([callback = std::move(callback)](CollectMapEvent& self, const RecordPtr& reply) {
            auto rsp = SucceededReply<PBuyActivityDrawingGoods::response>(reply);
            if (!rsp) return;
            // Remembered for the end of the handler, since toasts and callback come before the
            // event. A successful reply without goods states still shows its items and calls back,
            // but sends no event.
            const bool stored = rsp->data() != nullptr;
            if (stored) self.drawingShopData_ = rsp->data();
            const auto items = ToRewardItems(rsp->items());
            if (!items.empty()) UGUIHelper::ShowRewardTips(items);
            Call("RequestBuyDrawingShopGoods", callback);
            if (!stored) return;
            Engine::Log::Info("QEventSystem.SendEvent(GameSystemEvents.OnDrawingMapDataUpdate);");
            Post();
        }));
}

// The cast gives null for a missing push or one of another type, and the short circuit then leaves
// the stored record untouched.
RecordPtr CollectMapEvent::OnUpdateActivityDrawingData(const RecordPtr& push) {
    auto record = std::dynamic_pointer_cast<PUpdateActivityDrawingData::request>(push);
    if (!record || !Store(record->data())) return nullptr;
    Post();
    CheckDrawingMapRedPoint();
    return nullptr;
}

// Judges the record held at the moment of the call, so callers run it after Store. When a reply
// carried no record, the earlier one is judged again.
void CollectMapEvent::CheckDrawingMapRedPoint() {
    if (!drawingMapData_ || ActivityRules::DrawingBadgeStays(*drawingMapData_)) return;
    ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, static_cast<int>(drawingMapData_->activity_id()));
}

}  // namespace Norvane
