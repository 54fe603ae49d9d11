#pragma once
// Layout groups place the children of their object: every active child rectangle that does not
// ignore layout, in sibling order, inside the object's rectangle less the padding. Layout
// controllers (groups and fitters) run when something they read has changed, from the outermost
// one down, widths first and then heights (so wrapped text knows its width): LayoutRebuilder.h
// says what marks them, and runs them at once on request.
//
// Horizontal / vertical groups line the children up with `spacing` between them. With
// childControlWidth / Height a group sets the children's sizes from their layout sizes (min,
// preferred, flexible), otherwise it only moves them. childForceExpand gives each child a share
// of the spare room (it grows the child when the group controls its size, and spreads the
// children otherwise). childAlignment places the content when it is smaller than the room.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace Engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Something that sets rectangle sizes or positions during a layout pass.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Controllers that size their own object run before those that place children.
    virtual bool controlsSelf() const { return false; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p) {
        if (p.left == padding_.left && p.right == padding_.right && p.top == padding_.top && p.bottom == padding_.bottom)
            return;
        padding_ = p;
        SetDirty();
    }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { Set(childAlignment_, a); }

    void OnPropertiesChanged() override { SetDirty(); }

    float minWidth() const override { return Input(0).min; }
    float preferredWidth() const override { return Input(0).preferred; }
    float flexibleWidth() const override { return Input(0).flexible; }
    float minHeight() const override { return Input(1).min; }
    float preferredHeight() const override { return Input(1).preferred; }
    float flexibleHeight() const override { return Input(1).flexible; }

protected:
    struct AxisInput {
        float min = 0, preferred = 0, flexible = 0;
    };
    virtual AxisInput Input(int axis) const = 0;

    RectTransform* self() const;
    // The children that take part, in sibling order (call with a callback to avoid a list).
    template <class F> void ForChildren(F&& fn) const;
    int childCountInLayout() const;
    float Size(int axis) const;
    // Where content of `required` size (padding excluded) starts on the axis.
    float StartOffset(int axis, float required) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    // Marks the layout for a rebuild.
    void SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }
    template <class T> void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void OnEnable() override { LayoutRebuilder::ControllerEnabled(*this, true); }
    void OnDisable() override { LayoutRebuilder::ControllerEnabled(*this, false); }
    bool WantsFrameUpdates() const override { return false; }
    void VisitGroup(PropertyVisitor& visitor);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { Set(spacing_, s); }
    bool childForceExpandWidth() const { return forceExpandWidth_; }
    void SetChildForceExpandWidth(bool on) { Set(forceExpandWidth_, on); }
    bool childForceExpandHeight() const { return forceExpandHeight_; }
    void SetChildForceExpandHeight(bool on) { Set(forceExpandHeight_, on); }
    bool childControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool on) { Set(controlWidth_, on); }
    bool childControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool on) { Set(controlHeight_, on); }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool on) { Set(reverse_, on); }

    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    AxisInput Input(int axis) const override;
    void SetChildrenAlongAxis(int axis);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool forceExpandWidth_ = true;
    bool forceExpandHeight_ = true;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool reverse_ = false;
    std::vector<RectTransform*> scratch_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

template <class F>
void LayoutGroup::ForChildren(F&& fn) const {
    const GameObject* go = gameObject();
    if (!go) return;
    for (std::size_t i = 0; i < go->childCount(); ++i) {
        auto* rt = dynamic_cast<RectTransform*>(go->GetChild(i)->transform());
        if (rt && LayoutUtility::TakesPartInLayout(*rt)) fn(*rt);
    }
}

}  // namespace Engine
