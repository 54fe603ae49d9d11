/*
 * Turns a click on a list row into the item information panel, asking a component on the same
 * object for the item id.
 */
#include "items/store/ShowItemInfo.h"

#include "items/store/IItemIdInterface.h"
#include "items/store/ItemInfoPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void ShowItemInfo::Awake() { UIInput::AddOnClickEvent(gameObject(), this, [this] { OnItemClick(); }); }

void ShowItemInfo::OnItemClick() {
    const IItemIdInterface* source = nullptr;
    for (Engine::Component* c : gameObject()->GetComponents<Engine::Component>())
        if ((source = dynamic_cast<const IItemIdInterface*>(c))) break;
    if (!source) {
        Engine::Log::Error("找不到 IItemIdInterface 的子类");
        return;
    }
    // Read at each click, so a refilled row opens its current item. With no source, the id keeps
    // its last value.
    _itemId = source->ItemId();
    auto data = std::make_shared<ItemInfoPanelData>();
    data->itemId = _itemId;
    UIMgr::OpenPanel<ItemInfoPanel>(UILevel::Level3, data, {}, {}, false, false);
}

}  // namespace Norvane
