#include "shop/RechargeRewards.h"

#include "core/util/StringHelper.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/RewardModel.h"

namespace Norvane {

IdDict RechargeRewards::Pairs(int rewardId) {
    const Reward* row = RewardModel::Instance().GetRewardById(rewardId);
    return row ? StringHelper::String2IdDict(row->itemList) : IdDict();
}

int RechargeRewards::DiamondsOf(int rewardId) { return Pairs(rewardId).Get(kDiamond); }

std::vector<std::shared_ptr<SprotoType::ItemData>> RechargeRewards::Items(const IdDict& pairs) {
    std::vector<std::shared_ptr<SprotoType::ItemData>> items;
    for (const auto& [id, count] : pairs) {
        auto item = std::make_shared<SprotoType::ItemData>();
        item->set_item_id(id);
        item->set_count(count);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace Norvane
