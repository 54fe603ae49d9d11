#pragma once
// Reward bundles: "id&count" pairs separated by ";".
#include "tables/ItemModel.h"
#include "ui/resources/TableModel.h"

namespace Norvane {

struct Reward {
    int id = 0;
    std::string itemList;
};
using RewardTable = TableOf<Reward>;
NORVANE_DECLARE_TABLE(Reward);

class RewardModel : public TableModel<RewardModel, Reward> {
public:
    const Reward* GetRewardById(int id) const { return FindById(id); }
    // One entry per pair of every row, in order.
    static std::vector<ItemStack> ConvertToItem(const std::vector<Reward>& rewards);
    // The bundle of one row; empty when the row is missing.
    std::vector<ItemStack> ConvertToItem(int rewardId) const;
    // The pairs of one bundle text: pieces without "&" (or empty) are skipped, parts after the
    // second ignored; a pair that is not two integers is skipped with a logged error.
    static std::vector<ItemStack> ParseItemList(std::string_view itemList);
    // "{sprite tag}x{count}" of the bundle's first pair; empty when it has none.
    std::string GetRewardTxtDesc(int rewardId) const;
    // "<sprite name=...>" of the fixed sprite names of currencies and materials.
    static std::string GetRewardTxtSprite(int itemId);
};

}  // namespace Norvane
