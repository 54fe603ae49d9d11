/*
 * Lets the player pick one reward out of an item's bundle and reports the slot number to the
 * caller. InitUI expands the item's effect_1 into itemDatas and fills the slots from it. A click
 * on a slot goes to Select, which stores the number in choose and enables the confirm button, and
 * confirming passes choose to the callback. Slot numbers count from 1, while rewardItems and
 * itemDatas count from 0.
 */
#include "items/rewards/RewardChoosePanel.h"

#include "items/rewards/ChooseRewardItem.h"
#include "items/rewards/RewardExtension.h"
#include "items/store/ItemExtension.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {

void RewardChoosePanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void RewardChoosePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<RewardChoosePanelData>(data);
    Engine::GameObject* go = gameObject();
    closeBtn = PanelParts::Get<Engine::Button>(go, "closeBtn");
    tips = PanelParts::Get<Engine::Text>(go, "tips");
    confirmBtn = PanelParts::Get<Engine::Button>(go, "confirmBtn");
    for (int k = 0; k < SlotCount; ++k) {
        // Part names count from 1: index 0 is reward1 and index 3 is reward4.
        rewardItems[static_cast<std::size_t>(k)] = PanelParts::Get<ChooseRewardItem>(go, "reward" + std::to_string(k + 1));
        rewardItems[static_cast<std::size_t>(k)]->Bind();
        if (ChooseRewardItem* slot = rewardItems[static_cast<std::size_t>(k)]; slot && slot->itemselected)
            slot->itemselected->SetEnabled(false);
    }

    itemDatas.clear();
    // Opened without an item (the id stays -1), the screen shows no rewards to choose from.
    if (const Item* row = mData->ItemId > 0 ? ItemExtension::FindRow(mData->ItemId) : nullptr) {
        // effect_1 is the id of a Reward row here, and each item of that bundle becomes one
        // choice.
        auto rewards = RewardExtension::ToItemDatas(RewardModel::Instance().ConvertToItem(row->effect_1));
        itemDatas.assign(rewards->begin(), rewards->end());
    }
    // A row of fewer than four rewards leaves its missing slots hidden.
    for (std::size_t k = 0; k < rewardItems.size(); ++k) {
        ChooseRewardItem* slot = rewardItems[k];
        if (!slot) continue;
        // With three rewards, indexes 0 to 2 are filled and index 3 is hidden. Rewards past the
        // fourth get no slot.
        const bool filled = k < itemDatas.size();
        slot->gameObject()->SetActive(filled);
        if (filled) slot->SetData(itemDatas[k]);
    }
    // Stays off until Select runs, so the starting value of choose cannot be confirmed by a click
    // before the player has picked something.
    if (confirmBtn) confirmBtn->SetInteractable(false);
}

void RewardChoosePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(closeBtn, this, [this] { OnCloseBtnClick(); });
    UIInput::AddOnClickEvent(confirmBtn, this, [this] { OnConfirmBtnClick(); });
    // k is captured by value, so each button keeps its own slot number.
    for (int k = 0; k < SlotCount; ++k)
        if (ChooseRewardItem* slot = rewardItems[static_cast<std::size_t>(k)])
            UIInput::AddOnClickEvent(slot->itembtn, this, [this, k] { Select(k + 1); });
}

void RewardChoosePanel::OnShow(const UIDataPtr& data) { UIPanel::OnShow(data); }

void RewardChoosePanel::Select(int slot) {
    // With three rewards, slot 4 stops here and the earlier choice stays as it was.
    if (slot < 1 || slot > static_cast<int>(itemDatas.size()) || slot > SlotCount) return;  // no reward there
    choose = slot;
    for (int k = 0; k < SlotCount; ++k)
        if (ChooseRewardItem* item = rewardItems[static_cast<std::size_t>(k)]; item && item->itemselected)
            item->itemselected->SetEnabled(k + 1 == slot);
    const ChooseRewardItem* chosen = rewardItems[static_cast<std::size_t>(slot - 1)];
    if (tips) tips->SetText(DocModel::Instance().GetDocFormatById(TipsDoc, chosen ? chosen->ItemName() : std::string()));
    if (confirmBtn) confirmBtn->SetInteractable(true);
}

void RewardChoosePanel::OnConfirmBtnClick() {
    // The callback runs before the panel closes, while mData and choose are still in place.
    if (mData && mData->callback) mData->callback(choose);
    CloseSelf(false);
}

void RewardChoosePanel::OnCloseBtnClick() { CloseSelf(false); }

void RewardChoosePanel::ClearUIComponents() {
    closeBtn = confirmBtn = nullptr;
    tips = nullptr;
    rewardItems.fill(nullptr);
}

NORVANE_REGISTER_PANEL(RewardChoosePanel)

}  // namespace Norvane
