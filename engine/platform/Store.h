#pragma once
// The device's in-app purchase service. The game starts it with the ids of its products and a
// listener; the store answers through the listener on the main thread:
//
//   onInitialized / onInitializeFailed   after Initialize
//   processPurchase                      a purchase went through (or an unfinished one is
//                                        delivered again); answer Complete to finish it, or
//                                        Pending and call ConfirmPendingPurchase later
//   onPurchaseFailed                     a purchase did not go through, with the reason
//   onPurchaseDeferred                   a purchase waits for an outside approval; its outcome
//                                        comes later through processPurchase or onPurchaseFailed
//
// Every purchase request is answered exactly once by processPurchase, onPurchaseFailed or
// onPurchaseDeferred (a deferred one once more when it is decided). Listener functions should
// hold Refs, not raw pointers, to the objects they call.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string priceText;            // the price as the store shows it ("¥6.00")
    bool availableToPurchase = false;
    bool hasReceipt = false;
    std::string transactionId;        // of the purchase being delivered, when there is one
    std::string receipt;              // JSON object {"Store", "TransactionID", "Payload"}
};

// Why a purchase failed. The values are stable (the game indexes its texts with them).
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
const char* InitializationFailureReasonName(InitializationFailureReason reason);

enum class PurchaseProcessingResult { Complete, Pending };

struct StoreListener {
    std::function<void()> onInitialized;
    std::function<void(InitializationFailureReason)> onInitializeFailed;
    // Absent: every purchase counts as Complete.
    std::function<PurchaseProcessingResult(const Product&)> processPurchase;
    std::function<void(const Product&, PurchaseFailureReason)> onPurchaseFailed;
    std::function<void(const Product&)> onPurchaseDeferred;
};

class Store {
public:
    virtual ~Store() = default;

    // Starts the store with these products; the answer comes through the listener. The
    // listener replaces any earlier one.
    virtual void Initialize(StoreListener listener, std::vector<ProductDefinition> products) = 0;
    virtual bool IsInitialized() const = 0;
    // Forgets the listener (its owner is going away); the store answers nobody until the next
    // Initialize.
    virtual void ClearListener() = 0;

    // The products the store knows (after a successful Initialize).
    virtual std::vector<Product> products() const = 0;
    virtual std::optional<Product> FindProduct(std::string_view id) const = 0;

    // Starts the purchase of one product; answered once through the listener.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    // Finishes a purchase that processPurchase answered with Pending.
    virtual void ConfirmPendingPurchase(std::string_view productId) = 0;
    // Asks the store to deliver earlier purchases again (through processPurchase); `done` gets
    // whether the store could ask.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;

    // The process-wide store: the headless one unless a test or the program installs another.
    // Main thread; null puts the headless one back.
    static Store& Current();
    static void Install(std::unique_ptr<Store> store);
};

}  // namespace Engine
