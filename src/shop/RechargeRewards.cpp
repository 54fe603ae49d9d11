/*
 * Turns a Reward row's item text into a map, a diamond count or item records, and shows the
 * outcome of a recharge reply. Pairs does the row lookup, so DiamondsOf gets its empty map, and
 * thus 0, for a missing row. The functions are static and keep no state here.
 */
#include "shop/RechargeRewards.h"

#include "core/util/StringHelper.h"
#include "mail/DialogItems.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PRecharge.h"
#include "tables/ErrorCodeModel.h"
#include "tables/RewardModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"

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

void RechargeRewards::ShowRechargeReply(const std::shared_ptr<sproto::Record>& reply, std::function<void()> dismissed) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PRecharge::response>(reply);
    // A null reply or a record of another type ends here: nothing is shown and `dismissed` is not
    // run.
    if (!rsp) return;
    if (rsp->result() == 0) {
        MessageBox::ShowReward(kDocShopBuy, kDocCongratulations, DialogItemsOf(rsp->data()),
                               [dismissed = std::move(dismissed)](MsgBoxBtnType) {
                                   // The default argument is an empty function, and calling that
                                   // would throw.
                                   if (dismissed) dismissed();
                               });
        return;
    }
    const ErrorCode* error = ErrorCodeModel::Instance().GetErrorCodeById(rsp->result());
    MessageTips::Show(error ? error->cnDesc : std::string());
}

}  // namespace Norvane
