#include "engine/platform/TestStore.h"

#include "engine/AtomicFile.h"
#include "engine/DelayedCalls.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace Engine {

TestStore::TestStore(std::string stateFile) : stateFile_(std::move(stateFile)) { Load(); }

// {"next": n, "unfinished": [{"id", "transactionId", "receipt"}, ...]}
void TestStore::Load() {
    if (stateFile_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(stateFile_, ec)) return;
    const std::optional<std::string> text = Resources::ReadFile(stateFile_);
    const nlohmann::json doc = nlohmann::json::parse(text.value_or(std::string()), nullptr, false);
    if (!doc.is_object() || !doc.value("unfinished", nlohmann::json()).is_array()) {
        Log::Error("TestStore: {} is not a test store's state; starting without unfinished purchases", stateFile_);
        return;
    }
    if (doc.contains("next") && doc["next"].is_number_integer()) nextTransaction_ = std::max(1, doc["next"].get<int>());
    for (const auto& entry : doc["unfinished"]) {
        if (!entry.is_object()) continue;
        Product p;
        p.id = entry.value("id", std::string());
        p.transactionId = entry.value("transactionId", std::string());
        p.receipt = entry.value("receipt", std::string());
        p.hasReceipt = !p.receipt.empty();
        if (!p.id.empty()) unfinished_.push_back(std::move(p));
    }
}

void TestStore::Save() const {
    if (stateFile_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto* products : {&unfinished_, &redelivering_})
        for (const Product& p : *products)
            list.push_back({{"id", p.id}, {"transactionId", p.transactionId}, {"receipt", p.receipt}});
    const nlohmann::json doc = {{"next", nextTransaction_}, {"unfinished", std::move(list)}};
    std::string why;
    if (!AtomicFile::WriteWhole(stateFile_, doc.dump(), &why)) Log::Error("TestStore: {}", why);
}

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
    Redeliver();
}

void TestStore::Redeliver() {
    // Until its turn, each purchase stays among the unfinished ones (also in the state file).
    std::vector<Product> again;
    again.swap(unfinished_);
    redelivering_.insert(redelivering_.end(), std::make_move_iterator(again.begin()), std::make_move_iterator(again.end()));
    while (!redelivering_.empty()) {
        Product p = std::move(redelivering_.front());
        redelivering_.erase(redelivering_.begin());
        Deliver(std::move(p));
    }
    Save();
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
    if (autoAnswer_) {
        Delay(0, liveness_.Wrap([this] { Decide(); }), DelayOptions().Unscaled());
    }
}

void TestStore::Decide() {
    if (!autoAnswer_ || inFlight_.empty()) return;
    switch (autoAnswer_->decision) {
        case Decision::Approve: Approve(autoAnswer_->payload); break;
        case Decision::Fail: Fail(autoAnswer_->reason); break;
        case Decision::LeavePending: LeavePending(); break;
    }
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
    // Unfinished until the listener finishes it (by its answer, or by a confirmation meanwhile).
    unfinished_.push_back(product);
    Save();
    auto process = listener_.processPurchase;
    PurchaseProcessingResult result = process ? process(product) : PurchaseProcessingResult::Complete;
    if (result != PurchaseProcessingResult::Complete) return;
    auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                           [&](const Product& p) { return p.transactionId == product.transactionId && p.id == product.id; });
    if (it == unfinished_.end()) return;  // confirmed while it was processed
    finished_.push_back(std::move(*it));
    unfinished_.erase(it);
    Save();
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
    Save();
}

void TestStore::RestoreTransactions(std::function<void(bool)> done) {
    ++restoreCount_;
    if (restoreAnswer_ && initialized_) {
        Redeliver();
    }
    if (done) done(restoreAnswer_ && initialized_);
}

}  // namespace Engine
