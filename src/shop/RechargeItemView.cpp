/*
 * Draws one product row. Init makes sure the child parts are looked up, writes the fields common
 * to all groups, then lets a switch on the sale group decide which of the count, bonus and
 * sold-out parts are visible. Purchase counts come from RechargeProxy and diamond amounts from
 * RechargeRewards. The switch also settles the badge's opacity and the bonus tag, which the
 * effects at the end read, so those have to come last. Each handled group sets the visibility of
 * the parts it does not use too, so nothing is left over from an earlier fill.
 */
#include "shop/RechargeItemView.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/RechargeModel.h"
#include "shop/RechargeProxy.h"
#include "shop/RechargeRewards.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/atlas/ColorHelp.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"

#include <fmt/format.h>

namespace Norvane {

// Called from both Awake and Init; the flag lets the first call do the lookup and later ones
// return at once, so Init works whether or not Awake has run.
void RechargeItemView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    info = PanelParts::Get<Engine::Text>(go, "info");
    icon = PanelParts::Get<Engine::Image>(go, "icon");
    name = PanelParts::Get<Engine::Text>(go, "name");
    num = PanelParts::Get<Engine::Text>(go, "num_root/num");
    price = PanelParts::Get<Engine::Text>(go, "price");
    first_pay = PanelParts::Get<Engine::GameObject>(go, "first_pay", PanelParts::kHidden);
    first_pay_num = PanelParts::Get<Engine::Text>(go, "first_pay/first_pay_num");
    sold_out = PanelParts::Get<Engine::GameObject>(go, "sold_out", PanelParts::kHidden);
    best_sell = PanelParts::Get<Engine::Image>(go, "best_sell", PanelParts::kHidden);
    button = PanelParts::Get<Engine::Button>(go, "button");
}

void RechargeItemView::Init(const Recharge& row, UIPanel* panel) {
    Bind();
    // Only the address is kept, so the row must outlive this view, as table rows do.
    data = &row;
    const RechargeProxy* proxy = ProxyManager::GetProxy<RechargeProxy>();
    if (icon) {
        AtlasManager* atlas = AtlasManager::Instance();
        // Without an atlas or a sprite for the id, the icon keeps the picture it had.
        if (auto sprite = atlas ? atlas->GetIconById(row.icon) : nullptr) {
            icon->SetSprite(sprite->name, sprite->size);
            icon->SetNativeSize();
        }
    }
    PanelParts::SetText(name, row.name);
    PanelParts::SetText(price, "￥" + std::to_string(row.price));
    PanelParts::SetShown(best_sell, row.hot > 0);
    if (best_sell && row.hot > 0) PanelParts::SetAtlasSprite(best_sell, row.hot == 2 ? kOfferBadge : kBestSellerBadge);
    float badgeAlpha = 1.0f;
    Engine::GameObject* numRoot = num ? num->gameObject()->parent() : nullptr;

    switch (row.type) {
        case 2: {  // gift pack: purchases left today
            PanelParts::SetShown(first_pay, false);
            PanelParts::SetShown(numRoot, false);
            // Without a proxy the count is -1, which matches neither test below, so the info line
            // and the sold-out mark both stay hidden. A count of 3 shows "今日剩余3次"; a count of 0
            // shows the sold-out mark alone.
            const int left = proxy ? proxy->GetPackageLeftTime(row.id) : -1;
            PanelParts::SetShown(info, left > 0);
            if (left > 0) PanelParts::SetText(info, StringHelper::Fmt("今日剩余{0}次", {left}));
            PanelParts::SetShown(sold_out, left == 0);
            if (left == 0) badgeAlpha = kSoldOutAlpha;
            break;
        }
        case 3: {  // diamond pack: the diamonds and the first-purchase bonus
            PanelParts::SetShown(first_pay, false);
            PanelParts::SetShown(sold_out, false);
            PanelParts::SetShown(numRoot, true);
            PanelParts::SetText(num, std::to_string(RechargeRewards::DiamondsOf(row.showReward)));
            // Runs after the new number is set, so that the layout is worked out from the current
            // text.
            if (numRoot) UIChildren::FixLayoutGroup(numRoot);
            const bool bonus = proxy ? proxy->HasDiamondExtraReward(row.id) : false;
            if (bonus) {
                const int extra = RechargeRewards::DiamondsOf(row.extraData);
                PanelParts::SetText(info, "首次加赠" + std::to_string(extra));
                PanelParts::SetText(first_pay_num, std::to_string(extra));
            }
            PanelParts::SetShown(info, bonus);
            // The tag was hidden at the top of this case, so a pack with gorgeousTag 0 announces
            // its bonus in the info line only.
            if (row.gorgeousTag > 0) PanelParts::SetShown(first_pay, bonus);
            break;
        }
        case 6: {  // event bag: purchases left today and in all
            PanelParts::SetShown(first_pay, false);
            PanelParts::SetShown(numRoot, false);
            const int today = proxy ? proxy->GetActivityLimitTimeToday(row.id) : 0;
            const int total = proxy ? proxy->GetActivityLimitTime(row.id) : 0;
            std::string text;
            // extraData is the daily limit here. Each line appears only when its limit is above 0:
            // 2 left today and 5 in all give two lines, and a bag with neither limit gets an empty
            // text.
            if (row.extraData > 0) text += StringHelper::Fmt("今日剩余{0}次\n", {today});
            if (row.totalLimit > 0) text += StringHelper::Fmt("总计剩余{0}次", {total});
            PanelParts::SetText(info, text);
            PanelParts::SetShown(info, true);
            // A limit that is not set cannot sell the bag out: with extraData -1 and totalLimit
            // 10, only a total of 0 counts. Without a proxy both counts are 0, so a bag with
            // either limit reads as sold out.
            const bool soldOut = (row.extraData > 0 && today == 0) || (row.totalLimit > 0 && total == 0);
            PanelParts::SetShown(sold_out, soldOut);
            if (soldOut) badgeAlpha = kSoldOutAlpha;
            break;
        }
        default: break;
    }
    if (best_sell) ColorHelp::ColorAlpha(best_sell, badgeAlpha);

    // Effects, ordered above the screen.
    Engine::Transform* iconAt = icon ? icon->gameObject()->transform() : nullptr;
    // The opacity is either 1 or kSoldOutAlpha (0.6), so 0.9 just tells the two apart without an
    // exact float comparison; a faded badge gets no effect.
    if (best_sell && best_sell->gameObject()->activeSelf() && badgeAlpha > 0.9f)
        UIEffects::AddEffect("Effect_Recharge_Hot", best_sell->gameObject()->transform(), panel);
    if (first_pay && first_pay->activeSelf())
        UIEffects::AddEffect("Effect_Recharge_Extra", first_pay->transform(), panel);
    if (iconAt) {
        UIEffects::AddEffect("Effect_Recharge_Frame", iconAt, panel);
        if (row.Effect != "-1" && !row.Effect.empty()) UIEffects::AddEffect(row.Effect, iconAt, panel);
    }
}

}  // namespace Norvane
