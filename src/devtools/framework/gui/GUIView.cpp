/*
 * Implements a view that collects layout options and draws its children in the order they were
 * added, unless it is hidden.
 */
#include "devtools/framework/gui/GUIView.h"

#include "engine/Log.h"

#include <algorithm>

namespace Norvane {

void GUIView::Width(float width) {
    mWidth = width;
    mLayoutOptions.push_back(GUILayoutOption::Width(width));
}

void GUIView::Height(float height) {
    mHeight = height;
    mLayoutOptions.push_back(GUILayoutOption::Height(height));
}

GUIView& GUIView::Scale(float scale) {
    // Only x and y are scaled; z keeps the factor 1.
    mTransform = Matrix4x4::Scale({scale, scale, 1});
    return *this;
}

void GUIView::AddChild(std::shared_ptr<IOnGUIView> view) {
    if (view) mChildren.push_back(std::move(view));
}

void GUIView::RemoveChild(const std::shared_ptr<IOnGUIView>& view) {
    // Removes the first match only, so a child added twice is still drawn once afterwards.
    auto it = std::find(mChildren.begin(), mChildren.end(), view);
    if (it != mChildren.end()) mChildren.erase(it);
}

void GUIView::OnGUI() {
    if (!mVisible) return;
    // A child's drawing may add or remove children; those take effect from the next call.
    const std::vector<std::shared_ptr<IOnGUIView>> children = mChildren;
    // The copied pointers also keep a child alive if it is removed during this loop.
    for (const auto& child : children) child->OnGUI();
}

void GUIView::End() { Engine::Log::Error("GUIView.End is not implemented"); }

}  // namespace Norvane
