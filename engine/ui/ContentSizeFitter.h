/*
 * Declares two layout controllers that resize their own rectangle. Changing a setting only marks
 * the object for a rebuild; the resizing happens when the SetLayout methods are called. Both
 * report being enabled or disabled to LayoutRebuilder.
 */
#pragma once
// Sizes its own rectangle to its content's layout size (min or preferred), per axis, when its
// layout is rebuilt (LayoutRebuilder.h).
#include "engine/Component.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Holds a separate mode for each axis. An axis left Unconstrained, the default, is not touched by
// Fit.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m) { Set(horizontal_, m); }
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m) { Set(vertical_, m); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    // True because Fit changes the rectangle of this object, not those of its children.
    bool controlsSelf() const override { return true; }

    void VisitProperties(PropertyVisitor& visitor) override;
    // VisitProperties writes the modes directly, past Set, so the rebuild has to be requested
    // here.
    void OnPropertiesChanged() override { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

protected:
    void OnEnable() override { LayoutRebuilder::ControllerEnabled(*this, true); }
    void OnDisable() override { LayoutRebuilder::ControllerEnabled(*this, false); }
    bool WantsFrameUpdates() const override { return false; }

private:
    // Both setters come through here; setting the mode already in place causes no rebuild.
    void Set(FitMode& field, FitMode mode) {
        if (field == mode) return;
        field = mode;
        LayoutRebuilder::MarkLayoutForRebuild(gameObject());
    }
    void Fit(int axis);
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

// Keeps its rectangle at aspectRatio (width / height): one side follows the other, or it fits
// inside / covers its parent.
class AspectRatioFitter : public Component, public ILayoutController {
public:
    // FitInParent gives the largest rectangle of the ratio that lies inside the parent,
    // EnvelopeParent the smallest that covers it. None leaves the rectangle alone.
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode() const { return mode_; }
    void SetAspectMode(AspectMode m) {
        if (mode_ == m) return;
        mode_ = m;
        LayoutRebuilder::MarkLayoutForRebuild(gameObject());
    }
    float aspectRatio() const { return ratio_; }
    // Kept at 0.001 or more.
    void SetAspectRatio(float r) {
        // NaN fails the comparison and becomes 0.001 too. Apply divides by the ratio, so zero must
        // not get through.
        r = r >= 0.001f ? r : 0.001f;
        if (ratio_ == r) return;
        ratio_ = r;
        LayoutRebuilder::MarkLayoutForRebuild(gameObject());
    }
    // Applies the ratio now.
    void Apply();

    // Apply does the whole job in this pass, whichever side it changes, which leaves the vertical
    // pass empty.
    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override {}
    bool controlsSelf() const override { return true; }

    void VisitProperties(PropertyVisitor& visitor) override;
    // Needed for a changed mode: VisitProperties writes mode_ directly, and only the ratio goes
    // through its setter.
    void OnPropertiesChanged() override { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

protected:
    void OnEnable() override { LayoutRebuilder::ControllerEnabled(*this, true); }
    void OnDisable() override { LayoutRebuilder::ControllerEnabled(*this, false); }
    bool WantsFrameUpdates() const override { return false; }

private:
    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1;
};

}  // namespace Engine
