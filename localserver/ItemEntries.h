#pragma once
// Item lists and item operations on the local server: the one name of each (ItemList, ItemOps)
// and the one way to make an item record or a list (NewItem, NewItemList, ItemsOf), for rewards,
// prices and replies; bag entries as modules report them in item operations (the entries
// themselves change only through the ledger, PaidItems.h).
//
//   PayItems(call, ItemsOf(kEnergyItem, 30));                  // a list of one item
//   ItemList shown = NewItemList({NewItem(item, 1), copy});    // a list of these records
#include "localserver/LocalServerState.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "sproto/Types.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Norvane {

// A list of items: a reward, a price, what a reply or a push carries.
using ItemList = sproto::RecordList<SprotoType::ItemData>;

// A new record of `count` of an item (no uid: not an entry of the bag).
inline std::shared_ptr<SprotoType::ItemData> NewItem(int itemId, int count) {
    auto item = std::make_shared<SprotoType::ItemData>();
    item->set_item_id(itemId);
    item->set_count(count);
    return item;
}

// A new list of these records, in order (none: an empty list).
inline ItemList NewItemList(std::vector<std::shared_ptr<SprotoType::ItemData>> items = {}) {
    return std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>(std::move(items));
}

// The item of a count, as a list of one.
inline ItemList ItemsOf(int itemId, int count) { return NewItemList({NewItem(itemId, count)}); }

// Bag entries one frame to the client always holds, as a list of entries or of item operations:
// an entry's operation with five integers at their largest takes 74 bytes encoded, at most 84
// zero-packed, so 700 of them stay below the frame's 65,534 bytes with room for the header and
// the cipher.
inline constexpr std::size_t kBagEntriesAFrame = 700;

// A copy of a bag entry's identity and count, for an item operation's data.
inline std::shared_ptr<SprotoType::ItemData> CopyItemEntry(const SprotoType::ItemData& e) {
    auto copy = std::make_shared<SprotoType::ItemData>();
    copy->set_item_uid(e.item_uid());
    copy->set_item_id(e.item_id());
    copy->set_count(e.count());
    copy->set_got_time(e.got_time());
    return copy;
}

// The item operations of a reply or a push (op 1 added, 0 changed, -1 removed), in order.
using ItemOps = std::shared_ptr<std::vector<std::shared_ptr<SprotoType::ItemDataOp>>>;

inline ItemOps NewItemOps() { return std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemDataOp>>>(); }

inline void AddItemOp(ItemOps& ops, int op, std::shared_ptr<SprotoType::ItemData> data) {
    auto entry = std::make_shared<SprotoType::ItemDataOp>();
    entry->set_op(op);
    entry->set_data(std::move(data));
    ops->push_back(std::move(entry));
}

}  // namespace Norvane
