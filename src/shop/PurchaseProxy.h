#pragma once
// The data service through which every paid product is bought. A caller names a Recharge row
// and, optionally, a reward callback; the service chooses how to pay, covers the screen with the
// waiting screen (PayLoadingPanel), asks the server for an order and hands it to the device store
// (IAPManager) or to a payment channel of the platform bridge (AndroidMgr), and hands the reward
// to the caller only after the server's verdict.
//
// Channel road: every order handed to the bridge is first kept in the account's pending orders
// (OrderQuery, state 2, with the caller's callback); the bridge's success report makes it state 1
// (a failure report drops it); state-1 orders are queried (PTopUpQuery, silent) with one query in
// flight per order and a growing pause between queries (5, 10, 20, 40, then every 60 seconds);
// the first verdict decides the order once: 0 calls the callback and closes the waiting screen,
// -1 shows the server's text; the decision is saved at once and the order leaves the set on the
// next pass. A bridge that answers nothing within kChannelAnswerSeconds of real time closes the
// waiting screen (the order is kept: a late report still counts).
//
// Store road: see IAPManager. The verdict arrives as push 20035 (OnTopUpSuccessUpdate).
//
// The pending orders are loaded when the login completes; the re-query routine runs on the UI
// root from the client's loading until the restart. Main thread only.
#include "core/events/EventArgs.h"
#include "core/platform/PayChannelType.h"
#include "core/services/Proxy.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "net/RpcHandlers.h"
#include "shop/OrderQuery.h"
#include "shop/PurchaseCallbacks.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Norvane {

struct IAP;
struct Recharge;
class QUIManager;

class PurchaseProxy : public Proxy {
public:
    static constexpr const char* NAME = "PurchaseProxy";
    // Seconds of game time between two passes of the re-query routine.
    static constexpr double kQueryPassSeconds = 5;
    // Passes skipped after the n-th query of an order: 0, 1, 3, 7, then 11 (5 to 60 seconds).
    static constexpr int kMaxPassesSkipped = 11;
    // Passes a query may stay unanswered before the order may be queried again.
    static constexpr int kQueryAnswerPasses = 12;
    // Real seconds the bridge may leave a payment unanswered before the waiting screen goes.
    static constexpr double kChannelAnswerSeconds = 60;

    static constexpr const char* kNoSuchProduct = "商品不存在";
    static constexpr const char* kUnsupportedPayment = "不支持当前支付方式";
    static constexpr int kDocCancelled = 274;
    static constexpr int kDocPaymentFailed = 275;
    static constexpr const char* kNoAnswer = "支付渠道未响应";

    PurchaseProxy();
    ~PurchaseProxy() override;

    void OnRegister() override;
    void OnRemove() override;

    // Buys the Recharge row `id`: the pay-type box on the channels that let the player choose,
    // else the build's payment channel.
    void Purchase(int id, RewardCallback callback = nullptr);
    void Purchase(int id, PayChannelType payChannel, RewardCallback callback);
    // Store road: asks the server for an order (pay method 1000), keeps its receipt record and
    // starts the store purchase.
    void RequestOrder(const Recharge& recharge, const IAP& iap, RewardCallback callback);
    // Sends a store receipt for verification when all three texts are there; the reply is not
    // read (the verdict is push 20035).
    void RequestTopUp(const std::string& tranId, const std::string& tradeId, const std::string& extInfo,
                      bool silent = false);
    // Sends every complete store receipt of the account again (silent).
    void CheckPurchaseRecord();

    // ---- the payment channel's reports (AndroidMgr) ----
    void PurchaseSuccess(const std::string& json);
    void PurchaseFailure(const std::string& json);
    void PurchaseClose();

    // The last pending order, when it is of that product and has a transaction id.
    bool TryGetLastOrder(const std::string& id, std::string& tranId) const;
    // Drops the last pending order when it is of that product and still unpaid (state 2).
    void TryRemoveFailureOrder(const std::string& id);

    // Push 20035: the verdict on a store payment, for IAPManager.
    RecordPtr OnTopUpSuccessUpdate(const RecordPtr& push);

    // One pass of the re-query routine (the routine runs it every kQueryPassSeconds).
    void QueryPass();
    // The routine: passes until the service goes or the UI root is torn down.
    Engine::Routine UpdateOrderQuery();

    // The account's pending orders; null before the login.
    OrderQuery* orderQuery() const { return orderQuery_.get(); }

    // Closes the waiting screen (nothing when it is not open).
    static void ClosePayLoading();

private:
    void OnLoginComplete(int key, const EventArgs& args);
    void OnClientLoaded(int key, const EventArgs& args);
    void OnReceiveTopUpOrder(const RecordPtr& reply, PayChannelType payChannel, const std::string& productId,
                             const RewardCallback& callback);
    void OnReceiveStoreOrder(const RecordPtr& reply, const std::string& productId, const RewardCallback& callback);
    void OnReceiveQuery(const RecordPtr& reply, const std::weak_ptr<OrderQueryInfo>& record);
    void SendQuery(const OrderQuery::InfoPtr& info);
    void WatchChannel(const std::string& tranId);
    void ChannelAnswered();
    void StopRoutine();

    std::unique_ptr<OrderQuery> orderQuery_;
    // Success reports that came before the login: (tran_id, trade_id, ext_info).
    std::vector<std::tuple<std::optional<std::string>, std::optional<std::string>, std::optional<std::string>>>
        earlyReports_;
    // The order handed to the bridge last, until the bridge answers.
    std::optional<std::string> bridgeOrder_;
    Engine::Ref<QUIManager> routineHost_;
    Engine::RoutineHandle routine_;
};

}  // namespace Norvane
