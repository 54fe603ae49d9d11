#pragma once
// Puts the renderers below a shop screen (effects and pictures of its template) on the screen's
// layer: the screen canvas's sorting order is added to each renderer's own order (for a sprite
// mask also to its front and back orders), so they sort relative to the screen.
namespace Norvane {

class UIPanel;

class PanelSorting {
public:
    // `activeOnly`: only renderers that are shown (sprite masks are always taken, shown or not).
    static void AddPanelOrder(UIPanel* panel, bool activeOnly);
};

}  // namespace Norvane
