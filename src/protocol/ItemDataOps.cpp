#include "protocol/ItemDataOps.h"

#include "protocol/ListRules.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"

namespace Norvane {

namespace {
int64_t uidOf(const SprotoType::ItemData& i) { return i.item_uid(); }
} // namespace

void ItemDataOps::Apply(sproto::RecordList<SprotoType::ItemData>& bag, const SprotoType::ItemDataOp& op) {
    const std::shared_ptr<SprotoType::ItemData>& data = op.data();
    if (!data) return;
    switch (op.op()) {
    case -1:
        ListRules::RemoveAllBy(bag, data->item_uid(), uidOf);
        break;
    case 0:
        if (auto stored = ListRules::FindBy(bag, data->item_uid(), uidOf)) stored->set_count(data->count());
        break;
    case 1:
        if (!ListRules::FindBy(bag, data->item_uid(), uidOf)) {
            if (!bag) bag = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
            bag->push_back(data);
        }
        break;
    default:
        break;
    }
}

void ItemDataOps::Apply(sproto::RecordList<SprotoType::ItemData>& bag,
                        const sproto::RecordList<SprotoType::ItemDataOp>& ops) {
    if (!ops) return;
    for (const auto& op : *ops)
        if (op) Apply(bag, *op);
}

} // namespace Norvane
