/*
 * Holds a row's offset across the list and finds its view; placing the row is left to the list,
 * which is marked dirty when a shown row's offset changes.
 */
#include "engine/ui/LoopListViewItem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/ui/LoopListRowView.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

LoopListView* LoopListViewItem::parentListView() const { return list_.Get(); }

RectTransform* LoopListViewItem::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LoopListViewItem::SetStartPosOffset(float offset) {
    // This comes before the comparison because NaN equals nothing, itself included, and would mark
    // the list dirty on every call.
    if (!std::isfinite(offset)) offset = 0;
    if (offset == startPosOffset_) return;
    startPosOffset_ = offset;
    // The list places its rows; a row in view moves at its next layout.
    if (LoopListView* list = list_.Get(); list && state_ == State::Shown) list->MarkDirty();
}

ILoopListRowView* LoopListViewItem::rowView() const {
    if (Component* set = rowView_.Get()) {
        if (auto* view = dynamic_cast<ILoopListRowView*>(set)) return view;
    }
    GameObject* go = gameObject();
    if (!go) return nullptr;
    // The result is not stored, so a view component added later is found on the next call.
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
        if (auto* view = dynamic_cast<ILoopListRowView*>(go->GetComponentAt(i))) return view;
    }
    return nullptr;
}

void LoopListViewItem::SetRowView(Component* view) {
    // A refused component leaves the earlier choice in place.
    if (view && !dynamic_cast<ILoopListRowView*>(view)) {
        Log::Error("LoopListViewItem {}: {} is not a row view", name(), view->name());
        return;
    }
    rowView_ = view;
}

void LoopListViewItem::VisitProperties(PropertyVisitor& v) {
    v.Field("startPosOffset", startPosOffset_);
    // Reading fills the field directly, bypassing SetStartPosOffset, so the finite check is
    // repeated here.
    if (v.reading() && !std::isfinite(startPosOffset_)) startPosOffset_ = 0;
}

}  // namespace Engine
