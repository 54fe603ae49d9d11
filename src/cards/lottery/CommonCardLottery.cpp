/*
 * Sends the timed lottery's requests and keeps the server's record in the shared CommonProxy.
 * Install hooks the family into the ports and the push, so it has to run before other code asks
 * for the record or the pool through them. Two paths write the record, the fetch reply and the
 * push; the other requests leave it alone and just report to their callbacks. Replies pass through
 * SucceededReply first, and a null result from it ends the handling, save for the history request,
 * which then reports the failure.
 */
#include "cards/lottery/CommonCardLottery.h"

#include "cards/lottery/CardLotteryRewardModel.h"

#include "articles/LotteryCards.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonLoginFetches.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "net/CommonPushes.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/CardLotteryHistoryData.h"
#include "protocol/SprotoType/PAccCardLottery.h"
#include "protocol/SprotoType/PBuyCardLotteryItem.h"
#include "protocol/SprotoType/PCanCardLottery.h"
#include "protocol/SprotoType/PCardLotteryReward.h"
#include "protocol/SprotoType/PEnterCardLottery.h"
#include "protocol/SprotoType/PGetCardLotteryHistory.h"
#include "protocol/SprotoType/PRefreshCardLotteryTag.h"
#include "protocol/SprotoType/PStartCardLottery.h"
#include "protocol/SprotoType/PUpdateCardLotteryData.h"
#include "ui/widgets/FetchCardLottery.h"

namespace Norvane {
namespace {

// Can be null, so the record's getter and the fetch reply both test it before use.
CommonProxy* Common() { return ProxyManager::GetProxy<CommonProxy>(); }

// Sends a request without fields whose successful reply only calls back.
template <class S>
void SendThenDone(std::shared_ptr<typename S::request> req, CommonCardLottery::Done callback) {
    // The callback is moved into the reply handler, which outlives this call. The reply is cast to
    // the response type of S, so the request and its reply type can't be mixed up at the call
    // site.
    NetSender::Send(S::Tag, std::move(req), [callback = std::move(callback)](const RecordPtr& reply) {
        if (SucceededReply<typename S::response>(reply) && callback) callback();
    });
}

// The story cards' "every lottery card owned" test reads the pool.
class Pool final : public LotteryCards {
public:
    // Built anew from the table on each call, in row order; a card listed in two rows appears
    // twice.
    std::vector<int> CardIds() override {
        std::vector<int> ids;
        for (const CardLotteryReward& row : CardLotteryRewardModel::Instance().Rows()) ids.push_back(row.cardID);
        return ids;
    }
};

}  // namespace

void CommonCardLottery::Install() {
    // The login fetch passes no callback: it just fills the record.
    Ports::ProvideEntry<FetchCardLotteryData>("cards", [](const FetchCardLotteryData&) { RequestCardLotteryData(); });
    BindCommonPush<Protocol::PUpdateCardLotteryData>(&OnUpdateCardLotteryData);
    // The three entries into the lottery scene fetch the record first and go on only on success.
    Ports::ProvideEntry<FetchCardLottery>("cards", [](const FetchCardLottery& a) { RequestCardLotteryData(a.fetched); });
    Ports::Provide<LotteryCards>("cards", std::make_shared<Pool>());
}

// Also null when the proxy itself does not exist, so callers have one case to test. The pointer is
// shared: a later push swaps the stored record and leaves one already handed out as it was.
std::shared_ptr<SprotoType::CardLotteryData> CommonCardLottery::GetCardLotteryData() {
    CommonProxy* p = Common();
    return p ? p->_CardLotteryData : nullptr;
}

void CommonCardLottery::RequestCardLotteryData(Done callback) {
    NetSender::Send<Protocol::PCanCardLottery>(
        std::make_shared<SprotoType::PCanCardLottery::request>(), [callback = std::move(callback)](const RecordPtr& reply) {
            auto rsp = SucceededReply<SprotoType::PCanCardLottery::response>(reply);
            // The proxy is looked up when the reply arrives, not when the request is sent, because
            // it may have gone in between.
            CommonProxy* p = Common();
            if (!rsp || !p) return;
            // A successful reply without a record keeps the old one and skips the callback, so a
            // caller that goes on to the scene can count on a record being there.
            if (!rsp->data()) {
                Engine::Log::Warn("CommonProxy: the lottery reply holds no record");
                return;
            }
            // Stored before the callback runs, so the callback can already read the new record
            // through GetCardLotteryData.
            p->_CardLotteryData = rsp->data();
            if (callback) callback();
        });
}

// The callback tells that the server accepted the dig, not that the stored record has changed;
// code that needs the new state has to wait for OnCardLotteryUpdate.
void CommonCardLottery::RequestSelectCard(int use_item, int is_up, Done callback) {
    auto req = std::make_shared<SprotoType::PEnterCardLottery::request>();
    req->set_use_item(use_item);
    req->set_is_up(is_up);
    SendThenDone<SprotoType::PEnterCardLottery>(std::move(req), std::move(callback));
}

void CommonCardLottery::RequestRefreshCardTag(TagsDone callback) {
    NetSender::Send<Protocol::PRefreshCardLotteryTag>(
        std::make_shared<SprotoType::PRefreshCardLotteryTag::request>(),
        [callback = std::move(callback)](const RecordPtr& reply) {
            auto rsp = SucceededReply<SprotoType::PRefreshCardLotteryTag::response>(reply);
            if (!rsp || !callback) return;
            // Copied from the protocol's 32-bit list into plain ints. A reply without a list still
            // calls back, with an empty vector, so the receiver must not assume six entries.
            std::vector<int> tags;
            if (rsp->tags()) tags.assign(rsp->tags()->begin(), rsp->tags()->end());
            callback(tags);
        });
}

void CommonCardLottery::RequestStartCardLottery(const std::vector<int>& tags, int is_special, int is_event, int duration,
                                                Done callback) {
    auto req = std::make_shared<SprotoType::PStartCardLottery::request>();
    // Copied into a list owned by the request, since the caller's vector may be gone before
    // sending is done. The order is kept.
    req->set_tags(std::make_shared<std::vector<std::int32_t>>(tags.begin(), tags.end()));
    req->set_is_special(is_special);
    req->set_lottery_time(duration);
    req->set_is_event(is_event);
    SendThenDone<SprotoType::PStartCardLottery>(std::move(req), std::move(callback));
}

void CommonCardLottery::RequestSpeedUpLottery(Done callback) {
    SendThenDone<SprotoType::PAccCardLottery>(std::make_shared<SprotoType::PAccCardLottery::request>(), std::move(callback));
}

// Hands over the untyped reply after checking that it is a successful PCardLotteryReward response,
// so the receiver may cast it to that type.
void CommonCardLottery::RequestGetLotteryReward(RewardDone callback) {
    NetSender::Send<Protocol::PCardLotteryReward>(std::make_shared<SprotoType::PCardLotteryReward::request>(),
                                                  [callback = std::move(callback)](const RecordPtr& reply) {
                                                      if (SucceededReply<SprotoType::PCardLotteryReward::response>(reply) &&
                                                          callback)
                                                          callback(reply);
                                                  });
}

void CommonCardLottery::RequestBuyLotteryItem(int type, Done callback) {
    auto req = std::make_shared<SprotoType::PBuyCardLotteryItem::request>();
    req->set_lottery_item_type(type);
    SendThenDone<SprotoType::PBuyCardLotteryItem>(std::move(req), std::move(callback));
}

void CommonCardLottery::RequestLotterHistoryData(HistoryDone callback, Done failed) {
    auto req = std::make_shared<SprotoType::PGetCardLotteryHistory::request>();
    req->set_from_idx(0);
    req->set_to_idx(-1);
    NetSender::Send<Protocol::PGetCardLotteryHistory>(
        req, [callback = std::move(callback), failed = std::move(failed)](const RecordPtr& reply) {
            // A null result stands for failure here, so at most one of the two callbacks runs. A
            // success without a callback does not fall through to `failed`.
            auto rsp = SucceededReply<SprotoType::PGetCardLotteryHistory::response>(reply);
            if (rsp && callback) callback(rsp->data(), rsp->total());
            else if (!rsp && failed) failed();
        });
}

RecordPtr CommonCardLottery::OnUpdateCardLotteryData(CommonProxy& proxy, const RecordPtr& push) {
    // The cast gives null for a null push or one of another type, so both are dropped by the same
    // test as a push without a record.
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateCardLotteryData::request>(push);
    if (!req || !req->data()) {
        Engine::Log::Warn("CommonProxy: a lottery push without a record is ignored");
        return nullptr;
    }
    // Replaced before the event goes out: listeners that read the record on the event must find
    // the new one.
    proxy._CardLotteryData = req->data();
    QEventSystem::SendEvent(GameSystemEvents::OnCardLotteryUpdate);
    return nullptr;
}

}  // namespace Norvane
