#include "festivals/temple/ActivityRewardDisplayPanel.h"

#include "ui/panels/PanelParts.h"
#include "cards/collection/Cards2dView.h"
#include "cards/collection/CardsSimpleDetailPanel.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "festivals/temple/ActivityRewardDisplayCardView.h"
#include "festivals/temple/TempleHelpPanel.h"
#include "items/store/BagItemView.h"
#include "items/store/ItemExtension.h"
#include "items/store/ItemInfoPanel.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/widgets/GroupRows.h"

namespace Norvane {

void ActivityRewardDisplayPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivityRewardDisplayPanelData>(data);
    if (!mData) mData = std::make_shared<ActivityRewardDisplayPanelData>();
    ActivityRewardDisplayCardView::RegisterType();
    if (!Engine::ComponentTypes::Has(BagItemView::TypeName)) Engine::ComponentTypes::Add<BagItemView>(BagItemView::TypeName);
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    help_ = PanelParts::Get<Engine::Button>(this, "help");
    content_ = PanelParts::Get<Engine::GameObject>(this, "content");
    card_temple_ = PanelParts::Get<ActivityRewardDisplayCardView>(this, "content/cards/card_temple", PanelParts::kHidden);
    const bool plainCell = !PanelParts::Find<Engine::GameObject>(gameObject(), "content/items/item_temple");
    item_temple_ = PanelParts::Get<BagItemView>(this, "content/items/item_temple", PanelParts::kHidden);
    if (BagItemView* cell = item_temple_.Get(); cell && plainCell) {
        // A plain cell: the parts the bag's item cell shows.
        PanelParts::Get<Engine::Image>(cell, "ItemIconBg");
        PanelParts::Get<Engine::Image>(cell, "ItemIcon");
        PanelParts::Get<Engine::Text>(cell, "ItemName");
        PanelParts::Get<Engine::Text>(cell, "ItemNum");
        PanelParts::Get<Engine::Button>(cell, "ItemButton");
    }

    // A prize naming no item or no story card has nothing to show and is left out.
    std::vector<std::pair<const Item*, const ArticleAttr*>> cards;
    for (int id : mData->cards) {
        const Item* item = ItemModel::Instance().GetItemById(id);
        const ArticleAttr* card = item ? ArticleAttrModel::Instance().GetArticleAttrById(item->effect_1) : nullptr;
        if (card) cards.emplace_back(item, card);
        else ShowLog("no story card for item " + std::to_string(id));
    }
    UIRows::FillGroupView<ActivityRewardDisplayCardView>(
        card_temple_.Get(), static_cast<int>(cards.size()), [this, &cards](int i, ActivityRewardDisplayCardView* entry) {
            entry->Bind();
            const auto [item, card] = cards[static_cast<std::size_t>(i)];
            if (Cards2dView* face = Cards2dView::AddTile(entry->card_reference.Get())) face->Init(card, this);
            PanelParts::SetText(entry->name.Get(), card->cardName);
            if (Engine::Image* role = entry->role.Get()) {
                ItemExtension::SetSprite(role, ItemExtension::GetItemCharacterIcon(*item), true);
                role->gameObject()->SetActive(item->chr > 0);
            }
            UIInput::AddOnClickEvent(entry->button.Get(), this, [card = card] {
                auto detail = std::make_shared<CardsSimpleDetailPanelData>();
                detail->data = card;
                detail->showGoto = false;
                UIMgr::OpenPanel<CardsSimpleDetailPanel>(UILevel::Level2, detail, {}, {}, false, true);
            }, true);
        });
    std::vector<int> items;
    for (int id : mData->items) {
        if (ItemModel::Instance().GetItemById(id)) items.push_back(id);
        else ShowLog("no item " + std::to_string(id));
    }
    UIRows::FillGroupView<BagItemView>(
        item_temple_.Get(), static_cast<int>(items.size()), [this, &items](int i, BagItemView* cell) {
            cell->InitItem();
            const int id = items[static_cast<std::size_t>(i)];
            auto entry = std::make_shared<SprotoType::ItemData>();
            entry->set_item_id(id);
            entry->set_count(1);
            cell->SetItemInfo(entry);
            UIInput::AddOnClickEvent(cell->ItemButton, this, [id] {
                auto info = std::make_shared<ItemInfoPanelData>();
                info->itemId = id;
                UIMgr::OpenPanel<ItemInfoPanel>(UILevel::Level2, info);
            }, true);
        });
    inited_ = false;
}

void ActivityRewardDisplayPanel::Update() {
    if (inited_) return;
    // The rows are measured once their entries exist.
    inited_ = true;
    UIChildren::FixLayoutGroup(content_.Get());
}

void ActivityRewardDisplayPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OncoverClick(); });
    UIInput::AddOnClickEvent(help_.Get(), this, [this] { OnhelpClick(); });
}

void ActivityRewardDisplayPanel::OncoverClick() { CloseSelf(true); }

void ActivityRewardDisplayPanel::OnhelpClick() { TempleHelpPanel::Open(TempleHelpPanel::kRewardDisplayHelp); }

std::vector<ActivityRewardDisplayCardView*> ActivityRewardDisplayPanel::cardEntries() const {
    return RowsBeside(card_temple_.Get());
}

std::vector<BagItemView*> ActivityRewardDisplayPanel::itemEntries() const { return RowsBeside(item_temple_.Get()); }

void ActivityRewardDisplayPanel::ClearUIComponents() {
    cover_.Reset();
    help_.Reset();
    content_.Reset();
    card_temple_.Reset();
    item_temple_.Reset();
}

Engine::Button* ActivityRewardDisplayPanel::cover() const { return cover_.Get(); }
Engine::Button* ActivityRewardDisplayPanel::help() const { return help_.Get(); }

void ActivityRewardDisplayPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", ClassName(), eventId);
}

}  // namespace Norvane
