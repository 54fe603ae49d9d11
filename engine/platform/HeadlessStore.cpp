/*
 * Answers each request at once, inside the call, with a refusal through the caller's callbacks.
 */
#include "engine/platform/HeadlessStore.h"

#include "engine/Log.h"

namespace Engine {

void HeadlessStore::Initialize(StoreListener listener, std::vector<ProductDefinition> /*products*/) {
    listener_ = std::move(listener);
    Log::Info("in-app purchases are not available on this platform");
    // A copy, so the callback may call ClearListener while it runs.
    auto answer = listener_.onInitializeFailed;
    if (answer) answer(InitializationFailureReason::PurchasingUnavailable);
}

void HeadlessStore::InitiatePurchase(std::string_view productId) {
    auto answer = listener_.onPurchaseFailed;
    if (!answer) return;
    // Only the id is filled in; the other fields keep their defaults.
    Product product;
    product.id = std::string(productId);
    answer(product, PurchaseFailureReason::PurchasingUnavailable);
}

void HeadlessStore::RestoreTransactions(std::function<void(bool)> done) {
    if (done) done(false);
}

}  // namespace Engine
