#pragma once
// Layout sizes. Anything that can tell a layout how big it wants to be implements
// ILayoutElement (text, images, layout groups, LayoutElement). A value below 0 means "not
// given". When several components of one object answer, the highest layoutPriority wins and,
// among equals, the largest value. A change of what one answers marks its layout for a rebuild
// (LayoutRebuilder.h).
#include "engine/Component.h"

namespace Engine {

class RectTransform;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// Sizes set by hand, for an object inside a layout group.
class LayoutElement : public Component, public ILayoutElement {
public:
    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void SetLayoutPriority(int v) { Set(layoutPriority_, v); }
    // Left out of its parent's layout group.
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { Set(ignoreLayout_, on); }

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    template <class T> void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        OnPropertiesChanged();
    }

    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
    bool ignoreLayout_ = false;
};

namespace LayoutUtility {
// axis 0: horizontal, 1: vertical. Missing values count as 0; preferred is at least min.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// True when the object takes part in its parent's layout (active, not ignoring layout).
bool TakesPartInLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace Engine
