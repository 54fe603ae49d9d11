#pragma once
// Bag entries as the local server's modules report them in item operations (the entries
// themselves change only through the ledger, PaidItems.h).
#include "localserver/LocalServerState.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Norvane {

// A copy of a bag entry's identity and count, for an item operation's data.
inline std::shared_ptr<SprotoType::ItemData> CopyItemEntry(const SprotoType::ItemData& e) {
    auto copy = std::make_shared<SprotoType::ItemData>();
    copy->set_item_uid(e.item_uid());
    copy->set_item_id(e.item_id());
    copy->set_count(e.count());
    copy->set_got_time(e.got_time());
    return copy;
}

// The item operations of a reply (op 1 added, 0 changed, -1 removed), in order.
using ItemOps = std::shared_ptr<std::vector<std::shared_ptr<SprotoType::ItemDataOp>>>;

inline ItemOps NewItemOps() { return std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemDataOp>>>(); }

inline void AddItemOp(ItemOps& ops, int op, std::shared_ptr<SprotoType::ItemData> data) {
    auto entry = std::make_shared<SprotoType::ItemDataOp>();
    entry->set_op(op);
    entry->set_data(std::move(data));
    ops->push_back(std::move(entry));
}

}  // namespace Norvane
