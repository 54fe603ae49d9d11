/*
 * Resizes a component's own rectangle during layout: Fit sets one axis to the content's minimum or
 * preferred size, Apply derives a side from the aspect ratio or fits the rectangle to its parent.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/Properties.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    FitMode mode = axis == 0 ? horizontal_ : vertical_;
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::VisitProperties(PropertyVisitor& v) {
    v.Enum("horizontalFit", horizontal_);
    v.Enum("verticalFit", vertical_);
}

void AspectRatioFitter::Apply() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    Rect r = rt->rect();
    switch (mode_) {
        case AspectMode::None: return;
        case AspectMode::WidthControlsHeight:
            // Width 200 at ratio 2 gives height 100.
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.width / ratio_);
            return;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.height * ratio_);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            Vector2 parent = rt->parentRect().size();
            // With the anchors on the parent's corners, sizeDelta is the difference from the
            // parent's size.
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetAnchoredPosition({0, 0});
            Vector2 delta;
            // Parent 400 x 100 at ratio 2: FitInParent takes delta.x = -200, giving 200 x 100;
            // EnvelopeParent takes delta.y = 100, giving 400 x 200.
            if ((parent.y * ratio_ < parent.x) != (mode_ == AspectMode::FitInParent)) delta.y = parent.x / ratio_ - parent.y;
            else delta.x = parent.y * ratio_ - parent.x;
            rt->SetSizeDelta(delta);
            return;
        }
    }
}

void AspectRatioFitter::VisitProperties(PropertyVisitor& v) {
    v.Enum("aspectMode", mode_);
    v.Field("aspectRatio", ratio_);
    // Puts a ratio just read through the setter's lower limit.
    if (v.reading()) SetAspectRatio(ratio_);
}

}  // namespace Engine
