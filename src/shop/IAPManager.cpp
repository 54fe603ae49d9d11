/*
 * Takes a store payment from the order to the server's verdict. CheckAndBuyProduct asks the
 * purchase pipeline for an order or re-sends a payment still held, and BuyProduct starts the
 * purchase at the store. ProcessPurchase pairs the store's answer with a record in receipt_ and
 * sends it for verification; OnOrderSuccess takes the verdict and Settle finishes the payment.
 * Until then the purchase stays pending at the store. Purchases that fit no record of the
 * logged-in account wait in waiting_ until BindAccount can match them.
 */
#include "shop/IAPManager.h"

#include "core/boot/CommonDefine.h"
#include "core/platform/MTAEventUploader.h"
#include "core/services/ProxyManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/RichText.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "shop/IAPModel.h"
#include "shop/PayLoadingPanel.h"
#include "shop/PurchaseProxy.h"
#include "shop/RechargeModel.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/UIMgr.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvane {
namespace {

PurchaseProxy* Pipeline() { return ProxyManager::GetProxy<PurchaseProxy>(); }

// None until the player's info is there, which ProcessPurchase treats as nobody being logged in.
std::optional<std::int64_t> LoggedInUid() {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player || !player->playerInfo) return std::nullopt;
    return player->playerInfo->uid();
}

// The text is escaped because it is placed inside rich text tags and could otherwise be read as
// markup.
std::string DetailLine(std::string_view text) {
    return "\n<color=#6F7579><size=18>" + Engine::RichText::Escape(text) + "</size></color>";
}

// {"receipt_data": <the receipt's Payload>}, or none when the receipt carries none.
std::optional<std::string> PayloadOf(const Engine::Product& purchase) {
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so ends in none.
    const nlohmann::json receipt = nlohmann::json::parse(purchase.receipt, nullptr, false);
    if (!receipt.is_object()) return std::nullopt;
    auto payload = receipt.find("Payload");
    if (payload == receipt.end() || !payload->is_string()) return std::nullopt;
    // A receipt {"Payload":"abc"} becomes {"receipt_data":"abc"}; the other receipt fields are
    // dropped.
    return nlohmann::json{{"receipt_data", payload->get<std::string>()}}.dump();
}

}  // namespace

void IAPManager::OnSingletonInit() {
    // Keyed by the verdict state in OnOrderSuccess. A failing state without an entry gets the
    // general payment-failed text there.
    errMsg = {{1, kOrderQueryFailed}, {2, kAlreadyDelivered}};
}

void IAPManager::OnDestroy() {
    ready_ = false;
    Engine::Store::Current().ClearListener();
}

// Both are needed: ready_ says that this manager got the store's success callback, and the store
// is asked for its own state as well.
bool IAPManager::IsInitialized() const { return ready_ && Engine::Store::Current().IsInitialized(); }

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<Engine::ProductDefinition> products;
    // Products are registered under `pay_addr`, the same key that BuyProduct looks up and the
    // receipt records are searched by.
    for (const IAP& row : IAPModel::Instance().Rows())
        products.push_back({row.pay_addr, Engine::ProductType::Consumable});
    // The store keeps the listener and may call it after the manager is gone, so each handler
    // tests this reference first.
    Engine::Ref<IAPManager> self(this);
    Engine::StoreListener listener;
    listener.onInitialized = [self] {
        if (IAPManager* m = self.Get()) m->OnInitialized();
    };
    listener.onInitializeFailed = [self](Engine::InitializationFailureReason reason) {
        if (IAPManager* m = self.Get()) m->OnInitializeFailed(reason);
    };
    listener.processPurchase = [self](const Engine::Product& purchase) {
        // Without the manager nobody verifies it: it stays unfinished for the next start.
        IAPManager* m = self.Get();
        return m ? m->ProcessPurchase(purchase) : Engine::PurchaseProcessingResult::Pending;
    };
    listener.onPurchaseFailed = [self](const Engine::Product& product, Engine::PurchaseFailureReason reason) {
        if (IAPManager* m = self.Get()) m->OnPurchaseFailed(product, reason);
    };
    listener.onPurchaseDeferred = [self](const Engine::Product& product) {
        if (IAPManager* m = self.Get()) m->OnPurchaseDeferred(product);
    };
    Engine::Store::Current().Initialize(std::move(listener), std::move(products));
}

void IAPManager::OnInitialized() {
    ready_ = true;
    Engine::Log::Info("OnInitialized: PASS");
}

void IAPManager::OnInitializeFailed(Engine::InitializationFailureReason reason) {
    ready_ = false;
    Engine::Log::Info("OnInitializeFailed InitializationFailureReason:{}", Engine::InitializationFailureReasonName(reason));
}

// ---- buying ---------------------------------------------------------------------------------

void IAPManager::CheckAndBuyProduct(const Recharge& recharge, const IAP& iap, RewardCallback callback) {
    // Without the pipeline no order can be made, so the loading panel is closed at once instead of
    // being left waiting.
    PurchaseProxy* pipeline = Pipeline();
    if (!pipeline) {
        PurchaseProxy::ClosePayLoading();
        return;
    }
    if (IAPReceipt::InfoPtr held = receipt_->Get(iap.pay_addr)) {
        if (held->Complete()) {
            // An earlier payment of this product waits for its verdict: that one first.
            const int rechargeId = recharge.id;
            // Ids are captured instead of the row references, because the verdict comes later; the
            // rows are looked up again then.
            const int iapId = iap.id;
            const std::string tranId = held->tran_id;
            held->fail_calback = [rechargeId, iapId, tranId, callback](int state) {
                const Recharge* r = RechargeModel::Instance().GetRechargeById(rechargeId);
                const IAP* i = IAPModel::Instance().GetIAPById(iapId);
                PurchaseProxy* p = Pipeline();
                // State 2 means the old payment was already delivered. OnOrderSuccess has settled
                // it before this runs, so a fresh order can be made for the present tap. Any other
                // failing state, or a row or pipeline that can't be found, ends with the
                // unfinished-order message.
                if (state == 2 && r && i && p) {
                    p->RequestOrder(*r, *i, callback);
                    return;
                }
                MTAEventUploader::UploadEvent("10010", tranId);
                MessageBox::Show(std::string(kUnfinishedOrder) + DetailLine(tranId));
                PurchaseProxy::ClosePayLoading();
            };
            SendForVerification(held, false);
            return;
        }
        // An incomplete record without an order id is dropped. One that has an order id stays, and
        // a new order is requested in both cases.
        if (held->tran_id.empty()) receipt_->Remove(held);
    }
    pipeline->RequestOrder(recharge, iap, std::move(callback));
}

// Only starts the purchase; the outcome comes through the store listener. When the store isn't
// ready, initialization is started and the player is told, but this purchase is not resumed
// afterwards, so it has to be requested again.
void IAPManager::BuyProduct(const std::string& pay_addr) {
    if (!IsInitialized()) {
        InitializePurchasing();
        MessageBox::Show(kNotInitialized);
        MTAEventUploader::UploadEvent("10007", kNotInitialized);
        PurchaseProxy::ClosePayLoading();
        return;
    }
    std::optional<Engine::Product> product = Engine::Store::Current().FindProduct(pay_addr);
    if (!product || !product->availableToPurchase) {
        MessageBox::Show(kNoProduct);
        MTAEventUploader::UploadEvent("10006", kNoProduct);
        PurchaseProxy::ClosePayLoading();
        return;
    }
    Engine::Log::Info("Purchasing product asychronously: '{0}'", product->id);
    Engine::Store::Current().InitiatePurchase(product->id);
}

// ---- the store's answers ------------------------------------------------------------------

Engine::PurchaseProcessingResult IAPManager::ProcessPurchase(const Engine::Product& purchase) {
    const std::optional<std::string> payload = PayloadOf(purchase);
    if (!payload) {
        // Nothing to verify it with: it stays unfinished at the store.
        Engine::Log::Error("IAPManager: the receipt of a purchase of {} cannot be read", purchase.id);
        return Engine::PurchaseProcessingResult::Pending;
    }
    IAPReceiptInfo info;
    info.id = purchase.id;
    info.transaction_id = purchase.transactionId;
    info.payload = *payload;
    const std::optional<std::int64_t> uid = LoggedInUid();
    // Records are searched only if they belong to the account logged in now. Otherwise a payment
    // could be credited to the records of the previous account.
    IAPReceipt::InfoPtr held = uid && receipt_->uid() == uid ? receipt_->Match(purchase.id, purchase.transactionId) : nullptr;
    if (held) {
        held->Update(info);
        // Saved before the request goes out, so the record already has the transaction and payload
        // whatever becomes of the request.
        receipt_->Save();
        SendForVerification(held, false);
    } else {
        if (uid) MTAEventUploader::UploadEvent("10005", "iap receipt not match.");
        Keep(purchase);  // waits for its account
    }
    MTAEventUploader::UploadEvent("10001", "");
    if (PayLoadingPanel* waiting = UIMgr::GetPanel<PayLoadingPanel>()) waiting->OnSDKPurchaseSuccess();
    // Finished only once the server has decided (ConfirmPendingPurchase).
    return Engine::PurchaseProcessingResult::Pending;
}

// The same purchase may be reported more than once. It is kept once, and both the product id and
// the transaction id have to agree, as one product can be bought repeatedly.
void IAPManager::Keep(const Engine::Product& purchase) {
    for (const Engine::Product& p : waiting_)
        if (p.id == purchase.id && p.transactionId == purchase.transactionId) return;
    waiting_.push_back(purchase);
}

void IAPManager::OnPurchaseFailed(const Engine::Product& product, Engine::PurchaseFailureReason reason) {
    // Only a cancel by the player asks the pipeline to remove the order; the other reasons are
    // reported as an event. The message and the closing of the loading panel follow in both cases.
    if (reason == Engine::PurchaseFailureReason::UserCancelled) {
        if (PurchaseProxy* pipeline = Pipeline()) pipeline->TryRemoveFailureOrder(product.id);
    } else {
        MTAEventUploader::UploadEvent("10002", Engine::PurchaseFailureReasonName(reason));
    }
    // The product's record keeps its order; the next purchase orders afresh.
    MessageBox::Show(std::string(kPurchaseFailed) + std::string(CommonDefine::PurchaseFailureReason(static_cast<int>(reason))));
    PurchaseProxy::ClosePayLoading();
}

void IAPManager::OnPurchaseDeferred(const Engine::Product& product) {
    // Decided later through ProcessPurchase or OnPurchaseFailed; nothing to wait for here.
    Engine::Log::Info("IAPManager: the purchase of {} waits for an approval", product.id);
    // Borrows the text of the pending-purchase reason, since a deferral has no failure reason of
    // its own.
    MessageBox::Show(std::string(CommonDefine::PurchaseFailureReason(
        static_cast<int>(Engine::PurchaseFailureReason::ExistingPurchasePending))));
    PurchaseProxy::ClosePayLoading();
}

// ---- verification ---------------------------------------------------------------------------

void IAPManager::SendForVerification(const IAPReceipt::InfoPtr& info, bool silent) {
    // `tran_id` is the key by which OnOrderSuccess finds the record again. Without a pipeline
    // nothing is sent and the record stays for a later attempt.
    if (PurchaseProxy* pipeline = Pipeline()) pipeline->RequestTopUp(info->tran_id, info->transaction_id, info->payload, silent);
}

// Finishes a decided payment in all three places: the store, waiting_ and the records. A record
// without a transaction id never got a store purchase, so there is nothing to confirm for it.
void IAPManager::Settle(const IAPReceipt::InfoPtr& info) {
    if (!info->transaction_id.empty()) {
        Engine::Store::Current().ConfirmPendingPurchase(info->id);
        std::erase_if(waiting_, [&](const Engine::Product& p) { return p.transactionId == info->transaction_id; });
    }
    receipt_->Remove(info);
}

void IAPManager::OnOrderSuccess(const std::string& tran_id, int state, const PurchaseItems& data) {
    // Settle removes the record on states 0 and 2, so a repeated verdict finds nothing and can't
    // reward twice.
    const IAPReceipt::InfoPtr info = receipt_->GetByTranId(tran_id);
    if (!info) return;  // not ours, or decided already
    if (state == 0) {
        // Taken out of the record before Settle removes it, and run only after the payment is
        // finished.
        RewardCallback callback = std::move(info->callback);
        Settle(info);
        if (callback) callback(data);
        PurchaseProxy::ClosePayLoading();
        return;
    }
    if (info->fail_calback) {
        // The rule of the purchase that re-sent this receipt, once.
        auto rule = std::move(info->fail_calback);
        // A moved-from std::function has an unspecified value, so it is cleared explicitly. The
        // next verdict for this record then takes the general path below.
        info->fail_calback = nullptr;
        if (state == 2) Settle(info);
        rule(state);
        return;
    }
    // State 1 leaves the record and the store purchase open, so CheckAndBuyProduct can send the
    // same payment again.
    if (state == 2) Settle(info);
    const auto text = errMsg.find(state);
    const std::string message =
        text != errMsg.end() ? text->second : DocModel::Instance().GetDocContentById(PurchaseProxy::kDocPaymentFailed);
    MessageBox::Show(message + DetailLine(tran_id));
    if (state == 1) MTAEventUploader::UploadEvent("10008", tran_id);
    if (state == 2) MTAEventUploader::UploadEvent("10009", tran_id);
    PurchaseProxy::ClosePayLoading();
}

// ---- accounts, restore ----------------------------------------------------------------------

void IAPManager::BindAccount(std::int64_t uid) {
    // Records already loaded for this account are kept, because their callbacks live in memory and
    // a reload would replace the objects that hold them.
    if (receipt_->uid() != uid) receipt_ = IAPReceipt::Load(uid);
    std::vector<Engine::Product> still;
    for (Engine::Product& purchase : waiting_) {
        IAPReceipt::InfoPtr held = receipt_->Match(purchase.id, purchase.transactionId);
        const std::optional<std::string> payload = PayloadOf(purchase);
        // Purchases without a matching record or a readable payload go on waiting for a later
        // call. The matched ones are written into their records and leave the list; nothing is
        // sent for verification here.
        if (!held || !payload) {
            still.push_back(std::move(purchase));
            continue;
        }
        IAPReceiptInfo info;
        info.id = purchase.id;
        info.transaction_id = purchase.transactionId;
        info.payload = *payload;
        held->Update(info);
        receipt_->Save();
    }
    waiting_ = std::move(still);
}

// Passes straight to the store and, unlike Settle, leaves the record and waiting_ as they are.
void IAPManager::ConfirmPendingPurchase(const std::string& productId) {
    Engine::Store::Current().ConfirmPendingPurchase(productId);
}

// The argument is ignored. Restoring needs an initialized store and an iPhone or macOS platform;
// elsewhere the call only logs. The result handler only logs too.
void IAPManager::RestoreIosPurchases(bool) {
    if (!IsInitialized()) {
        Engine::Log::Info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const std::string& platform = Engine::Application::platform();
    if (platform != "IPhonePlayer" && platform != "OSXPlayer") {
        Engine::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}", platform);
        return;
    }
    Engine::Log::Info("RestorePurchases started ...");
    Engine::Store::Current().RestoreTransactions([](bool result) {
        Engine::Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                          result ? "True" : "False");
    });
}

}  // namespace Norvane
