/*
 * Draws one row of the fund list from a borrowed RPFund pointer. InitItem finds the child parts
 * first, SetItemData then stores the pointer, and both SetItemData and RefreshItemData end in
 * RefreshData, which does the drawing. The character's points, the bought flag and the claim state
 * are read again on each redraw, so the row keeps no copy of them that could go stale.
 */
#include "shop/FundRewardListItem.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "shop/CharacterFunds.h"
#include "shop/FundInfoPanel.h"
#include "shop/RPFundModel.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/widgets/UIEffects.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

constexpr const char* kPassedBg = "Fund_img_arrived_advancedreward";
constexpr const char* kCurrentBg = "Fund_img_current_advancedreward";
constexpr const char* kAheadBg = "Fund_img_notover_advancedreward";

// Falls back to 0 points when the proxy or the character is missing, so the row is still drawn, at
// whatever level 0 points give.
int RpOf(int chrId) {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    auto character = player ? player->GetCharacterInfoById(chrId) : nullptr;
    return character ? character->rp() : 0;
}

}  // namespace

// A button that is already set is kept. The base call comes last, when itemBtn and the parts are
// in place.
void FundRewardListItem::InitItem() {
    if (!itemBtn) itemBtn = gameObject()->GetOrAddComponent<Engine::Button>();
    itembg_ = PanelParts::Get<Engine::Image>(this, "itembg");
    itemicon_ = PanelParts::Get<Engine::Image>(this, "itemicon");
    itemnum_ = PanelParts::Get<Engine::Text>(this, "numFrame/itemnum");
    itemgray_ = PanelParts::Get<Engine::Image>(this, "itemgray");
    itemhavegot_ = PanelParts::Get<Engine::Image>(this, "itemhavegot");
    itemrewardlevel_ = PanelParts::Get<Engine::Text>(this, "itemrewardlevel");
    itemlock_ = PanelParts::Get<Engine::Image>(this, "itemlock");
    ItemDataView::InitItem();
}

// The pointer form of any_cast gives null instead of throwing, and it matches only an exact const
// RPFund*. With other data the stored row becomes null and RefreshData returns before touching the
// parts.
void FundRewardListItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    ClickData = this;
    // Must be set before RefreshData, which places the glows at this order.
    if (_uiPanel) SortingLayer = _uiPanel->LayerSortIndex();
    const auto* row = std::any_cast<const RPFund*>(&data);
    _RPFundData = row ? *row : nullptr;
    RefreshData(curIdx);
}

// The passed data is ignored; the row from the last SetItemData is drawn again with the new chosen
// index.
void FundRewardListItem::RefreshItemData(int curIdx, const std::any& /*data*/) { RefreshData(curIdx); }

void FundRewardListItem::RefreshData(int curIdx) {
    const RPFund* r = _RPFundData;
    if (!r) return;
    const std::vector<ItemStack> rewards = RewardModel::Instance().ConvertToItem(r->reward_id);
    // Points into the local vector, so it is valid only within this call.
    const ItemStack* first = rewards.empty() ? nullptr : &rewards.front();
    PanelParts::SetText(itemrewardlevel_.Get(), fmt::format("{0}级", r->lv));
    if (Engine::Text* num = itemnum_.Get()) {
        num->SetText(first ? std::to_string(first->count) : std::string());
        if (Engine::Transform* frame = num->transform()->parent())
            frame->gameObject()->SetActive(first && first->count > 1);
    }
    const Item* item = first ? ItemModel::Instance().GetItemByIdFast(first->item_id) : nullptr;
    ItemExtension::SetSprite(itemicon_.Get(), item ? ItemExtension::GetItemIcon(*item) : nullptr, true);

    const int level = RPFundModel::Instance().GetCurrentRPFundLevel(r->chr, RpOf(r->chr));
    const CharacterFunds* funds = CharacterFunds::Current();
    const bool bought = funds && funds->IsFundVIP(r->chr);
    const int state = funds ? funds->GetFundRewardState(r->chr, r->id) : 0;
    // State 1 alone is not enough: a reached level of a fund not bought gets no glow.
    const bool claimable = bought && state == 1;
    PanelParts::SetShown(itemlock_.Get(), false);
    PanelParts::SetShown(itemgray_.Get(), false);
    PanelParts::SetShown(itemhavegot_.Get(), false);

    // With levels at 0, 100 and 300 points and a character at 150, the level is 2: row 1 is
    // passed, row 2 current and row 3 ahead.
    const char* background = r->lv < level ? kPassedBg : (r->lv == level ? kCurrentBg : kAheadBg);
    PanelParts::SetAtlasSprite(itembg_.Get(), background);
    if (Engine::Image* icon = itemicon_.Get()) {
        Engine::Transform* under = icon->transform();
        // Both glows are set on each redraw, at most one of them on, so a reused row loses the
        // glow of the level it showed before.
        UIEffects::SetEffectActive(kCurrentGlow, under, SortingLayer, r->lv == level && claimable);
        UIEffects::SetEffectActive(kPassedGlow, under, SortingLayer, r->lv < level && claimable);
        for (const char* name : {kCurrentGlow, kPassedGlow})
            for (std::size_t i = 0; i < under->childCount(); ++i)
                if (Engine::Transform* child = under->GetChild(i); child->gameObject()->name() == name)
                    child->SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
    }

    // A fund not bought locks the row whatever its state, so state 2 there shows lock and cover
    // but no received mark.
    PanelParts::SetShown(itemlock_.Get(), !bought || state == 0);
    PanelParts::SetShown(itemgray_.Get(), !bought || state == 0);
    PanelParts::SetShown(itemhavegot_.Get(), bought && state == 2);

    if (Engine::Image* bg = itembg_.Get())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(bg->transform()))
            rect->SetSizeDelta({FundInfoPanel::kRowWidth,
                                itemIdx == curIdx ? FundInfoPanel::kChosenRowHeight : FundInfoPanel::kRowHeight});
}

// Drops only the part references; the RPFund pointer stays.
void FundRewardListItem::Clear() {
    itembg_.Reset();
    itemicon_.Reset();
    itemnum_.Reset();
    itemgray_.Reset();
    itemhavegot_.Reset();
    itemrewardlevel_.Reset();
    itemlock_.Reset();
}

Engine::Image* FundRewardListItem::itembg() const { return itembg_.Get(); }
Engine::Image* FundRewardListItem::itemicon() const { return itemicon_.Get(); }
Engine::Text* FundRewardListItem::itemnum() const { return itemnum_.Get(); }
Engine::Image* FundRewardListItem::itemgray() const { return itemgray_.Get(); }
Engine::Image* FundRewardListItem::itemhavegot() const { return itemhavegot_.Get(); }
Engine::Text* FundRewardListItem::itemrewardlevel() const { return itemrewardlevel_.Get(); }
Engine::Image* FundRewardListItem::itemlock() const { return itemlock_.Get(); }

}  // namespace Norvane
