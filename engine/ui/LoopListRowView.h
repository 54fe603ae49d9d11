#pragma once
// What a recycling list (LoopListView) asks of the view of one of its rows. A row's view (the
// game's row base, say) implements this and sits on the row's object, or is named on the row's
// LoopListViewItem with SetRowView.
//
//   RefreshItemData  the owner's selection (and optional extra data) changed; the row keeps its
//                    data and redraws (LoopListView::RefreshAllShownItemViews)
//   OnRecycle        the row is leaving the list (scrolled out, the count dropped, another row
//                    took its place); called before it goes back into the pool
#include <any>

namespace Engine {

class ILoopListRowView {
public:
    virtual ~ILoopListRowView() = default;
    virtual void RefreshItemData(int /*curIdx*/, const std::any& /*data*/) {}
    virtual void OnRecycle() {}
};

}  // namespace Engine
