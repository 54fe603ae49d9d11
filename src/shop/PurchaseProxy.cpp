/*
 * Carries out top-up purchases and follows their orders until the server decides. Store channels
 * go to IAPManager and its receipts; the others request an order, file it in orderQuery_ and hand
 * it to the platform bridge under a timer. The bridge answers through PurchaseSuccess,
 * PurchaseFailure or PurchaseClose, and a success only marks the order as operating. A coroutine
 * started on client load then queries the server pass by pass; OnReceiveQuery records the verdict
 * and runs the reward callback, and a pass removes the decided order. OnLoginComplete creates
 * orderQuery_, so earlier reports wait in earlyReports_.
 */
#include "shop/PurchaseProxy.h"

#include "core/boot/GamePlayManager.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/OnEvent.h"
#include "core/events/QEventSystem.h"
#include "core/platform/AndroidMgr.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/DelayedCalls.h"
#include "engine/Log.h"
#include "engine/RichText.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PTopUpQuery.h"
#include "protocol/SprotoType/PUpdateTopUpSuccess.h"
#include "protocol/SprotoType/PlayerData.h"
#include "shop/IAPManager.h"
#include "shop/IAPModel.h"
#include "shop/PayLoadingPanel.h"
#include "shop/PurchaseError.h"
#include "shop/RechargeModel.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIMgr.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvane {
namespace {

// One tag names the single answer timer, so starting a new watch, an answer and OnRemove can all
// cancel it without keeping a handle.
constexpr const char* kChannelWatchTag = "PurchaseProxy.ChannelAnswer";
constexpr int kStorePayMethod = static_cast<int>(PayChannelType::AppStorePay);

// A reply runs on the service registered when it arrives (a restart makes a new one and drops
// the replies of the old session).
template <class F>
RpcRspHandler OnReply(F then) {
    return [then = std::move(then)](const RecordPtr& reply) {
        if (auto* self = ProxyManager::GetProxy<PurchaseProxy>()) then(*self, reply);
    };
}

// A text member of a JSON object: none when absent, null or not a text.
std::optional<std::string> TextMember(const nlohmann::json& doc, const char* name) {
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The server's transaction id in an order text, or none.
std::optional<std::string> TranIdOf(const std::string& orderText) {
    // Text that does not parse gives a discarded value instead of an exception, and the object
    // test below turns it into none. An empty id counts as none too, since later reports are
    // matched to the order by this id.
    const nlohmann::json doc = nlohmann::json::parse(orderText, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    std::optional<std::string> tranId = TextMember(doc, "tran_id");
    if (tranId && tranId->empty()) return std::nullopt;
    return tranId;
}

// The grey second line of the failure boxes.
std::string DetailLine(std::string_view text) {
    return "\n<color=#6F7579><size=18>" + std::string(text) + "</size></color>";
}

// Yields none both without the player service and before its record has arrived, so a caller
// cannot mistake a missing login for uid 0.
std::optional<std::int64_t> LoggedInUid() {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player || !player->playerInfo) return std::nullopt;
    return player->playerInfo->uid();
}

bool IsStoreChannel(PayChannelType channel) {
    return channel == PayChannelType::AppStorePay || channel == PayChannelType::GooglePlayPay;
}

}  // namespace

PurchaseProxy::PurchaseProxy() : Proxy(NAME) {}

PurchaseProxy::~PurchaseProxy() = default;

void PurchaseProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&PurchaseProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    subscriptions_.Listen<&PurchaseProxy::OnClientLoaded>(GameSystemEvents::OnClientLoaded, this);
    // The handler captures this, so OnRemove must take it out again before the proxy goes away.
    NetReceiver::AddHandler<Protocol::PUpdateTopUpSuccess>([this](const RecordPtr& push) { return OnTopUpSuccessUpdate(push); });
}

// Undoes what OnRegister and the later work left running: the push handler, the query coroutine
// and the answer timer. Ending liveness_ makes the coroutine's token report dead, so a loop that
// still resumes leaves before touching the proxy.
void PurchaseProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdateTopUpSuccess>();
    StopRoutine();
    Engine::KillDelayed(kChannelWatchTag);
    liveness_.End();
}

void PurchaseProxy::ClosePayLoading() { UIMgr::ClosePanel<PayLoadingPanel>(false); }

// ---- login ----------------------------------------------------------------------------------

void PurchaseProxy::OnLoginComplete(int, const EventArgs&) {
    const std::optional<std::int64_t> uid = LoggedInUid();
    if (!uid) {
        Engine::Log::Error("PurchaseProxy: the login completed without a player record; pending orders not loaded");
        return;
    }
    // The order set belongs to one account, so it is created anew for the uid of each login.
    orderQuery_ = OrderQuery::Create(*uid);
    // Payments the bridge reported before the login belong to the account that logged in.
    auto early = std::move(earlyReports_);
    // A moved-from vector has no guaranteed content; clearing it makes sure that no report is
    // filed twice.
    earlyReports_.clear();
    // The reports enter as operating, the state in which QueryPass asks the server about them.
    for (const auto& [tranId, tradeId, extInfo] : early)
        orderQuery_->Update(tranId, tradeId, extInfo, OrderQueryInfo::STATE_OPERATING);
    if (IAPManager* iap = IAPManager::Instance()) iap->BindAccount(*uid);
    AndroidMgr::ObtainOwnedPurchases();
}

void PurchaseProxy::OnClientLoaded(int, const EventArgs&) {
    // Loading may complete more than once in a session; stopping the old coroutine first keeps a
    // single query loop running.
    StopRoutine();
    if (QUIManager* host = QUIManager::Instance()) {
        // The host is remembered because a coroutine has to be stopped on the object that started
        // it, and Instance() might return another one by then.
        routineHost_ = host;
        routine_ = host->StartCoroutine(UpdateOrderQuery());
    }
    CheckPurchaseRecord();
}

void PurchaseProxy::StopRoutine() {
    if (QUIManager* host = routineHost_.Get(); host && routine_) host->StopCoroutine(routine_);
    routine_ = {};
    routineHost_ = nullptr;
}

// ---- buying ---------------------------------------------------------------------------------

void PurchaseProxy::Purchase(int id, RewardCallback callback) {
    // Replaced before the choice box captures it, so both ways on carry a callable callback.
    if (!callback) callback = DefaultRewardCallback();
    const GamePlayManager* settings = GamePlayManager::Instance();
    // Without settings the channel counts as Norvane, which leads to the choice box.
    const ChannelType channel = settings ? settings->channelType : ChannelType::Norvane;
    switch (channel) {
        case ChannelType::Norvane:
        case ChannelType::StoreChannel3:
        case ChannelType::StoreChannel19:
        case ChannelType::Meitu:
        case ChannelType::FTNN:
            // The player picks Alipay or WeChat Pay; closing the box buys nothing.
            MessageBox::ShowSelectPay([id, callback](MsgBoxPayType type) {
                // The box can stay open for long, so the proxy is looked up again when the player
                // picks and the choice is dropped if it is gone.
                if (auto* self = ProxyManager::GetProxy<PurchaseProxy>())
                    self->Purchase(id, type == MsgBoxPayType::Ali ? PayChannelType::Alipay : PayChannelType::WechatPay,
                                   callback);
            });
            return;
        default:
            Purchase(id, settings ? settings->payChannelType : PayChannelType::None, std::move(callback));
    }
}

// Checks run before anything becomes visible: the recharge row, its store product, then the login.
// Only after them does the waiting screen open, and OnReceiveTopUpOrder closes it again wherever
// the order cannot go on.
void PurchaseProxy::Purchase(int id, PayChannelType payChannel, RewardCallback callback) {
    if (!callback) callback = DefaultRewardCallback();
    const Recharge* recharge = RechargeModel::Instance().GetRechargeById(id);
    const IAP* iap = recharge ? IAPModel::Instance().GetIAPById(recharge->iapId) : nullptr;
    if (!recharge || !iap) {
        MessageBox::Show(kNoSuchProduct);
        return;
    }
    if (!orderQuery_) {
        // Nothing can be kept for an account before the login.
        Engine::Log::Error("PurchaseProxy: purchase of {} before the login", id);
        MessageBox::Show(IAPManager::kNotInitialized);
        return;
    }
    UIMgr::OpenPanel<PayLoadingPanel>(UILevel::AlwayTop, std::make_shared<PayLoadingPanelData>(), false);
    if (IsStoreChannel(payChannel)) {
        if (IAPManager* store = IAPManager::Instance()) store->CheckAndBuyProduct(*recharge, *iap, std::move(callback));
        return;
    }
    auto req = std::make_shared<SprotoType::PTopUpOrder::request>();
    req->set_id(id);
    req->set_pay_method(static_cast<int>(payChannel));
    // The product id is copied into the handler, so the reply does not depend on a pointer into
    // the product table.
    NetSender::Send<Protocol::PTopUpOrder>(
        req, OnReply([payChannel, productId = iap->pay_addr, callback = std::move(callback)](PurchaseProxy& self,
                                                                                         const RecordPtr& r) {
            self.OnReceiveTopUpOrder(r, payChannel, productId, callback);
        }));
}

// Handles the order of a channel that is not a store. A refused order, one without a transaction
// id, an unsupported channel or a missing order set ends here with the waiting screen closed;
// otherwise the screen stays open while the bridge works.
void PurchaseProxy::OnReceiveTopUpOrder(const RecordPtr& reply, PayChannelType payChannel,
                                        const std::string& productId, const RewardCallback& callback) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PTopUpOrder::response>(reply);
    if (!rsp || rsp->result() != 0) {
        ClosePayLoading();  // the connection has shown the error
        return;
    }
    const std::string& order = rsp->data();
    const std::optional<std::string> tranId = TranIdOf(order);
    if (!tranId) {
        Engine::Log::Error("PurchaseProxy: the order of {} carries no transaction id", productId);
        ClosePayLoading();
        MessageBox::Show(IAPManager::kOrderQueryFailed);
        return;
    }
    const int channel = static_cast<int>(payChannel);
    // Accepts the channels whose enum values run from Alipay to TencentPay, so a value inserted
    // between them would be sent to the bridge as well.
    const bool bridged = channel >= static_cast<int>(PayChannelType::Alipay) && channel <= static_cast<int>(PayChannelType::TencentPay);
    if (!bridged) {
        MessageBox::Show(kUnsupportedPayment);
        ClosePayLoading();
        return;
    }
    if (!orderQuery_) {
        ClosePayLoading();
        return;
    }
    // Kept before the bridge sees it, with the caller's callback, so a report after a stop of
    // the game still finds its order.
    auto info = std::make_shared<OrderQueryInfo>();
    info->id = productId;
    info->tran_id = tranId;
    info->callback = callback;
    // In this state the order is not queried, and it is the only state from which a failure report
    // may drop it.
    info->state = OrderQueryInfo::STATE_WAIT_FOR_PAY;
    // CloseUnpaid is given the same clock in QueryPass, so the age of an unpaid order is measured
    // against this time.
    info->placed = TimeManager::CurrentTime();
    orderQuery_->Add(info);
    // The watch starts before the hand-over, so an answer that comes at once already finds
    // bridgeOrder_ set and a timer to cancel.
    WatchChannel(*tranId);
    switch (payChannel) {
        case PayChannelType::Alipay: AndroidMgr::PurchaseByAli(order); break;
        case PayChannelType::WechatPay: AndroidMgr::PurchaseByWechat(order); break;
        default: AndroidMgr::Purchase(order); break;
    }
}

// The order step for store payments. It sends the same request as the other channels, but the
// reply goes to OnReceiveStoreOrder, which files a receipt with IAPManager and leaves orderQuery_
// alone.
void PurchaseProxy::RequestOrder(const Recharge& recharge, const IAP& iap, RewardCallback callback) {
    auto req = std::make_shared<SprotoType::PTopUpOrder::request>();
    req->set_id(recharge.id);
    req->set_pay_method(kStorePayMethod);  // both stores
    NetSender::Send<Protocol::PTopUpOrder>(
        req, OnReply([productId = iap.pay_addr, callback = std::move(callback)](PurchaseProxy& self, const RecordPtr& r) {
            self.OnReceiveStoreOrder(r, productId, callback);
        }));
}

void PurchaseProxy::OnReceiveStoreOrder(const RecordPtr& reply, const std::string& productId,
                                        const RewardCallback& callback) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PTopUpOrder::response>(reply);
    if (!rsp || rsp->result() != 0) {
        ClosePayLoading();
        return;
    }
    const std::optional<std::string> tranId = TranIdOf(rsp->data());
    IAPManager* store = IAPManager::Instance();
    if (!tranId || !store) {
        Engine::Log::Error("PurchaseProxy: the store order of {} carries no transaction id", productId);
        ClosePayLoading();
        MessageBox::Show(IAPManager::kOrderQueryFailed);
        return;
    }
    auto info = std::make_shared<IAPReceiptInfo>();
    info->id = productId;
    info->tran_id = *tranId;
    info->callback = callback;
    // The receipt, with its transaction id and callback, is filed before the purchase starts, so
    // the store's result can be matched to it.
    store->iapReceipt().Add(info);
    store->BuyProduct(productId);
}

// Asks the server to check a store payment. All three texts are needed, and the call does nothing
// if one is empty. The reply is ignored here; the result of a store order comes in as a push
// through OnTopUpSuccessUpdate.
void PurchaseProxy::RequestTopUp(const std::string& tranId, const std::string& tradeId, const std::string& extInfo,
                                 bool silent) {
    if (tranId.empty() || tradeId.empty() || extInfo.empty()) return;
    auto req = std::make_shared<SprotoType::PTopUpQuery::request>();
    req->set_tran_id(tranId);
    req->set_trade_id(tradeId);
    req->set_ext_info(extInfo);
    NetSender::Send<Protocol::PTopUpQuery>(req, [](const RecordPtr&) {}, silent);
}

// Sends the complete receipts still held from earlier payments once more after each client load,
// silently, so a payment whose check was interrupted is not left behind.
void PurchaseProxy::CheckPurchaseRecord() {
    IAPManager* store = IAPManager::instance();
    if (!store) return;
    for (const IAPReceipt::InfoPtr& info : store->iapReceipt().IAPReceiptInfos())
        if (info && info->Complete()) RequestTopUp(info->tran_id, info->transaction_id, info->payload, true);
}

// ---- the channel's reports ------------------------------------------------------------------

void PurchaseProxy::WatchChannel(const std::string& tranId) {
    bridgeOrder_ = tranId;
    Engine::KillDelayed(kChannelWatchTag);
    // The time is unscaled, so a stopped game clock does not hold back the message.
    Engine::Delay(kChannelAnswerSeconds, liveness_.Wrap([] {
        if (ProxyManager::GetProxy<PurchaseProxy>() != nullptr) {
            // The order stays the bridge's last: a late failure report still drops it.
            Engine::Log::Warn("PurchaseProxy: the payment channel has not answered in {} s", kChannelAnswerSeconds);
            MessageBox::Show(std::string(), DocModel::Instance().GetDocContentById(kDocPaymentFailed) + DetailLine(kNoAnswer));
            ClosePayLoading();
        }
    }), Engine::DelayOptions().Unscaled().Tag(kChannelWatchTag));
}

// The three report handlers call this before anything else, so the no-answer message cannot follow
// a report, not even an unreadable one.
void PurchaseProxy::ChannelAnswered() { Engine::KillDelayed(kChannelWatchTag); }

// Takes the bridge's word that the player has paid, which is not yet the verdict: the order only
// moves to operating, and the server decides it through QueryPass. A report without a transaction
// id cannot be matched to an order and is shown as a failure.
void PurchaseProxy::PurchaseSuccess(const std::string& json) {
    ChannelAnswered();
    bridgeOrder_.reset();
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    const std::optional<std::string> tranId = doc.is_object() ? TextMember(doc, "tran_id") : std::nullopt;
    if (!tranId) {
        Engine::Log::Error("PurchaseProxy: a payment report without a transaction id");
        // The raw text is escaped because it is placed inside colour and size tags, where its own
        // angle brackets would be read as markup.
        MessageBox::Show(std::string(), DocModel::Instance().GetDocContentById(kDocPaymentFailed) +
                                            DetailLine(Engine::RichText::Escape(json)));
        ClosePayLoading();
        return;
    }
    const std::optional<std::string> tradeId = TextMember(doc, "trade_id");
    const std::optional<std::string> extInfo = TextMember(doc, "ext_info");
    if (!orderQuery_) {
        // Before the login there is no order set to file the report in; OnLoginComplete picks it
        // up.
        earlyReports_.emplace_back(tranId, tradeId, extInfo);
        return;
    }
    // A decided order takes no report: it leaves the set on the next pass.
    if (OrderQuery::InfoPtr held = orderQuery_->Find(tranId); held && held->Decided()) return;
    orderQuery_->Update(tranId, tradeId, extInfo, OrderQueryInfo::STATE_OPERATING);
    // The waiting screen stays until the verdict.
}

// Drops the order last handed over, but only while it still waits for payment; one already
// reported as paid stays for the server to decide. A cancel by the player gets its own message,
// while other errors show their detail line.
void PurchaseProxy::PurchaseFailure(const std::string& json) {
    ChannelAnswered();
    // The order handed over last was not paid.
    if (bridgeOrder_ && orderQuery_)
        if (OrderQuery::InfoPtr held = orderQuery_->Find(bridgeOrder_); held && held->state == OrderQueryInfo::STATE_WAIT_FOR_PAY)
            orderQuery_->Remove(held);
    bridgeOrder_.reset();
    const std::optional<PurchaseError> error = PurchaseError::FromJson(json);
    if (error && error->errorId == PurchaseError::USER_CANCEL) {
        MessageBox::Show(DocModel::Instance().GetDocContentById(kDocCancelled));
    } else {
        // A report that is no JSON object is shown as it came, so its content is not lost.
        const std::string& detail = error ? error->errorMessage : json;
        MessageBox::Show(std::string(), DocModel::Instance().GetDocContentById(kDocPaymentFailed) +
                                            DetailLine(Engine::RichText::Escape(detail)));
    }
    ClosePayLoading();
}

// The bridge closed without saying whether the player paid, so the order is kept: a later success
// report can still find it, and CloseUnpaid deals with it if none comes.
void PurchaseProxy::PurchaseClose() {
    ChannelAnswered();
    bridgeOrder_.reset();
    ClosePayLoading();
}

// Looks only at the newest order, and succeeds only if it is for this product and has a
// transaction id. tranId is emptied first, so it holds no old value when the result is false.
bool PurchaseProxy::TryGetLastOrder(const std::string& id, std::string& tranId) const {
    tranId.clear();
    if (!orderQuery_ || orderQuery_->OrderQueryInfos().empty()) return false;
    const OrderQuery::InfoPtr& last = orderQuery_->OrderQueryInfos().back();
    if (!last || last->id != id || !last->tran_id) return false;
    tranId = *last->tran_id;
    return true;
}

void PurchaseProxy::TryRemoveFailureOrder(const std::string& id) {
    if (!orderQuery_ || orderQuery_->OrderQueryInfos().empty()) return;
    // The pointer is copied, not referenced, because Remove changes the list it would refer into.
    const OrderQuery::InfoPtr last = orderQuery_->OrderQueryInfos().back();
    // Only an order that was never paid: a paid one still waits for the server.
    if (last && last->id == id && last->state == OrderQueryInfo::STATE_WAIT_FOR_PAY) orderQuery_->Remove(last);
}

// ---- re-queries -----------------------------------------------------------------------------

Engine::Routine PurchaseProxy::UpdateOrderQuery() {
    // The token lives in the coroutine itself, so it can be asked after the proxy is gone; it is
    // checked on each turn, before any member is used.
    const Engine::Liveness::Token alive = liveness_.Handle();
    for (;;) {
        if (!alive.Alive()) co_return;
        QueryPass();
        Engine::WaitSeconds wait(kQueryPassSeconds);
        co_await wait;
    }
}

// One round over the orders: end the unpaid ones that are too old, query the paid ones that are
// due, then remove the decided ones. An order decided by a reply between two passes therefore
// leaves the set in the next one.
void PurchaseProxy::QueryPass() {
    if (!orderQuery_) return;
    // Orders no channel answered in their time end (once the game's clock is the server's).
    if (TimeManager::ServerTime() > 0) orderQuery_->CloseUnpaid(TimeManager::CurrentTime());
    const OrderQuery::Infos infos = orderQuery_->OrderQueryInfos();  // a reply may change the set
    // Runs from the back, where the newest order sits, so recent payments are asked about first.
    for (auto it = infos.rbegin(); it != infos.rend(); ++it) {
        const OrderQuery::InfoPtr& info = *it;
        if (!info || info->Decided() || info->state == OrderQueryInfo::STATE_WAIT_FOR_PAY) continue;
        if (!info->tran_id || !info->trade_id || !info->ext_info) {
            Engine::Log::Error("common info null {}{}{}", info->tran_id ? "False" : "True",
                               info->trade_id ? "False" : "True", info->ext_info ? "False" : "True");
            continue;
        }
        if (info->queryInFlight) {
            // While a query is out, each pass only counts up. At kQueryAnswerPasses the answer is
            // given up and the order goes on to the waiting count below.
            if (++info->passesInFlight < kQueryAnswerPasses) continue;
            info->queryInFlight = false;  // the answer is lost: ask again
        }
        // This count does not run down while a query is out, so the pause between queries starts
        // once the answer is in or given up.
        if (info->passesToSkip > 0) {
            --info->passesToSkip;
            continue;
        }
        SendQuery(info);
    }
    for (auto it = infos.rbegin(); it != infos.rend(); ++it)
        if (*it && (*it)->Decided()) orderQuery_->Remove(*it);
}

// Sends one query and sets the pause before the next. The caller must have checked that all three
// ids are present, since they are read without a test here.
void PurchaseProxy::SendQuery(const OrderQuery::InfoPtr& info) {
    auto req = std::make_shared<SprotoType::PTopUpQuery::request>();
    req->set_tran_id(*info->tran_id);
    req->set_trade_id(*info->trade_id);
    req->set_ext_info(*info->ext_info);
    info->queryInFlight = true;
    info->passesInFlight = 0;
    // The pause grows with the queries already sent: 0, 1, 3, 7, then 15 passes, each capped at
    // kMaxPassesSkipped. The inner min holds the shift at 4, so a long-lived order cannot overflow
    // it.
    info->passesToSkip = std::min(kMaxPassesSkipped, (1 << std::min(info->queriesSent, 4)) - 1);
    ++info->queriesSent;
    // The handler holds the order weakly, so a query on its way does not keep a removed order
    // alive.
    std::weak_ptr<OrderQueryInfo> record = info;
    NetSender::Send<Protocol::PTopUpQuery>(
        req, OnReply([record](PurchaseProxy& self, const RecordPtr& r) { self.OnReceiveQuery(r, record); }), true);
}

// Applies the server's answer to one order. An order gone in the meantime is ignored. A failed
// reply or one that says operating only clears the in-flight mark, so a later pass asks again and
// the waiting screen stays.
void PurchaseProxy::OnReceiveQuery(const RecordPtr& reply, const std::weak_ptr<OrderQueryInfo>& record) {
    const OrderQuery::InfoPtr info = record.lock();
    if (!info) return;
    info->queryInFlight = false;
    auto rsp = std::dynamic_pointer_cast<SprotoType::PTopUpQuery::response>(reply);
    if (!rsp || rsp->result() != 0) return;  // asked again on a later pass
    if (info->Decided()) return;             // one verdict per order
    const int state = rsp->order_state();
    switch (state) {
        case OrderQueryInfo::STATE_SUCCESS: {
            info->state = OrderQueryInfo::STATE_SUCCESS;
            // The verdict is saved before the callback runs, so a stop of the game during the
            // reward does not leave the order recorded as open.
            if (orderQuery_) orderQuery_->Save();
            // The callback is taken out of the record before it is called, so it cannot run a
            // second time for this order.
            RewardCallback callback = std::move(info->callback);
            info->callback = nullptr;
            if (callback) callback(rsp->items());
            ClosePayLoading();
            break;
        }
        case OrderQueryInfo::STATE_OPERATING: Engine::Log::Info("OrderQuery : {}", state); break;
        case OrderQueryInfo::STATE_FAILURE:
            info->state = OrderQueryInfo::STATE_FAILURE;
            if (orderQuery_) orderQuery_->Save();
            MessageBox::Show(rsp->order_desc());
            ClosePayLoading();
            break;
        // An unknown state is no verdict: the order keeps its state and is queried again, but the
        // player is released from the waiting screen.
        default:
            Engine::Log::Warn("OrderQuery : Unkown {}", state);
            ClosePayLoading();
            break;
    }
}

// ---- the store's verdict ----------------------------------------------------------------------

RecordPtr PurchaseProxy::OnTopUpSuccessUpdate(const RecordPtr& push) {
    auto update = std::dynamic_pointer_cast<SprotoType::PUpdateTopUpSuccess::request>(push);
    if (!update) return nullptr;
    if (IAPManager* store = IAPManager::instance()) store->OnOrderSuccess(update->tran_id(), update->state(), update->data());
    return nullptr;
}

}  // namespace Norvane
