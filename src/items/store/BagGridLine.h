#pragma once
// A line of a grid of bag items in a recycling list: the line template kTemplate (a MultiDataItem
// whose cells are item row views), `perRow` cells a line, entry k in cell k % perRow. The bag and
// the gift list show their items in it.
#include "ui/widgets/ItemDataView.h"

#include <memory>
#include <vector>

namespace Engine {
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane::BagGridLine {

inline constexpr const char* kTemplate = "MultiDataItem";

// A new line of the list for list place `index`, named kTemplate + index (so each cell has a path
// of its own) and wired once (InitItem; a line without cells takes its children first). Cell c
// shows entry first + c with that index and the chosen index curIdx, and reports its clicks to
// onClick; a cell whose entry is out of range is hidden. The list's item as it came when it has no
// MultiDataItem (null when the list gives none).
Engine::LoopListViewItem* Show(Engine::LoopListView* view, int index, int first,
                               const std::vector<std::shared_ptr<SprotoType::ItemData>>& entries, int perRow,
                               int curIdx, const ItemDataView::OnItemClick& onClick);

// The lines that `entries` entries fill, perRow a line (0 for none).
int Lines(int entries, int perRow);

}  // namespace Norvane::BagGridLine
