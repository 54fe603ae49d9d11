#pragma once
// The lines of the collect map's two list screens (the prize preview and the shop): an items
// title, the item entries three to a line, a cards title, the card entries two to a line. Both
// titles stand even when their section is empty; entries of other types are left out.
//
//   lines_ = CMRewardListData::Build(rows);            // rows: prize or goods rows, in list order
//   list->InitListView(0, [this](auto* view, int i) { return CMRewardListData::NewLine(view, lines_, i, onClick); });
#include "ui/widgets/ItemDataView.h"

#include <any>
#include <vector>

namespace Engine {
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace Norvane {

struct CMRewardListData {
    static constexpr int kItemsTitle = 1;
    static constexpr int kItems = 10;
    static constexpr int kCardsTitle = 2;
    static constexpr int kCards = 20;
    static constexpr int kItemsPerLine = 3;
    static constexpr int kCardsPerLine = 2;

    int type = 0;
    std::vector<std::any> data;

    // The line template of a line type: "ItemsTitleItem", "ItemsMultiItem", "CardsTitleItem",
    // "CardMultiItem".
    static const char* TemplateOf(int type);

    // The lines for rows with a `type` field (1 items, 2 cards), in the rows' order.
    template <class Row>
    static std::vector<CMRewardListData> Build(const std::vector<Row>& rows) {
        std::vector<std::any> items, cards;
        for (const Row& row : rows) {
            if (row.type == 1) items.emplace_back(row);
            else if (row.type == 2) cards.emplace_back(row);
        }
        std::vector<CMRewardListData> lines;
        lines.push_back({kItemsTitle, {}});
        Cut(items, kItemsPerLine, kItems, lines);
        lines.push_back({kCardsTitle, {}});
        Cut(cards, kCardsPerLine, kCards, lines);
        return lines;
    }

    // Makes the four line templates under the list where it has none of that name: the two
    // titles plain, the items line with three CMShopItem cells, the cards line with two
    // ShopCardItem cells.
    static void EnsureTemplates(Engine::LoopListView* list);

    // The line provider of both screens: the line's template item, its cells given the line's
    // entries (with `onClick`) and the cells beyond them hidden.
    static Engine::LoopListViewItem* NewLine(Engine::LoopListView* view, const std::vector<CMRewardListData>& lines,
                                             int index, const ItemDataView::OnItemClick& onClick);

private:
    static void Cut(const std::vector<std::any>& entries, int perLine, int type, std::vector<CMRewardListData>& lines);
};

}  // namespace Norvane
