#pragma once
// The store of a platform without in-app purchases (this one): it never becomes ready,
// Initialize answers PurchasingUnavailable, every purchase fails with PurchasingUnavailable and
// a restore answers false.
#include "engine/platform/Store.h"

namespace Engine {

class HeadlessStore final : public Store {
public:
    void Initialize(StoreListener listener, std::vector<ProductDefinition> products) override;
    bool IsInitialized() const override { return false; }
    void ClearListener() override { listener_ = {}; }
    std::vector<Product> products() const override { return {}; }
    std::optional<Product> FindProduct(std::string_view) const override { return std::nullopt; }
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view) override {}
    void RestoreTransactions(std::function<void(bool)> done) override;

private:
    StoreListener listener_;
};

}  // namespace Engine
