/*
 * Converts reward items between three forms: the stacks parsed from a bundle, the wire records and
 * the dialogs' items. The functions keep no state, and the conversions build new objects, so
 * changing a result leaves its source as it was.
 */
#include "items/rewards/RewardExtension.h"

#include "protocol/SprotoType/ItemData.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"

#include <limits>

namespace Norvane {

std::string RewardExtension::GetRewardName(const Reward& reward) {
    for (const ItemStack& stack : RewardModel::ParseItemList(reward.itemList))
        if (const Item* row = ItemModel::Instance().GetItemByIdFast(stack.item_id)) return row->name;
    return {};
}

// A null list gives an empty result. Null records are dropped, so positions may differ from the
// source list.
std::vector<DialogItem> RewardExtension::ToDialogItems(const sproto::RecordList<SprotoType::ItemData>& items) {
    std::vector<DialogItem> out;
    if (!items) return out;
    out.reserve(items->size());
    for (const auto& item : *items)
        if (item) out.push_back(DialogItem{item->item_uid(), item->item_id(), item->count(), item->decompose()});
    return out;
}

std::shared_ptr<SprotoType::ItemData> RewardExtension::ToItemData(const DialogItem& item) {
    auto data = std::make_shared<SprotoType::ItemData>();
    // The wire's uids are 32-bit; a dialog item built from a wire record always fits.
    if (item.item_uid >= std::numeric_limits<std::int32_t>::min() && item.item_uid <= std::numeric_limits<std::int32_t>::max())
        data->set_item_uid(static_cast<std::int32_t>(item.item_uid));
    data->set_item_id(item.item_id);
    data->set_count(item.count);
    // Written only when it is not zero, since RewardPanel asks HasDecompose before it reads the
    // value.
    if (item.decompose != 0) data->set_decompose(item.decompose);
    return data;
}

// Never returns null: without stacks the list is empty, so callers can iterate over it without a
// check.
sproto::RecordList<SprotoType::ItemData> RewardExtension::ToItemDatas(const std::vector<ItemStack>& stacks) {
    auto out = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
    out->reserve(stacks.size());
    for (const ItemStack& s : stacks) {
        auto data = std::make_shared<SprotoType::ItemData>();
        data->set_item_uid(0);
        data->set_item_id(s.item_id);
        data->set_count(s.count);
        out->push_back(std::move(data));
    }
    return out;
}

}  // namespace Norvane
