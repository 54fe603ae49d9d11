/*
 * Shows one milestone's reward as a card or a bag item, with its claim state, and handles taps on
 * it. Bind runs first and finds the widgets; InitData then picks the view and reads the state from
 * SecretsEvent, where 1 is claimable and 2 already claimed. A single button over the cell takes
 * the taps: it claims in state 1 and otherwise opens the reward's details.
 */
#include "festivals/secrets/ActivitySecretsRewardTypeItem.h"

#include "ui/panels/PanelParts.h"
#include "cards/collection/Cards2dView.h"
#include "cards/collection/CardsSimpleDetailPanel.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "festivals/secrets/SecretsEvent.h"
#include "items/rewards/RewardExtension.h"
#include "items/store/BagPanelBagItem.h"
#include "items/store/ItemExtension.h"
#include "items/store/ItemInfoPanel.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {
namespace {

// A cell has room for one reward, so only the first stack counts; nullopt means the task's reward
// converts to no items.
std::optional<ItemStack> FirstReward(const ActivitySecretsTask& task) {
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(task.reward);
    if (items.empty()) return std::nullopt;
    return items.front();
}

}  // namespace

void ActivitySecretsRewardTypeItem::Bind(UIPanel* panel) {
    panel_ = panel;
    // A later call only updates the panel. Running the rest again would add a second click
    // handler, and one tap would then act twice.
    if (bound_) return;
    bound_ = true;
    using P = PanelParts;
    bagItem_ = P::Get<BagPanelBagItem>(this, "bagItem");
    cards_2D_ = P::Get<Cards2dView>(this, "cards_2D", P::kHidden);
    haveImage_ = P::Get<Engine::GameObject>(this, "haveImage", P::kHidden);
    redPoint2_ = P::Get<Engine::GameObject>(this, "redPoint2", P::kHidden);
    geted_ = P::Get<Engine::GameObject>(this, "geted", P::kHidden);
    getRewardBtn_ = P::Get<Engine::Button>(this, "getRewardBtn");
    P::ImageOf(getRewardBtn_.Get());
    UIInput::AddOnClickEvent(getRewardBtn_.Get(), this, [this] { OnGetRewardBtnClick(); });
}

void ActivitySecretsRewardTypeItem::InitData(const ActivitySecretsTask& task) {
    _task = task;
    const auto first = FirstReward(task);
    // Null when the task has no reward or the item table has no such id. In the second case the
    // bag cell is still filled from the stack, but a tap finds no details to open.
    _Item = first ? ItemModel::Instance().GetItemByIdFast(first->item_id) : nullptr;
    using P = PanelParts;
    // Both branches set the visibility of both views, because a reused row may have shown the
    // other kind before.
    if (_Item && ItemExtension::IsCardItem(*_Item)) {
        P::SetShown(bagItem_.Get(), false);
        P::SetShown(cards_2D_.Get(), true);
        if (Cards2dView* tile = cards_2D_.Get()) {
            // For a card item, effect_1 holds the id of the article to draw.
            tile->Init(ArticleAttrModel::Instance().GetArticleAttrById(_Item->effect_1), panel_ ? panel_->LayerSortIndex() : 0);
            P::SetShown(tile->button, false);  // the claim button over the cell takes its taps
        }
    } else {
        P::SetShown(cards_2D_.Get(), false);
        P::SetShown(bagItem_.Get(), first.has_value());
        if (BagPanelBagItem* cell = bagItem_.Get(); cell && first) {
            auto entry = std::make_shared<SprotoType::ItemData>();
            entry->set_item_id(first->item_id);
            entry->set_count(first->count);
            cell->InitUI(entry, false, false);
            if (cell->choose) cell->choose->SetActive(false);
            P::SetShown(cell->btn, false);  // as the card's: the claim button takes the taps
        }
    }
    SecretsEvent* family = SecretsEvent::Current();
    // Without the event the state is -1: no mark is shown and the button stays enabled for the
    // details.
    const int k = family ? family->GetTaskState(task.id) : -1;
    P::SetShown(redPoint2_.Get(), k == 1);
    P::SetShown(haveImage_.Get(), k == 1);
    P::SetShown(geted_.Get(), k == 2);
    // State 1 shows redPoint2 and haveImage; state 2 shows only geted and turns the button off, so
    // a claimed cell opens no details either.
    if (Engine::Button* button = getRewardBtn_.Get()) button->SetInteractable(k != 2);
}

void ActivitySecretsRewardTypeItem::OnGetRewardBtnClick() {
    SecretsEvent* family = SecretsEvent::Current();
    if (!family) return;
    // Read again at the tap, since the state may have changed after the cell was drawn.
    const int k = family->GetTaskState(_task.id);
    if (k == 1) {
        // Captures nothing from the cell, so the answer can arrive after the row has been reused
        // or destroyed.
        auto showReward = [](const SecretsEvent::Items& items) {
            MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items));
        };
        // Collect and reveal milestones are claimed through different requests, chosen by the
        // task's subType.
        if (_task.subType == ActivitySecretsTaskModel::kCollectMilestone) family->RequestGetSJReward(_task.id, showReward);
        else if (_task.subType == ActivitySecretsTaskModel::kRevealMilestone) family->RequestGetJMReward(_task.id, showReward);
        // Ends the tap here, so a claim does not open the details as well.
        return;
    }
    if (!_Item) return;  // no reward item: no details to show
    if (ItemExtension::IsCardItem(*_Item)) {
        auto detail = std::make_shared<CardsSimpleDetailPanelData>();
        detail->data = ArticleAttrModel::Instance().GetArticleById(_Item->effect_1);
        detail->showGoto = false;
        UIMgr::OpenPanel<CardsSimpleDetailPanel>(UILevel::Level2, detail, {}, {}, false, true);
        return;
    }
    auto info = std::make_shared<ItemInfoPanelData>();
    info->itemId = _Item->id;
    UIMgr::OpenPanel<ItemInfoPanel>(UILevel::Level3, info, false);
}

void ActivitySecretsRewardTypeItem::Clear() {
    haveImage_.Reset();
    redPoint2_.Reset();
    geted_.Reset();
    getRewardBtn_.Reset();
}

BagPanelBagItem* ActivitySecretsRewardTypeItem::bagItem() const { return bagItem_.Get(); }
Cards2dView* ActivitySecretsRewardTypeItem::cards_2D() const { return cards_2D_.Get(); }
Engine::GameObject* ActivitySecretsRewardTypeItem::haveImage() const { return haveImage_.Get(); }
Engine::GameObject* ActivitySecretsRewardTypeItem::redPoint2() const { return redPoint2_.Get(); }
Engine::GameObject* ActivitySecretsRewardTypeItem::geted() const { return geted_.Get(); }
Engine::Button* ActivitySecretsRewardTypeItem::getRewardBtn() const { return getRewardBtn_.Get(); }

}  // namespace Norvane
