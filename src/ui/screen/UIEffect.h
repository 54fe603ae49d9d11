#pragma once
// Placed on the root of an effect inside a panel: keeps every renderer, sprite mask and canvas
// below it (inactive ones too) within the 20 sorting orders above its base, so the effect draws
// over its panel and under the next one (panels are 20 orders apart). An order keeps its place
// within its band of 20 (CalcSortOrder), so applying Init again with the same base changes
// nothing.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Norvane {

class UIPanel;

class UIEffect : public Engine::Component {
public:
    Engine::Ref<UIPanel> panel;

    // The base is the sorting order of the panel's canvas.
    void Init(UIPanel* owner);
    void Init(int addSortingOrder);
    // Sets every order below the effect to `SortingOrder` itself.
    void InitDirect(int SortingOrder);
    // add + the remainder of org divided by 20 (the remainder keeps org's sign).
    static int CalcSortOrder(int org, int add) { return add + org % 20; }

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    template <class F>
    void ForEachOrder(F&& apply);
};

}  // namespace Norvane
