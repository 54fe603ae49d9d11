/*
 * Copies wire item records into the plain structs of the shared dialogs, keeping list order.
 */
#include "mail/DialogItems.h"

#include "protocol/SprotoType/ItemData.h"

namespace Norvane {

DialogItem DialogItemOf(const SprotoType::ItemData& item) {
    DialogItem d;
    d.item_uid = item.item_uid();
    d.item_id = item.item_id();
    d.count = item.count();
    return d;
}

std::vector<DialogItem> DialogItemsOf(const sproto::RecordList<SprotoType::ItemData>& items) {
    std::vector<DialogItem> out;
    if (!items) return out;
    // Skipped nulls shorten the result, so its indexes may differ from the input's.
    for (const auto& item : *items)
        if (item) out.push_back(DialogItemOf(*item));
    return out;
}

}  // namespace Norvane
