#pragma once
// Put on a list row beside a component that reports an item id (IItemIdInterface): a click on
// the row opens the item information panel for that item.
#include "engine/Component.h"

namespace Norvane {

class ShowItemInfo : public Engine::Component {
public:
    static constexpr const char* TypeName = "ShowItemInfo";

    void OnItemClick();
    int itemId() const { return _itemId; }

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    int _itemId = 0;
};

}  // namespace Norvane
