#pragma once
// One store purchase in progress: the order the server made for a store product (`tran_id`) and,
// once the store has completed the payment, the store's transaction and the data the server
// verifies (`payload`). Empty texts are absent. The callbacks are never stored.
#include "shop/PurchaseCallbacks.h"

#include <functional>
#include <string>

namespace Norvane {

struct IAPReceiptInfo {
    std::string id;              // the store product id
    std::string tran_id;         // the server's transaction id of the order
    std::string transaction_id;  // the store's transaction id
    std::string payload;         // {"receipt_data": ...}, sent for verification
    RewardCallback callback;
    // Takes the failure state of a verdict on a re-sent receipt (see IAPManager::CheckAndBuyProduct).
    std::function<void(int state)> fail_calback;

    // With the same id: takes each of tran_id, transaction_id and payload that `other` has.
    void Update(const IAPReceiptInfo& other);
    // All three texts the server needs to verify it.
    bool Complete() const { return !tran_id.empty() && !transaction_id.empty() && !payload.empty(); }
};

}  // namespace Norvane
