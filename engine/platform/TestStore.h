#pragma once
// A store for tests. Initialize succeeds at once (or fails with a scripted reason, or waits for
// CompleteInitialize); each purchase waits until the test approves it, fails it or leaves it
// pending:
//
//   auto store = std::make_unique<Engine::TestStore>();
//   auto* s = store.get();
//   Engine::Store::Install(std::move(store));
//   ...the game calls InitiatePurchase("gem_6")...
//   s->Approve("receipt-data");           // processPurchase with a receipt carrying it
//
// Purchases that the listener answered with Pending stay unfinished until
// ConfirmPendingPurchase, and are delivered again after the next Initialize.
//
// Made with a state file, the store keeps its unfinished purchases (and its transaction count)
// in that file as a device's store keeps them across runs of the game: a game that stops between
// the payment and its confirmation gets the purchase again from a new store on the same file.
// With an automatic answer, every purchase decides itself on the next frame (the program's
// --store option) instead of waiting for the test.
#include "engine/Liveness.h"
#include "engine/platform/Store.h"

#include <cstddef>
#include <map>
#include <memory>
#include <set>

namespace Engine {

class TestStore final : public Store {
public:
    // `stateFile` empty: nothing outlives the store.
    explicit TestStore(std::string stateFile = {});

    // ---- Store ----
    void Initialize(StoreListener listener, std::vector<ProductDefinition> products) override;
    bool IsInitialized() const override { return initialized_; }
    void ClearListener() override { listener_ = {}; }
    std::vector<Product> products() const override { return products_; }
    std::optional<Product> FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view productId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

    // ---- script ----
    // Initialize fails with this reason (nullopt: succeeds).
    void SetInitializeFailure(std::optional<InitializationFailureReason> reason) { initFailure_ = reason; }
    // When held, Initialize only records the request; CompleteInitialize answers it.
    void SetHoldInitialize(bool hold) { holdInitialize_ = hold; }
    void CompleteInitialize();
    void SetPrice(std::string productId, std::string priceText) { prices_[std::move(productId)] = std::move(priceText); }
    // The product is left out of the store's collection / is listed but cannot be bought.
    void SetMissing(std::string productId) { missing_.insert(std::move(productId)); }
    void SetUnavailable(std::string productId) { unavailable_.insert(std::move(productId)); }
    void SetRestoreAnswer(bool answer) { restoreAnswer_ = answer; }

    // Decide the purchase in flight; false when there is none.
    bool Approve(std::string payload = "test-payload");
    bool Fail(PurchaseFailureReason reason);
    bool LeavePending();

    // How every purchase answers itself, one frame after it was asked for (through a delayed
    // call of the running runtime); nullopt: the test decides.
    enum class Decision { Approve, Fail, LeavePending };
    struct AutoAnswer {
        Decision decision = Decision::Approve;
        PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined;  // for Fail
        std::string payload = "test-payload";                                  // for Approve
    };
    void SetAutoAnswer(std::optional<AutoAnswer> answer) { autoAnswer_ = std::move(answer); }

    // ---- what happened ----
    std::size_t initializeCount() const { return initializeCount_; }
    std::size_t restoreCount() const { return restoreCount_; }
    const std::vector<std::string>& purchaseRequests() const { return purchaseRequests_; }
    // The product whose purchase waits for a decision, empty when none.
    const std::string& purchaseInFlight() const { return inFlight_; }
    // Approved purchases the listener has not finished (answered Pending), and finished ones.
    const std::vector<Product>& unfinished() const { return unfinished_; }
    const std::vector<Product>& finished() const { return finished_; }

private:
    void Deliver(Product product);
    Product ProductOrStub(std::string_view id) const;
    void Redeliver();
    void Decide();
    void Load();
    void Save() const;

    StoreListener listener_;
    std::vector<ProductDefinition> definitions_;
    std::vector<Product> products_;
    std::vector<Product> unfinished_;
    std::vector<Product> redelivering_;  // unfinished ones waiting for their turn to be delivered again
    std::vector<Product> finished_;
    std::vector<std::string> purchaseRequests_;
    std::map<std::string, std::string, std::less<>> prices_;
    std::set<std::string, std::less<>> missing_, unavailable_;
    std::optional<InitializationFailureReason> initFailure_;
    std::string inFlight_;
    bool inFlightDeferred_ = false;
    bool initialized_ = false;
    bool holdInitialize_ = false;
    bool initRequested_ = false;
    bool restoreAnswer_ = true;
    std::size_t initializeCount_ = 0;
    std::size_t restoreCount_ = 0;
    int nextTransaction_ = 1;
    std::string stateFile_;
    std::optional<AutoAnswer> autoAnswer_;
    Liveness liveness_;  // guards the delayed answers
};

}  // namespace Engine
