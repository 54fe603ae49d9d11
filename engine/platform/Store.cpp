/*
 * Holds the process-wide store and the names of the failure reasons. Current returns the installed
 * store, or a shared headless one when none is installed, so callers need no null check. A
 * registered reset removes the installed store again.
 */
#include "engine/platform/Store.h"
#include "engine/Singleton.h"

#include "engine/platform/HeadlessStore.h"

namespace Engine {
namespace {

std::unique_ptr<Store>& Installed() {
    // Allocated and not freed, so the slot stays usable while other static objects are being
    // destroyed.
    static auto* store = new std::unique_ptr<Store>();  // lives for the whole process
    return *store;
}

}  // namespace

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    // Reached only by a value outside the enumerators; without a default case, the compiler can
    // warn about an enumerator that has no name here.
    return "Unknown";
}

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

Store& Store::Current() {
    static auto* headless = new HeadlessStore();
    auto& store = Installed();
    return store ? *store : *headless;
}

// Destroys the store installed before, so a reference taken from Current() must not be kept across
// this call. Null brings back the headless store.
void Store::Install(std::unique_ptr<Store> store) { Installed() = std::move(store); }

namespace {
void ResetStore() { Store::Install(nullptr); }
const bool kStoreResetRegistered = StaticState::Register(&ResetStore);
}  // namespace

}  // namespace Engine
