/*
 * Applies add, set and remove operations to a bag, finding entries through an index that must
 * change together with the bag. The list forms run the single-operation form on each element in
 * order, so later operations see the effect of earlier ones.
 */
#include "protocol/ItemDataOps.h"

#include "protocol/ListRules.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"

namespace Norvane {

namespace {
int64_t uidOf(const SprotoType::ItemData& i) { return i.item_uid(); }
} // namespace

void ItemDataOps::Apply(sproto::RecordList<SprotoType::ItemData>& bag, BagIndex& index,
                        const SprotoType::ItemDataOp& op) {
    const std::shared_ptr<SprotoType::ItemData>& data = op.data();
    if (!data) return;
    const int64_t uid = data->item_uid();
    switch (op.op()) {
    case -1:
        if (index.First(bag, uid)) {
            ListRules::RemoveAllBy(bag, uid, uidOf);
            // The index hears of a removal or an append right after the bag has changed, so the
            // next lookup matches the bag.
            index.RemovedAll(bag, uid);
        }
        break;
    case 0:
        // Only the count changes, not the uid, so the index needs no update.
        if (auto stored = index.First(bag, uid)) stored->set_count(data->count());
        break;
    case 1:
        if (!index.First(bag, uid)) {
            if (!bag) bag = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
            // The bag shares the operation's record, so a later set on this uid writes into it.
            bag->push_back(data);
            index.Appended(bag, data);
        }
        break;
    default:
        break;
    }
}

void ItemDataOps::Apply(sproto::RecordList<SprotoType::ItemData>& bag, BagIndex& index,
                        const sproto::RecordList<SprotoType::ItemDataOp>& ops) {
    if (!ops) return;
    for (const auto& op : *ops)
        if (op) Apply(bag, index, *op);
}

void ItemDataOps::Apply(sproto::RecordList<SprotoType::ItemData>& bag,
                        const sproto::RecordList<SprotoType::ItemDataOp>& ops) {
    BagIndex index;
    Apply(bag, index, ops);
}

} // namespace Norvane
