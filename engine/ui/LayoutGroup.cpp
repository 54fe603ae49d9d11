/*
 * Measures the children of a group and places them along one axis at a time. GetChildSizes gives
 * the min, preferred and flexible size of a child, Input adds these up for the whole group, and
 * SetChildrenAlongAxis compares the sum with the real size to share out the room. Each axis is
 * handled either along the row or column, where children follow one another, or across it, where
 * each child is placed on its own.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Engine {

// Null when the object's transform is not a RectTransform; Size then answers 0.
RectTransform* LayoutGroup::self() const { return dynamic_cast<RectTransform*>(transform()); }

int LayoutGroup::childCountInLayout() const {
    int n = 0;
    ForChildren([&n](RectTransform&) { ++n; });
    return n;
}

float LayoutGroup::Size(int axis) const {
    RectTransform* rt = self();
    if (!rt) return 0;
    Rect r = rt->rect();
    return axis == 0 ? r.width : r.height;
}

// `required` comes without padding, which is added here. With size 200, padding 10 on both sides,
// required 100 and an alignment fraction of 0.5, the surplus is 80 and the start is 10 + 40 = 50.
// If the content is too big the surplus is negative, and the content sticks out according to the
// alignment.
float LayoutGroup::StartOffset(int axis, float required) const {
    float withPadding = required + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float surplus = Size(axis) - withPadding;
    float align = axis == 0 ? AnchorFractionX(childAlignment_) : AnchorFractionY(childAlignment_);
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * align;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Vertical positions count from the top edge downwards, matching the use of padding_.top as
    // the start.
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    Rect r = child.rect();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? r.width : r.height);
}

void LayoutGroup::VisitGroup(PropertyVisitor& v) {
    v.Field("paddingLeft", padding_.left);
    v.Field("paddingRight", padding_.right);
    v.Field("paddingTop", padding_.top);
    v.Field("paddingBottom", padding_.bottom);
    v.Enum("childAlignment", childAlignment_);
}

// ---- horizontal / vertical ----

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const {
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    ChildSizes s{};
    if (!control) {
        Rect r = child.rect();
        // A child whose size is not controlled reports its current size as both min and preferred,
        // so it never shrinks in the calculation.
        s.min = axis == 0 ? r.width : r.height;
        s.preferred = s.min;
        s.flexible = 0;
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives a child at least one share of the surplus; a larger flexible value of
    // its own is kept.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutGroup::AxisInput HorizontalOrVerticalLayoutGroup::Input(int axis) const {
    float pad = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    AxisInput in{pad, pad, 0};
    // True when `axis` is not the one the children are lined up on: the width of a vertical group
    // or the height of a horizontal one.
    bool across = vertical_ != (axis == 1);
    int n = 0;
    ForChildren([&](RectTransform& c) {
        ChildSizes s = GetChildSizes(c, axis);
        if (across) {
            // Across, the group needs only as much as its largest child plus padding; along, the
            // sizes add up.
            in.min = std::max(s.min + pad, in.min);
            in.preferred = std::max(s.preferred + pad, in.preferred);
            in.flexible = std::max(s.flexible, in.flexible);
        } else {
            in.min += s.min + spacing_;
            in.preferred += s.preferred + spacing_;
            in.flexible += s.flexible;
        }
        ++n;
    });
    if (!across && n > 0) {
        // The loop added one spacing per child, one too many. Two children of 50 with spacing 10
        // and total padding 20 give 20 + 60 + 60 - 10 = 130.
        in.min -= spacing_;
        in.preferred -= spacing_;
    }
    in.preferred = std::max(in.min, in.preferred);
    return in;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    float size = Size(axis);
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    float align = axis == 0 ? AnchorFractionX(childAlignment_) : AnchorFractionY(childAlignment_);
    bool across = vertical_ != (axis == 1);

    std::vector<RectTransform*>& children = scratch_;  // kept between frames: no allocation
    children.clear();
    ForChildren([&children](RectTransform& c) { children.push_back(&c); });
    // Only the order of placing changes; the sums from Input are the same either way.
    if (reverse_) std::reverse(children.begin(), children.end());

    if (across) {
        float inner = size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (RectTransform* c : children) {
            ChildSizes s = GetChildSizes(*c, axis);
            // A flexible child may grow to fill the inner size, others stop at preferred, and none
            // goes below min. With inner 180, min 50 and preferred 100 the slot is 100, or 180 if
            // flexible.
            float hi = s.flexible > 0 ? size : s.preferred;
            float required = inner < s.min ? s.min : (inner > hi ? hi : inner);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required);
            } else {
                Rect r = c->rect();
                float own = axis == 0 ? r.width : r.height;
                // The child keeps its own size and is aligned inside the slot worked out for it.
                SetChildAlongAxis(*c, axis, start + (required - own) * align);
            }
        }
        return;
    }

    AxisInput total = Input(axis);
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexMultiplier = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // Padding is taken off because StartOffset adds it again. With nobody to take the surplus
        // the whole block is aligned; otherwise it is shared, so a surplus of 60 over a flexible
        // total of 3 gives 20 per unit.
        if (total.flexible == 0) pos = StartOffset(axis, total.preferred - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical()));
        else flexMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0;
    // How far the children get from min towards preferred: size 150 between min 100 and preferred
    // 200 gives 0.5, so a child with min 20 and preferred 60 gets 40. The test avoids a division
    // by zero when both totals are equal.
    if (total.min != total.preferred) minMaxLerp = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* c : children) {
        ChildSizes s = GetChildSizes(*c, axis);
        float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize);
        } else {
            Rect r = c->rect();
            float own = axis == 0 ? r.width : r.height;
            SetChildAlongAxis(*c, axis, pos + (childSize - own) * align);
        }
        // Moves on by the slot, not by the child's own size, so uncontrolled children stay evenly
        // spread when slots expand.
        pos += childSize + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::VisitProperties(PropertyVisitor& v) {
    // The base fields go through VisitGroup, so padding and alignment are visited before the
    // fields of this class.
    VisitGroup(v);
    v.Field("spacing", spacing_);
    v.Field("childForceExpandWidth", forceExpandWidth_);
    v.Field("childForceExpandHeight", forceExpandHeight_);
    v.Field("childControlWidth", controlWidth_);
    v.Field("childControlHeight", controlHeight_);
    v.Field("reverseArrangement", reverse_);
}

}  // namespace Engine
