#pragma once
// The bag operations of the item service: an ItemDataOp list applied to the bag in list order.

#include "protocol/BagIndex.h"
#include "sproto/Types.h"

namespace SprotoType {
class ItemData;
class ItemDataOp;
}

namespace Norvane {

struct ItemDataOps {
    // op -1 removes every entry whose item_uid is data.item_uid; 0 sets count of the first entry
    // with that item_uid to data.count; 1 appends data unless an entry with that item_uid exists;
    // any other op, and an op without data, changes nothing. A missing item_uid changes nothing.
    // `index` is the bag's index, kept by these calls; an operation finds its entry through it.
    static void Apply(sproto::RecordList<SprotoType::ItemData>& bag, BagIndex& index,
                      const sproto::RecordList<SprotoType::ItemDataOp>& ops);
    static void Apply(sproto::RecordList<SprotoType::ItemData>& bag, BagIndex& index,
                      const SprotoType::ItemDataOp& op);
    // The same with an index made for this list of operations.
    static void Apply(sproto::RecordList<SprotoType::ItemData>& bag,
                      const sproto::RecordList<SprotoType::ItemDataOp>& ops);
};

} // namespace Norvane
