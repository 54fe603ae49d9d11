#pragma once
// An empty view element of the bag that templates may carry.
#include "ui/panels/UIElement.h"

namespace Norvane {

struct Item;

class BagPanelBagItemDetailView : public UIElement {
public:
    static constexpr const char* TypeName = "BagPanelBagItemDetailView";

    std::string ComponentName() const override { return "BagPanelBagItemDetailView"; }
    void InitUI(const Item*) {}
    void Clear() {}
};

}  // namespace Norvane
