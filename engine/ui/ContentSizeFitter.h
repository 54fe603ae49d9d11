#pragma once
// Sizes its own rectangle to its content's layout size (min or preferred), per axis.
#include "engine/Component.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m) { horizontal_ = m; }
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m) { vertical_ = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool controlsSelf() const override { return true; }

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    void LateUpdate() override { LayoutRebuilder::RebuildIfRoot(this); }

private:
    void Fit(int axis);
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

// Keeps its rectangle at aspectRatio (width / height): one side follows the other, or it fits
// inside / covers its parent.
class AspectRatioFitter : public Component, public ILayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode() const { return mode_; }
    void SetAspectMode(AspectMode m) { mode_ = m; }
    float aspectRatio() const { return ratio_; }
    // Kept at 0.001 or more.
    void SetAspectRatio(float r) { ratio_ = r >= 0.001f ? r : 0.001f; }
    // Applies the ratio now.
    void Apply();

    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override {}
    bool controlsSelf() const override { return true; }

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    void LateUpdate() override { LayoutRebuilder::RebuildIfRoot(this); }

private:
    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1;
};

}  // namespace Engine
