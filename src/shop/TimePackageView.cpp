/*
 * Draws one purchasable pack on a view whose parts are found by path, and supplies static rules
 * that other offer screens can call. Init binds the parts, resolves the pack to its Recharge row,
 * then hands that row to FillRewards and the pack to ShowPrices. The static helpers take their
 * widgets as arguments, so they touch none of this view's own fields.
 */
#include "shop/TimePackageView.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/rewards/RewardItemView.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "protocol/SprotoType/TimeLimitPackDataDetail.h"
#include "shop/RechargeModel.h"
#include "shop/RechargeRewards.h"
#include "shop/TimeLimitPackModel.h"
#include "shop/TimeLimitPackPushModel.h"
#include "tables/RewardModel.h"
#include "ui/widgets/UIRows.h"

namespace Norvane {

void TimePackageView::Bind() {
    // Awake and Init both come here, so Init also works on a view that has not been awakened yet;
    // the flag limits the lookups to one run.
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    role = PanelParts::Get<Engine::Image>(go, "role");
    item_temple = PanelParts::Get<RewardItemView>(go, "items/item_temple");
    buy = PanelParts::Get<Engine::Button>(go, "buy");
    org_price = PanelParts::Get<Engine::Text>(go, "org_price");
    org_price_icon = PanelParts::Get<Engine::GameObject>(go, "org_price_icon", PanelParts::kHidden);
    price = PanelParts::Get<Engine::Text>(go, "price");
    had = PanelParts::Get<Engine::GameObject>(go, "had", PanelParts::kHidden);
    // This cell is the template handed to FillRewards, so it starts hidden itself.
    if (item_temple) item_temple->gameObject()->SetActive(false);
}

const TimeLimitPackPush* TimePackageView::ValidOffer(const std::shared_ptr<SprotoType::TimeLimitPackData>& info) {
    // Each null test stands before the read it protects, so a missing record or pack list ends
    // here with null.
    if (!info || info->state() == -1 || !info->pack_data() || info->pack_data()->empty()) return nullptr;
    return TimeLimitPackPushModel::Instance().GetTimeLimitPackPushById(info->id());
}

bool TimePackageView::FillRewards(RewardItemView* templ, const Recharge& recharge, bool smallIcons) {
    if (!RewardModel::Instance().GetRewardById(recharge.showReward)) {
        // A count of zero leaves no cells from an earlier pack, and the null filler then has
        // nothing to fill.
        UIRows::FillGroupView<RewardItemView>(templ, 0, nullptr);
        return false;
    }
    const auto items = RechargeRewards::Items(RechargeRewards::Pairs(recharge.showReward));
    UIRows::FillGroupView<RewardItemView>(templ, static_cast<int>(items.size()), [&](int i, RewardItemView* cell) {
        cell->Init(items[i]);
        if (smallIcons && cell->icon)
            if (auto* rect = cell->icon->gameObject()->GetComponent<Engine::RectTransform>())
                rect->SetSizeDelta({kCellIconSize, kCellIconSize});
    });
    return true;
}

void TimePackageView::ShowPrices(const TimeLimitPack& package, Engine::Text* orgPrice, Engine::GameObject* orgPriceIcon,
                                 Engine::Text* price) {
    PanelParts::SetShown(orgPriceIcon, package.showPriceTYpe == 2);
    // With showPrice 30, type 1 gives "￥30", type 2 gives "30" beside the icon, and another type
    // gives a bare "30".
    PanelParts::SetText(orgPrice, (package.showPriceTYpe == 1 ? "￥" : "") + std::to_string(package.showPrice));
    PanelParts::SetText(price, "￥" + std::to_string(package.price));
}

void TimePackageView::Init(const TimeLimitPack& package, const SprotoType::TimeLimitPackDataDetail& info) {
    Bind();
    recharge = RechargeModel::Instance().GetRechargeById(package.rechargeId);
    // FillRewards tests the reward row too, but testing it here hides the whole view before any
    // part is drawn. The success path leaves the active state as it finds it.
    if (!recharge || !RewardModel::Instance().GetRewardById(recharge->showReward)) {
        gameObject()->SetActive(false);
        return;
    }
    FillRewards(item_temple, *recharge, true);
    if (role) {
        // The prefix already ends in 0, so chrId 3 gives TimeLimitPack_txt_name03. The native size
        // comes from the sprite, so it is applied after the sprite is set.
        PanelParts::SetAtlasSprite(role, kRolePrefix + std::to_string(package.chrId));
        role->SetNativeSize();
    }
    // State 0 shows the button and state 1 the mark; any other value hides both.
    PanelParts::SetShown(buy, info.state() == 0);
    PanelParts::SetShown(had, info.state() == 1);
    ShowPrices(package, org_price, org_price_icon, price);
}

}  // namespace Norvane
