#include "engine/platform/TestStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

void TestStore::Initialize(StoreListener listener, std::vector<ProductDefinition> products) {
    listener_ = std::move(listener);
    definitions_ = std::move(products);
    ++initializeCount_;
    initRequested_ = true;
    if (!holdInitialize_) CompleteInitialize();
}

void TestStore::CompleteInitialize() {
    if (!initRequested_) return;
    initRequested_ = false;
    if (initFailure_) {
        initialized_ = false;
        auto answer = listener_.onInitializeFailed;
        if (answer) answer(*initFailure_);
        return;
    }
    products_.clear();
    for (const auto& d : definitions_) {
        if (missing_.count(d.id)) continue;
        Product p;
        p.id = d.id;
        p.type = d.type;
        if (auto price = prices_.find(d.id); price != prices_.end()) p.priceText = price->second;
        p.availableToPurchase = !unavailable_.count(d.id);
        products_.push_back(std::move(p));
    }
    if (products_.empty()) {
        initialized_ = false;
        auto answer = listener_.onInitializeFailed;
        if (answer) answer(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    initialized_ = true;
    auto ready = listener_.onInitialized;
    if (ready) ready();
    // A store hands unfinished purchases over again each time it starts.
    std::vector<Product> again;
    again.swap(unfinished_);
    for (auto& p : again) Deliver(std::move(p));
}

std::optional<Product> TestStore::FindProduct(std::string_view id) const {
    for (const auto& p : products_)
        if (p.id == id) return p;
    return std::nullopt;
}

Product TestStore::ProductOrStub(std::string_view id) const {
    if (auto p = FindProduct(id)) return *p;
    Product stub;
    stub.id = std::string(id);
    return stub;
}

void TestStore::InitiatePurchase(std::string_view productId) {
    purchaseRequests_.emplace_back(productId);
    auto fail = [&](PurchaseFailureReason reason) {
        auto answer = listener_.onPurchaseFailed;
        if (answer) answer(ProductOrStub(productId), reason);
    };
    if (!initialized_) return fail(PurchaseFailureReason::PurchasingUnavailable);
    auto product = FindProduct(productId);
    if (!product || !product->availableToPurchase) return fail(PurchaseFailureReason::ProductUnavailable);
    if (!inFlight_.empty()) return fail(PurchaseFailureReason::ExistingPurchasePending);
    inFlight_ = std::string(productId);
    inFlightDeferred_ = false;
}

bool TestStore::Approve(std::string payload) {
    if (inFlight_.empty()) return false;
    Product product = ProductOrStub(inFlight_);
    inFlight_.clear();
    inFlightDeferred_ = false;
    product.transactionId = "TEST-" + std::to_string(nextTransaction_++);
    nlohmann::json receipt = {{"Store", "TestStore"}, {"TransactionID", product.transactionId}, {"Payload", payload}};
    product.receipt = receipt.dump();
    product.hasReceipt = true;
    Deliver(std::move(product));
    return true;
}

void TestStore::Deliver(Product product) {
    auto process = listener_.processPurchase;
    PurchaseProcessingResult result = process ? process(product) : PurchaseProcessingResult::Complete;
    if (result == PurchaseProcessingResult::Complete) {
        finished_.push_back(std::move(product));
    } else {
        unfinished_.push_back(std::move(product));
    }
}

bool TestStore::Fail(PurchaseFailureReason reason) {
    if (inFlight_.empty()) return false;
    Product product = ProductOrStub(inFlight_);
    inFlight_.clear();
    inFlightDeferred_ = false;
    auto answer = listener_.onPurchaseFailed;
    if (answer) answer(product, reason);
    return true;
}

bool TestStore::LeavePending() {
    if (inFlight_.empty() || inFlightDeferred_) return false;
    inFlightDeferred_ = true;
    Product product = ProductOrStub(inFlight_);
    auto answer = listener_.onPurchaseDeferred;
    if (answer) answer(product);
    return true;
}

void TestStore::ConfirmPendingPurchase(std::string_view productId) {
    auto it = std::find_if(unfinished_.begin(), unfinished_.end(), [&](const Product& p) { return p.id == productId; });
    if (it == unfinished_.end()) return;
    finished_.push_back(std::move(*it));
    unfinished_.erase(it);
}

void TestStore::RestoreTransactions(std::function<void(bool)> done) {
    ++restoreCount_;
    if (restoreAnswer_ && initialized_) {
        std::vector<Product> again;
        again.swap(unfinished_);
        for (auto& p : again) Deliver(std::move(p));
    }
    if (done) done(restoreAnswer_ && initialized_);
}

}  // namespace Engine
