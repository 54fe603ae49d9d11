/*
 * Merges a purchase update so that an empty text never erases a known one: T3 survives an update
 * bringing only GPA.1.
 */
#include "shop/IAPReceiptInfo.h"

namespace Norvane {

void IAPReceiptInfo::Update(const IAPReceiptInfo& other) {
    if (other.id != id) return;
    if (!other.tran_id.empty()) tran_id = other.tran_id;
    if (!other.transaction_id.empty()) transaction_id = other.transaction_id;
    if (!other.payload.empty()) payload = other.payload;
}

}  // namespace Norvane
