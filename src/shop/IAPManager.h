#pragma once
// The purchase pipeline's side of the device store (Engine::Store): it offers every IAP row to
// the store, keeps the store purchases in progress (IAPReceipt), starts store purchases, sends
// each payment the store completes to the game server for verification and acts on the server's
// verdict (push 20035, through PurchaseProxy) and on the store's failures: messages, the reward
// callback and the closing of the waiting screen.
//
// Money rules: a completed store transaction is never finished at the store before the server's
// verdict (ProcessPurchase answers Pending; the transaction is confirmed only on verdict 0,
// delivered, or 2, already delivered), and the receipts are the logged-in account's protected
// records, saved at every change. A transaction the store delivers while no account is bound (the
// store hands unfinished ones over again when it starts, before the login), or that no record of
// the account owns, waits unconfirmed for its account. A decided record is gone, so a repeated
// verdict finds nothing.
//
// One component on a persistent object for the whole process (a restart keeps it and its
// receipts); Instance() makes it. Main thread only.
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "core/util/ManagerBase.h"
#include "engine/platform/Store.h"
#include "shop/IAPReceipt.h"
#include "shop/PurchaseCallbacks.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvane {

struct IAP;
struct Recharge;

class IAPManager : public ManagerBase, public ISingleton {
public:
    static constexpr const char* kOrderQueryFailed = "订单查询失败，请稍后重试。";
    static constexpr const char* kAlreadyDelivered = "订单已发过货，请前往对应功能确认";
    static constexpr const char* kUnfinishedOrder = "您有尚未完成订单，请联系客服处理。";
    static constexpr const char* kNoProduct = "未找到可用商品";
    static constexpr const char* kNotInitialized = "支付系统未初始化";
    static constexpr const char* kPurchaseFailed = "购买失败：";

    static IAPManager* Instance() { return ComponentSingletonProperty<IAPManager>::Instance(); }
    // The live component, or null.
    static IAPManager* instance() { return ComponentSingletonProperty<IAPManager>::TryInstance(); }
    void OnSingletonInit() override;

    // Starts the store with every IAP row's pay_addr as a consumable, unless it is ready.
    void InitializePurchasing();
    bool IsInitialized() const;

    // The store road of PurchaseProxy::Purchase: an earlier payment of the product that the
    // server has not confirmed is sent again first (the new purchase waits for that verdict);
    // otherwise a new order.
    void CheckAndBuyProduct(const Recharge& recharge, const IAP& iap, RewardCallback callback);
    // Starts the store purchase of one product.
    void BuyProduct(const std::string& pay_addr);
    // The server's verdict on a store payment: 0 delivered, 1 the query failed, 2 already delivered.
    void OnOrderSuccess(const std::string& tran_id, int state, const PurchaseItems& data);

    // ---- the store's listener ----
    void OnInitialized();
    void OnInitializeFailed(Engine::InitializationFailureReason reason);
    Engine::PurchaseProcessingResult ProcessPurchase(const Engine::Product& purchase);
    void OnPurchaseFailed(const Engine::Product& product, Engine::PurchaseFailureReason reason);
    void OnPurchaseDeferred(const Engine::Product& product);

    // Restores earlier purchases on the platforms that have it (not this one).
    void RestoreIosPurchases(bool checkPay);
    void RestorePurchases() { RestoreIosPurchases(false); }
    void CheckPurchases() { RestoreIosPurchases(false); }
    void ConfirmPendingPurchase(const std::string& productId);

    // The account that logged in: its stored receipts become the held ones (kept as they are when
    // it is the account already held), and the transactions that waited for an account are
    // matched against them.
    void BindAccount(std::int64_t uid);

    IAPReceipt& iapReceipt() { return *receipt_; }
    // Completed store transactions that no record owns yet (unconfirmed at the store).
    const std::vector<Engine::Product>& waitingTransactions() const { return waiting_; }

    // Failure texts of the verdict states.
    std::map<int, std::string> errMsg;

protected:
    void OnDestroy() override;

private:
    void Keep(const Engine::Product& purchase);
    void SendForVerification(const IAPReceipt::InfoPtr& info, bool silent);
    // Verdict 0 or 2: the store finishes the transaction, the record goes.
    void Settle(const IAPReceipt::InfoPtr& info);

    bool ready_ = false;
    std::unique_ptr<IAPReceipt> receipt_ = IAPReceipt::Create();
    std::vector<Engine::Product> waiting_;
};

}  // namespace Norvane
