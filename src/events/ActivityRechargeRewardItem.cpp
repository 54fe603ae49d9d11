/*
 * Draws one top-up tier as a list row and sends its claim. InitItem finds the widgets and wires
 * the button, and must run before SetItemData, which copies the tier into row and shows the
 * widgets that fit its state. State and score are read from the current RecurringEvents service at
 * each draw and are not kept, so a row shows a change only when SetItemData runs again.
 * OnGetBtnClick claims the tier last stored in row.
 */
#include "events/ActivityRechargeRewardItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/RecurringEvents.h"
#include "events/SevenTaskRewardItem.h"
#include "items/rewards/RewardExtension.h"
#include "protocol/SprotoType/ActivityRechargeData.h"
#include "tables/DocModel.h"
#include "tables/RewardModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {

// Each cell is switched on or off on every call, so a row given a new tier keeps nothing of the
// old one. With three cells, a reward of two items hides the third cell, and a reward of five
// shows its first three.
void ActivityRechargeRewardItem::FillRewards(const std::vector<Engine::Ref<SevenTaskRewardItem>>& cells, int rewardId) {
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(rewardId);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        SevenTaskRewardItem* cell = cells[k].Get();
        if (!cell) continue;
        cell->gameObject()->SetActive(k < items.size());
        if (k < items.size()) cell->SetData(items[k]);
    }
}

void ActivityRechargeRewardItem::InitItem() {
    using P = PanelParts;
    // scoreText marks the lookup as done. A second pass would append three more cells to rewards
    // and add another click handler.
    if (!scoreText) {
        scoreText = P::Get<Engine::Text>(this, "scoreText");
        for (int k = 1; k <= 3; ++k)
            rewards.emplace_back(P::Get<Engine::GameObject>(this, fmt::format("rewards/reward{}", k))->GetOrAddComponent<SevenTaskRewardItem>());
        notReach = P::Get<Engine::GameObject>(this, "notReach", P::kHidden);
        getBtn = P::Get<Engine::Button>(this, "getBtn", P::kHidden);
        P::ImageOf(getBtn.Get());
        received = P::Get<Engine::GameObject>(this, "received", P::kHidden);
        progress = P::Get<Engine::Image>(this, "progress");
        progress->SetType(Engine::Image::Type::Filled);
        progressText = P::Get<Engine::Text>(this, "progress/progressText");
        Engine::Ref<ActivityRechargeRewardItem> self(this);
        UIInput::AddOnClickEvent(getBtn.Get(), this, [self] {
            if (ActivityRechargeRewardItem* item = self.Get()) item->OnGetBtnClick();
        });
    }
    ItemDataView::InitItem();
}

void ActivityRechargeRewardItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null on another type instead of throwing; the row then
    // keeps its former tier.
    const auto* tier = std::any_cast<ActivityTotalRecharge>(&data);
    if (!tier) return;
    row = *tier;
    PanelParts::SetText(scoreText.Get(), DocModel::Instance().GetDocFormatById(kTierText, std::to_string(tier->score)));
    FillRewards(rewards, tier->rewardId);
    RecurringEvents* family = RecurringEvents::Current();
    const auto record = family ? family->GetRechargeDataById(tier->id) : nullptr;
    // A tier without a record counts as state 0, not reached.
    const int state = record ? record->state() : 0;
    const int score = family ? family->GetRechargeScore() : 100;
    PanelParts::SetShown(notReach.Get(), state == 0);
    PanelParts::SetShown(getBtn.Get(), state == 1);
    PanelParts::SetShown(received.Get(), state == 2);
    PanelParts::SetShown(progress.Get(), state == 0);
    if (state == 0) {
        // A tier that needs no score gets a full bar, which also avoids dividing by zero.
        if (Engine::Image* bar = progress.Get())
            bar->SetFillAmount(tier->score > 0 ? static_cast<float>(score) / static_cast<float>(tier->score) : 1.0f);
        PanelParts::SetText(progressText.Get(), fmt::format("{}/{}", score, tier->score));
    } else {
        PanelParts::SetText(progressText.Get(), std::string());
    }
    Engine::Transform* button = getBtn ? getBtn->transform() : nullptr;
    if (state == 1) {
        if (Engine::GameObject* effect = UIEffects::AddEffectIfNotExsit(kClaimEffect, button, sortingOrder))
            effect->transform()->SetLocalScale({1.18f, 1, 1});
    } else {
        // A redraw can take the button out of the claimable state, so the effect added for that
        // state is removed here.
        UIEffects::ClearEffect(kClaimEffect, button);
    }
}

// Does nothing before a tier has been set. The reply handler captures nothing from the row, so the
// row may be given another tier or be destroyed before the reply comes.
void ActivityRechargeRewardItem::OnGetBtnClick() {
    RecurringEvents* family = RecurringEvents::Current();
    if (!family || !row) return;
    family->GetActivityRechargeReward(row->id, [](const RecurringEvents::Items& items) {
        MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items));
    });
}

}  // namespace Norvane
