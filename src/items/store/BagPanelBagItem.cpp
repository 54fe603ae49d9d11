/*
 * Fills one item cell from a store entry and answers its press. List data arrives as a std::any in
 * SetItemData, which unwraps the entry and passes it on to InitUI; other screens call InitUI
 * directly. InitUI keeps the entry, its table row and the from_bag flag, and OnBagItemClick later
 * acts on that kept state. The entry or its row may be absent, in which case the cell is still
 * drawn, with blank pictures.
 */
#include "items/store/BagPanelBagItem.h"

#include "items/store/BagItemDetailPanel.h"
#include "items/store/ItemExtension.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/CharacterModel.h"
#include "tables/ItemModel.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

void BagPanelBagItem::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    bg = PanelParts::Get<Engine::Image>(go, "bg");
    itemrare = PanelParts::Get<Engine::Image>(go, "itemrare");
    itemIcon = PanelParts::Get<Engine::Image>(go, "itemIcon");
    namebg = PanelParts::Get<Engine::GameObject>(go, "namebg");
    itemRoleName = PanelParts::Get<Engine::Text>(go, "namebg/itemRoleName");
    itemNum = PanelParts::Get<Engine::Text>(go, "itemNum");
    btn = PanelParts::Get<Engine::Button>(go, "btn");
    choose = PanelParts::Find<Engine::GameObject>(go, "choose");
    itemNew = PanelParts::Find<Engine::GameObject>(go, "itemNew");
    itemBtn = btn;
}

void BagPanelBagItem::SetItemData(const std::any& data, int index, int curIdx) {
    Bind();
    ItemDataView::SetItemData(data, index, curIdx);
    // The highlight is set only on this path; a direct InitUI call leaves it as it was.
    if (choose) choose->SetActive(index == curIdx);
    // The pointer form of any_cast gives null for another type instead of throwing, so such data
    // draws an empty cell with count 0.
    const auto* entry = std::any_cast<std::shared_ptr<SprotoType::ItemData>>(&data);
    InitUI(entry ? *entry : nullptr, false, true);
}

void BagPanelBagItem::InitUI(std::shared_ptr<SprotoType::ItemData> entry, bool detailView, bool fromBag) {
    Bind();
    from_bag = fromBag;
    // The parameter is moved from here, so everything below reads m_itemInfo.
    m_itemInfo = std::move(entry);
    m_item = m_itemInfo ? ItemExtension::FindRow(m_itemInfo->item_id()) : nullptr;
    const int count = m_itemInfo ? m_itemInfo->count() : 0;
    if (itemNum) {
        itemNum->gameObject()->SetActive(true);
        itemNum->SetText(fmt::format("{}", count));
    }
    const bool piece = m_item && m_item->type == 2;
    if (detailView) {
        if (btn) btn->gameObject()->SetActive(false);
        if (itemNum) {
            // With numCompose 5, a count of 4 is red and 5 is green. The colour is touched in
            // detail view only.
            if (piece) itemNum->SetColor(count < m_item->numCompose ? Engine::Color(1, 0, 0, 1) : Engine::Color(0, 1, 0, 1));
            else itemNum->SetColor(Engine::Color(0, 0, 0, 1));
        }
        SetItemIsNew(false);
    } else {
        // Marks are looked up by the entry's uid, not its item id, so two entries of the same item
        // are marked separately.
        SetItemIsNew(m_item && !piece && m_itemInfo &&
                     ServerRedPoints::CheckRedPoint(RedPointModuleType::Item, m_itemInfo->item_uid()));
    }
    if (!m_item) {
        // No row to draw from: the cell shows its count and no pictures.
        ItemExtension::SetSprite(itemrare, nullptr, false);
        ItemExtension::SetSprite(itemIcon, nullptr, false);
        if (namebg) namebg->SetActive(false);
        return;
    }
    ItemExtension::SetSprite(itemrare, ItemExtension::GetItemBg(*m_item), false);
    if (namebg) namebg->SetActive(m_item->chr != 0);
    if (m_item->chr != 0 && itemRoleName) {
        const Character* character = CharacterModel::Instance().GetCharacterById(m_item->chr);
        // An unknown character id leaves the name plate visible with an empty name.
        itemRoleName->SetText(character ? character->name : std::string());
    }
    ItemExtension::SetSprite(itemIcon, ItemExtension::GetItemIcon(*m_item), true);
}

void BagPanelBagItem::SetItemIsNew(bool isNew) {
    Bind();
    if (itemNew) itemNew->SetActive(isNew);
}

void BagPanelBagItem::OnBagItemClick() {
    if (!m_itemInfo) return;
    // This comes before the from_bag return because a press inside the bag must clear the mark
    // too.
    ServerRedPoints::ClickRedPoint(RedPointModuleType::Item, m_itemInfo->item_uid());
    if (from_bag) return;
    auto data = std::make_shared<BagItemDetailPanelData>();
    data->bagItemInfo = m_itemInfo;
    UIMgr::OpenPanel<BagItemDetailPanel>(UILevel::Level2, data, {}, {}, false, false);
}

// Scales channels from 0-255 to 0-1 with full opacity: (255, 51, 0) becomes (1, 0.2, 0, 1).
Engine::Color BagPanelBagItem::ChangeColor(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

void BagPanelBagItem::Clear() {
    bg = itemrare = itemIcon = nullptr;
    namebg = choose = itemNew = nullptr;
    itemRoleName = itemNum = nullptr;
    btn = nullptr;
    itemBtn = nullptr;
}

}  // namespace Norvane
