#pragma once
// Reward helpers: the name of a reward bundle, and the forms a list of reward items takes on
// the way from a reply to the reward screens (the wire records and the dialogs' items).
#include "sproto/Types.h"
#include "ui/dialogs/DialogItem.h"

#include <memory>
#include <string>
#include <vector>

namespace SprotoType {
class ItemData;
}

namespace Norvane {

struct ItemStack;
struct Reward;

class RewardExtension {
public:
    // The name of the first item of the bundle that the item table knows; empty when none.
    static std::string GetRewardName(const Reward& reward);

    static std::vector<DialogItem> ToDialogItems(const sproto::RecordList<SprotoType::ItemData>& items);
    static std::shared_ptr<SprotoType::ItemData> ToItemData(const DialogItem& item);
    // Bundle items as records with item_uid 0.
    static sproto::RecordList<SprotoType::ItemData> ToItemDatas(const std::vector<ItemStack>& stacks);
};

}  // namespace Norvane
