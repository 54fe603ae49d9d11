// The store screen's page builders and the two blocks they keep up to date (the express parcel
// of the cat page, the refresh button of the mystery page).
//
// Page parts by path below each container:
//   recommend  (a scroll view whose content is "page") page/banner (StoreBannerControl),
//              page/banner_tips_box/banner_tips, page/time_limit_hint, page/items/list/item_temple,
//              page/suits/list/suit_temple, page/role1..role4/list/role_temple
//   fashion    roles/tab0..tab3 (characters 1 to 4), groups/group_temple, fashion_tips_box, discount_hint
//   cat page   (a scroll view whose content is "page") page/express/purchase (luck_buy with
//              luck_price_mark), page/express/delivery/countdown, page/express/arrived (luck_goto),
//              page/digs|lovers|clocks|speak/list/cell, page/lovers/lover_tips
//   mystery    secret_item_1..6, reflesh (label, payment/reflesh_cost), reflesh_count, used_up, countdown
//   dust       dust/count, dust/flour_tips, desc, cards/list/cell, others/list/cell
// A group shows its container (the template's list's parent) only while it holds offers.
#include "shop/StorePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outfits/FashionModel.h"
#include "protocol/SprotoType/GoodsData.h"
#include "protocol/SprotoType/ShopData.h"
#include "shop/GoodsModel.h"
#include "shop/PriceTagView.h"
#include "shop/ShopRefreshModel.h"
#include "shop/StoreBannerControl.h"
#include "shop/StoreDetailPanel.h"
#include "shop/StoreFashionItemGroupView.h"
#include "shop/StoreGoodsView.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {
namespace {

const Goods* RowOf(const StorePanel::Offer& offer) {
    return offer ? GoodsModel::Instance().GetGoodsById(offer->id()) : nullptr;
}

void SortByPriority(StorePanel::Offers& list) {
    std::sort(list.begin(), list.end(), [](const StorePanel::Offer& a, const StorePanel::Offer& b) {
        const Goods* ra = RowOf(a);
        const Goods* rb = RowOf(b);
        return (ra ? ra->sortPriority : 0) > (rb ? rb->sortPriority : 0);
    });
}

StorePanel::Offers ListOf(const sproto::RecordList<SprotoType::GoodsData>& list) {
    return list ? StorePanel::Offers(list->begin(), list->end()) : StorePanel::Offers();
}

// The group's container: the parent of the template's list.
Engine::GameObject* GroupOf(StoreGoodsView* templ) {
    Engine::Transform* list = templ ? templ->transform()->parent() : nullptr;
    Engine::Transform* group = list ? list->parent() : nullptr;
    return group ? group->gameObject() : nullptr;
}

void OpenDetailOnTap(StoreGoodsView* cell, const StorePanel::Offer& offer, const void* key) {
    UIInput::AddOnClickEvent(cell->button, key, [offer] { StoreDetailPanel::Open(offer); }, true);
}

}  // namespace

void StorePanel::ParkEffectMask(int page) {
    if (!effect_mask || !contents[page]) return;
    Engine::Transform* container = contents[page]->transform();
    effect_mask->transform()->SetParent(container);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(effect_mask->transform())) rect->SetAnchoredPosition({0, 0});
    effect_mask->transform()->SetParent(container->parent());
}

void StorePanel::FillGroup(StoreGoodsView* templ, Offers& list, bool sorted,
                           void (StoreGoodsView::*fill)(const Offer&)) {
    PanelParts::SetShown(GroupOf(templ), !list.empty());
    if (list.empty() || !templ) return;
    if (sorted) SortByPriority(list);
    UIRows::FillGroupView<StoreGoodsView>(templ, static_cast<int>(list.size()), [&](int i, StoreGoodsView* cell) {
        const Offer& offer = list[static_cast<std::size_t>(i)];
        (cell->*fill)(offer);
        OpenDetailOnTap(cell, offer, this);
    });
}

void StorePanel::SwitchPageRecommend() {
    ParkEffectMask(0);
    if (banner) banner->Init();
    Offers items, suits;
    std::array<Offers, 4> roles;
    for (const Offer& offer : ListOf(storeData->recommend())) {
        const Goods* row = RowOf(offer);
        if (!row) continue;
        if (row->typeSub == 2) items.push_back(offer);
        else if (row->typeSub == 1) suits.push_back(offer);
        else if (row->typeSub == 3) {
            // Only the four characters have a group.
            if (row->chr >= 1 && row->chr <= 4) roles[static_cast<std::size_t>(row->chr - 1)].push_back(offer);
            else ShowLog(fmt::format("recommend goods {0} of character {1} has no group", row->id, row->chr));
        }
    }
    FillGroup(recommend_item, items, false, &StoreGoodsView::InitRecommondItem);
    FillGroup(recommend_suit, suits, true, &StoreGoodsView::InitRecommondFashion);
    for (std::size_t i = 0; i < roles.size(); ++i)
        FillGroup(recommend_roles[i], roles[i], true, &StoreGoodsView::InitRecommondFashion);
}

void StorePanel::SwitchPageFashion() {
    ParkEffectMask(1);
    std::array<Offers, 5> groups;
    for (const Offer& offer : ListOf(storeData->fashion())) {
        const Goods* row = RowOf(offer);
        if (!row) continue;
        if (fashionFilter != 0 && fashionFilter != row->chr) continue;
        const Fashion* outfit = FashionModel::Instance().GetFashionById(row->descTypeid);
        if (!outfit) continue;
        // Only outfit types 0 to 4 have a group.
        if (outfit->type < 0 || outfit->type > 4) {
            ShowLog(fmt::format("fashion goods {0} of outfit type {1} has no group", row->id, outfit->type));
            continue;
        }
        groups[static_cast<std::size_t>(outfit->type)].push_back(offer);
    }
    UIRows::FillGroupView<StoreFashionItemGroupView>(fashion_group, static_cast<int>(groups.size()),
                                                         [&](int type, StoreFashionItemGroupView* group) {
                                                             const Offers& list = groups[static_cast<std::size_t>(type)];
                                                             PanelParts::SetShown(group, !list.empty());
                                                             if (!list.empty()) group->Init(type, list);
                                                         });
    if (fashion_group && fashion_group->transform()->parent())
        UIChildren::FixLayoutGroup(fashion_group->transform()->parent()->gameObject());
}

void StorePanel::SwitchPageCat() {
    ParkEffectMask(2);
    RefreshLuckInfo();
    if (!luckPrice && luck_price_mark) luckPrice = PriceTagView::Create(luck_price_mark->transform());
    std::array<Offers, 4> groups;  // typeSub 1 to 4
    const Goods* express = nullptr;
    for (const Offer& offer : ListOf(storeData->catshop())) {
        const Goods* row = RowOf(offer);
        if (!row) continue;
        if (row->typeSub == 0) express = row;
        else if (row->typeSub >= 1 && row->typeSub <= 4) groups[static_cast<std::size_t>(row->typeSub - 1)].push_back(offer);
    }
    if (express && luckPrice) luckPrice->Init(express->priceType, express->priceBefore, express->priceNow, PriceTagView::kLight);
    for (std::size_t i = 0; i < groups.size(); ++i) FillGroup(cat_groups[i], groups[i], true, &StoreGoodsView::InitCatShop);
}

void StorePanel::RefreshLuckInfo() {
    const int state = storeData->express_state();
    PanelParts::SetShown(luck_purchase, state == -1);
    PanelParts::SetShown(luck_delivery, state == 0);
    PanelParts::SetShown(luck_arrived, state == 1);
    if (state != 0) return;
    luck_last_timer = static_cast<float>(storeData->express_cd() - TimeManager::CurrentTime());
    PanelParts::SetText(luck_countdown, ExpressText(static_cast<int>(luck_last_timer)));
}

void StorePanel::SwitchPageBlack() {
    ParkEffectMask(3);
    if (!refreshPrice && reflesh_cost) refreshPrice = PriceTagView::Create(reflesh_cost->transform());
    RefreshShopInfo();
    const Offers offers = ListOf(storeData->random());
    for (int i = 0; i < kSecretCells; ++i) {
        StoreGoodsView* cell = secretGoodsViews[static_cast<std::size_t>(i)];
        if (!cell) continue;
        // A cell without an offer hides.
        if (i >= static_cast<int>(offers.size())) {
            PanelParts::SetShown(cell, false);
            continue;
        }
        const Offer offer = offers[static_cast<std::size_t>(i)];
        PanelParts::SetShown(cell, true);
        cell->InitSecretItem(offer);
        UIInput::AddOnClickEvent(cell->button, this, [offer] {
            if (AudioManager* audio = AudioManager::Instance()) audio->Play(kSecretSound);
            StoreDetailPanel::Open(offer);
        }, true);
    }
}

void StorePanel::RefreshShopInfo() {
    if (!storeData) return;
    const ShopRefreshModel& refreshes = ShopRefreshModel::Instance();
    const int used = storeData->manual_refresh_count();
    PanelParts::SetText(reflesh_count, std::to_string(refreshes.GetTotalRefreshTime() - used));
    const ShopRefresh* row = refreshes.GetShopRefreshById(used + 1);
    Engine::GameObject* glow = secretFreeRefreshBtnEfx.Get();
    if (!row) {
        if (reflesh) reflesh->SetInteractable(false);
        PanelParts::SetShown(reflesh, false);
        PanelParts::SetShown(reflesh_used_up, true);
        PanelParts::SetShown(glow, false);
        return;
    }
    if (reflesh) reflesh->SetInteractable(true);
    PanelParts::SetShown(reflesh, true);
    PanelParts::SetShown(reflesh_used_up, false);
    if (row->refPrice < 1) {
        PanelParts::SetText(reflesh_label, "免费刷新");
        PanelParts::SetShown(reflesh_payment, false);
        PanelParts::SetShown(glow, true);
    } else {
        PanelParts::SetText(reflesh_label, "手动刷新");
        if (refreshPrice) refreshPrice->Init(1, -1, row->refPrice, PriceTagView::kDark);
        PanelParts::SetShown(reflesh_payment, true);
        PanelParts::SetShown(glow, false);
    }
}

void StorePanel::SwitchPageFlour() {
    ParkEffectMask(4);
    if (auto& dust = storeData->dust()) SortByPriority(*dust);
    Offers cards, others;
    for (const Offer& offer : ListOf(storeData->dust())) {
        const Goods* row = RowOf(offer);
        if (!row) continue;
        if (row->typeSub == 1 && offer->state() == 1) cards.push_back(offer);
        else if (row->typeSub == 2) others.push_back(offer);
    }
    PanelParts::SetShown(GroupOf(dust_cards), !cards.empty());
    if (!cards.empty() && dust_cards)
        UIRows::FillGroupView<StoreGoodsView>(dust_cards, static_cast<int>(cards.size()), [&](int i, StoreGoodsView* cell) {
            const Offer& offer = cards[static_cast<std::size_t>(i)];
            cell->InitDustCard(offer, this);
            OpenDetailOnTap(cell, offer, this);
        });
    FillGroup(dust_others, others, false, &StoreGoodsView::InitDustOther);
}

}  // namespace Norvane
