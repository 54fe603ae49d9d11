/*
 * Turns rows into typed lines and hands a list view its line objects. Build, in the header, sorts
 * the rows into sections and uses Cut to split each into lines. EnsureTemplates gives the list the
 * templates it lacks and has to run before NewLine, which asks the view for the template matching
 * a line's type and fills the cells. The names from TemplateOf tie the steps together.
 */
#include "festivals/collectmap/CMRewardListData.h"

#include "engine/GameObject.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "festivals/collectmap/CMShopItem.h"
#include "festivals/collectmap/ShopCardItem.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

const char* CMRewardListData::TemplateOf(int type) {
    switch (type) {
        case kItemsTitle: return "ItemsTitleItem";
        case kItems: return "ItemsMultiItem";
        case kCardsTitle: return "CardsTitleItem";
        case kCards: return "CardMultiItem";
        default: return "";
    }
}

// Seven entries at three to a line give lines of 3, 3 and 1: the last is left short, not padded,
// and an empty section adds no line. perLine has to be above zero, or the outer loop would not
// advance.
void CMRewardListData::Cut(const std::vector<std::any>& entries, int perLine, int type, std::vector<CMRewardListData>& lines) {
    for (std::size_t first = 0; first < entries.size(); first += static_cast<std::size_t>(perLine)) {
        CMRewardListData line{type, {}};
        for (std::size_t i = first; i < entries.size() && i < first + static_cast<std::size_t>(perLine); ++i)
            line.data.push_back(entries[i]);
        lines.push_back(std::move(line));
    }
}

namespace {

constexpr float kLineWidth = 600;

Engine::GameObject* MakeLine(Engine::LoopListView* list, const char* name, float height) {
    Engine::GameObject* line = Engine::GameObject::Create(name, list->gameObject());
    line->AddComponent<Engine::RectTransform>()->SetSizeDelta({kLineWidth, height});
    return line;
}

// The cells of a line side by side, each in its own share of the line's width.
template <class Cell>
void MakeCells(Engine::GameObject* line, int count, float width) {
    line->AddComponent<MultiDataItem>();
    const float share = kLineWidth / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* cell = Engine::GameObject::Create("cell" + std::to_string(i), line);
        auto* rect = cell->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({width, width});
        // Centres each cell in its share, counted from the line's middle: three cells have shares
        // of 200 and centres at -200, 0 and 200; two have shares of 300 and centres at -150 and
        // 150.
        rect->SetAnchoredPosition({share * (static_cast<float>(i) + 0.5f) - kLineWidth / 2, 0});
        cell->AddComponent<Cell>();
    }
}

// A card cell's parts: the card above its price line, the character's label on the card's
// corner and the owned mark over the card.
void LayOutCardCell(Engine::GameObject* cell, float size) {
    auto part = [cell](const char* name, Engine::Vector2 extent, Engine::Vector2 at) {
        Engine::GameObject* go = Engine::GameObject::Create(name, cell);
        auto* rect = go->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(extent);
        rect->SetAnchoredPosition(at);
        return go;
    };
    constexpr float kPriceHeight = 50;
    // For a size of 280 the card is 220 high and about 157 wide and runs from -80 to 140 around
    // the cell's middle; the price line takes -140 to -90, which leaves the gap of 10.
    const float cardHeight = size - kPriceHeight - 10;
    const float cardWidth = cardHeight * 300 / 420;  // the tile's shape
    const float cardY = (kPriceHeight + 10) / 2;
    part("cards_2D", {cardWidth, cardHeight}, {0, cardY});
    part("chrIcon", {56, 56}, {-cardWidth / 2 + 28, cardY + cardHeight / 2 - 28});
    part("salePrice", {size, kPriceHeight}, {0, -size / 2 + kPriceHeight / 2});
    part("owned", {120, 60}, {0, cardY})->SetActive(false);
}

}  // namespace

void CMRewardListData::EnsureTemplates(Engine::LoopListView* list) {
    if (!list) return;
    for (int type : {kItemsTitle, kItems, kCardsTitle, kCards}) {
        const char* name = TemplateOf(type);
        // A template already registered, or already standing below the list under that name, is
        // kept, so a second call adds nothing.
        if (list->HasItemTemplate(name) || PanelParts::Find<Engine::GameObject>(list->gameObject(), name)) continue;
        const bool titled = type == kItemsTitle || type == kCardsTitle;
        Engine::GameObject* line = MakeLine(list, name, titled ? 60.0f : 200.0f);
        if (type == kItems) MakeCells<CMShopItem>(line, kItemsPerLine, 180);
        else if (type == kCards) {
            MakeCells<ShopCardItem>(line, kCardsPerLine, 280);
            for (std::size_t i = 0; i < line->childCount(); ++i) LayOutCardCell(line->GetChild(i), 280);
        }
        list->AddItemTemplate(line);
    }
}

Engine::LoopListViewItem* CMRewardListData::NewLine(Engine::LoopListView* view, const std::vector<CMRewardListData>& lines,
                                                     int index, const ItemDataView::OnItemClick& onClick) {
    if (!view || index < 0 || index >= static_cast<int>(lines.size())) return nullptr;
    const CMRewardListData& line = lines[static_cast<std::size_t>(index)];
    Engine::LoopListViewItem* item = view->NewListViewItem(TemplateOf(line.type));
    // Title lines have no cells to fill and go back as they are, marked as initialised.
    if (!item || (line.type != kItems && line.type != kCards)) {
        if (item) item->SetInitHandlerCalled(true);
        return item;
    }
    auto* multi = item->gameObject()->GetOrAddComponent<MultiDataItem>();
    if (multi->items.empty()) multi->GetChild();
    // Read before the loop and set after it, so that InitItem reaches the cells of a new line
    // object ahead of their first data and is skipped when the view hands the same object out
    // again.
    const bool first = !item->isInitHandlerCalled();
    for (std::size_t i = 0; i < multi->items.size(); ++i) {
        ItemDataView* cell = multi->items[i].Get();
        if (!cell) continue;
        if (first) cell->InitItem();
        // A reused line object may have held a fuller line, so cells are shown as well as hidden:
        // the third line of seven items shows one cell and hides two.
        if (i < line.data.size()) {
            cell->onItemClick = onClick;
            cell->gameObject()->SetActive(true);
            cell->SetItemData(line.data[i], index, -1);
        } else {
            cell->gameObject()->SetActive(false);
        }
    }
    item->SetInitHandlerCalled(true);
    return item;
}

}  // namespace Norvane
