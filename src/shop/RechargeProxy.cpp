/*
 * Keeps the recharge state in plain fields that replies and pushes write and the queries read. A
 * completed login sends two requests, whose replies replace the fields they cover; after that,
 * pushes replace single records or merge them into the lists through ShopRules. A reply of the
 * wrong type or with a non-zero result changes nothing. Queries about packs and diamonds combine
 * the product row from RechargeModel with the server's record, so a missing row and a missing
 * record can give different answers.
 */
#include "shop/RechargeProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/OnEvent.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "mail/DialogItems.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/Protocol.h"
#include "protocol/ShopRules.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetFirstPurchaseReward.h"
#include "protocol/SprotoType/PGetTimeLimitPackData.h"
#include "protocol/SprotoType/PGetTopUpData.h"
#include "protocol/SprotoType/PUpdateFirstState.h"
#include "protocol/SprotoType/PUpdateTimeLimitPackData.h"
#include "protocol/SprotoType/PUpdateTopUpDiamondShopData.h"
#include "protocol/SprotoType/PUpdateTopUpGiftBagData.h"
#include "protocol/SprotoType/PUpdateTopUpLimitBagData.h"
#include "protocol/SprotoType/PUpdateTopUpMonthlyCardData.h"
#include "protocol/SprotoType/PViewTimeLimitePack.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "protocol/SprotoType/TopUpDiamondShopData.h"
#include "protocol/SprotoType/TopUpGiftBagData.h"
#include "protocol/SprotoType/TopUpLimitBagData.h"
#include "protocol/SprotoType/TopUpMonthlyCardData.h"
#include "shop/RechargeModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

// Wraps a reply handler so that the proxy is looked up when the reply arrives instead of being
// captured when the request is sent. If the proxy is no longer registered by then, the reply is
// dropped.
template <class F>
RpcRspHandler OnReply(F then) {
    return [then = std::move(then)](const RecordPtr& reply) {
        if (auto* self = ProxyManager::GetProxy<RechargeProxy>()) then(*self, reply);
    };
}

// Replaces a null list by a new empty one, so that a null field keeps meaning "not arrived" after
// a reply that lists nothing.
template <class R>
sproto::RecordList<R> ListOrEmpty(const sproto::RecordList<R>& list) {
    return list ? list : std::make_shared<std::vector<std::shared_ptr<R>>>();
}

// Linear search that returns the first match. A null list and null entries are accepted and count
// as no match.
template <class R>
std::shared_ptr<R> FindById(const sproto::RecordList<R>& list, int id) {
    if (!list) return nullptr;
    for (const auto& r : *list)
        if (r && r->id() == id) return r;
    return nullptr;
}

// The event carries no data and listeners read the proxy again, so call this only after the fields
// are written.
void Changed() { QEventSystem::SendEvent(GameSystemEvents::OnRechargeDataUpdate); }

}  // namespace

RechargeProxy::RechargeProxy() : Proxy(NAME) {}

RechargeProxy::~RechargeProxy() = default;

// The push handlers capture `this`, so each one added here needs its counterpart in OnRemove; one
// left behind would call into a proxy that may be gone.
void RechargeProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&RechargeProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    NetReceiver::AddHandler<Protocol::PUpdateFirstState>([this](const RecordPtr& p) { return OnUpdateFirstState(p); });
    NetReceiver::AddHandler<Protocol::PUpdateTopUpMonthlyCardData>(
        [this](const RecordPtr& p) { return OnUpdateMonthlyCardData(p); });
    NetReceiver::AddHandler<Protocol::PUpdateTopUpGiftBagData>([this](const RecordPtr& p) { return OnUpdateGiftBagData(p); });
    NetReceiver::AddHandler<Protocol::PUpdateTopUpDiamondShopData>(
        [this](const RecordPtr& p) { return OnUpdateDiamondShopData(p); });
    NetReceiver::AddHandler<Protocol::PUpdateTimeLimitPackData>(
        [this](const RecordPtr& p) { return OnUpdateTimeLimitPackData(p); });
    NetReceiver::AddHandler<Protocol::PUpdateTopUpLimitBagData>([this](const RecordPtr& p) { return OnUpdateLimitBagData(p); });
}

void RechargeProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdateFirstState>();
    NetReceiver::RemoveHandler<Protocol::PUpdateTopUpMonthlyCardData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateTopUpGiftBagData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateTopUpDiamondShopData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateTimeLimitPackData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateTopUpLimitBagData>();
}

// The two requests are independent: their replies write different fields and may arrive in either
// order. A further login asks again and overwrites what was held.
void RechargeProxy::OnLoginComplete(int, const EventArgs&) {
    NetSender::Send<Protocol::PGetTopUpData>(std::make_shared<SprotoType::PGetTopUpData::request>(),
                                             OnReply([](RechargeProxy& self, const RecordPtr& r) { self.OnReceiveTopUpData(r); }));
    NetSender::Send<Protocol::PGetTimeLimitPackData>(
        std::make_shared<SprotoType::PGetTimeLimitPackData::request>(),
        OnReply([](RechargeProxy& self, const RecordPtr& r) { self.OnReceiveTimeLimitPackData(r); }));
}

void RechargeProxy::OnReceiveTopUpData(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetTopUpData::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    first_state = rsp->first_state();
    // May be null, which the queries read as "no card record".
    vip = rsp->monthly_card();
    // The lists have arrived, also when the server lists nothing.
    package = ListOrEmpty(rsp->gift_bag());
    diamond = ListOrEmpty(rsp->diamond_shop());
    activity = ListOrEmpty(rsp->limit_bag());
}

void RechargeProxy::OnReceiveTimeLimitPackData(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetTimeLimitPackData::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    // Taken as it comes: a reply without a pack clears the offer held so far.
    timeLimitPackData = rsp->data();
}

int RechargeProxy::GetVipLeftTime() const { return vip ? vip->left_days() : -1; }

// A lapsed card is still a record: with 0 days left this is false while GetVipLeftTime gives 0,
// not -1.
bool RechargeProxy::IsVIP() const { return vip && vip->left_days() > 0; }

// The product row decides first: with an extraData of -1 the pack has no limit, whatever the
// records say. Callers must keep 0 (none left today) apart from -1 (nothing to count).
int RechargeProxy::GetPackageLeftTime(int id) const {
    const Recharge* row = RechargeModel::Instance().GetRechargeById(id);
    if (!row || row->extraData == -1) return -1;
    const auto record = FindById(package, id);
    return record ? record->left_times() : -1;
}

bool RechargeProxy::HasDiamondExtraReward(int id) const {
    const Recharge* row = RechargeModel::Instance().GetRechargeById(id);
    if (!row || row->extraData == -1) return false;
    const auto record = FindById(diamond, id);
    // A missing record means the bonus is unused. Only state 1 marks it as spent, so a pack with a
    // bonus offers it even before the login reply.
    return !record || record->state() != 1;
}

// Looks at the records only, not at their counts: a bag with nothing left still keeps the tab.
bool RechargeProxy::IsActivityTabAvailable() const { return activity && !activity->empty(); }

// Unlike the gift packs, a missing record gives 0 here, so an unknown bag looks the same as a
// used-up one.
int RechargeProxy::GetActivityLimitTimeToday(int id) const {
    const auto record = FindById(activity, id);
    return record ? record->left_times() : 0;
}

int RechargeProxy::GetActivityLimitTime(int id) const {
    const auto record = FindById(activity, id);
    return record ? record->total_left_times() : 0;
}

void RechargeProxy::RequestGetFirstPurchaseReward() {
    NetSender::Send<Protocol::PGetFirstPurchaseReward>(
        std::make_shared<SprotoType::PGetFirstPurchaseReward::request>(),
        OnReply([](RechargeProxy& self, const RecordPtr& r) { self.OnReceiveFirstPurchaseReward(r); }));
}

// A refused claim returns before any of the visible steps, so the panel stays open and the badge
// stays lit for another try.
void RechargeProxy::OnReceiveFirstPurchaseReward(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetFirstPurchaseReward::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    UIMgr::ClosePanel(kFirstRechargePanel);
    MessageBox::ShowReward(std::string(), std::string(), DialogItemsOf(rsp->items()));
    ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, kFirstRechargeBadge);
}

// Sent without a reply handler, as nothing here depends on the answer.
void RechargeProxy::TimeLimitPackPopup() {
    NetSender::Send<Protocol::PViewTimeLimitePack>(std::make_shared<SprotoType::PViewTimeLimitePack::request>());
}

// Posts no event, so a screen that shows the first state has to read it by itself. The null result
// means there is no record to send back.
RecordPtr RechargeProxy::OnUpdateFirstState(const RecordPtr& push) {
    if (auto p = std::dynamic_pointer_cast<SprotoType::PUpdateFirstState::request>(push)) first_state = p->first_state();
    return nullptr;
}

// Replaces the whole card record; a push without data therefore leaves the player without one.
RecordPtr RechargeProxy::OnUpdateMonthlyCardData(const RecordPtr& push) {
    if (auto p = std::dynamic_pointer_cast<SprotoType::PUpdateTopUpMonthlyCardData::request>(push)) vip = p->data();
    Changed();
    return nullptr;
}

// The merge gives a known pack its new count and appends an unknown one, but a list that has not
// arrived stays null. The event goes out in either case.
RecordPtr RechargeProxy::OnUpdateGiftBagData(const RecordPtr& push) {
    if (auto p = std::dynamic_pointer_cast<SprotoType::PUpdateTopUpGiftBagData::request>(push))
        ShopRules::PushGiftBag(package, p->data());
    Changed();
    return nullptr;
}

// Merged like the gift packs: a pack not yet listed is appended.
RecordPtr RechargeProxy::OnUpdateDiamondShopData(const RecordPtr& push) {
    if (auto p = std::dynamic_pointer_cast<SprotoType::PUpdateTopUpDiamondShopData::request>(push))
        ShopRules::PushDiamondShop(diamond, p->data());
    Changed();
    return nullptr;
}

RecordPtr RechargeProxy::OnUpdateTimeLimitPackData(const RecordPtr& push) {
    if (auto p = std::dynamic_pointer_cast<SprotoType::PUpdateTimeLimitPackData::request>(push))
        timeLimitPackData = p->data();
    Changed();
    return nullptr;
}

// As new ids are dropped, an empty list stays empty, and the event bag tab hidden, until the next
// login reply.
RecordPtr RechargeProxy::OnUpdateLimitBagData(const RecordPtr& push) {
    if (auto p = std::dynamic_pointer_cast<SprotoType::PUpdateTopUpLimitBagData::request>(push))
        ShopRules::PushLimitBag(activity, p->data());  // a new id is not added
    Changed();
    return nullptr;
}

}  // namespace Norvane
