/*
 * Shows one item by id in a panel with two buttons, both of which close it. InitUI finds the
 * widgets, RegisterUIEvent wires the buttons it found, and OnShow hands the item id to the detail
 * view.
 */
#include "items/store/ItemInfoPanel.h"

#include "items/store/ItemInfoDetail.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ItemInfoPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void ItemInfoPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ItemInfoPanelData>(data);
    Engine::GameObject* go = gameObject();
    closeBtn = PanelParts::Get<Engine::Button>(go, "closeBtn");
    oK = PanelParts::Get<Engine::Button>(go, "oK");
    bagItem = PanelParts::Get<ItemInfoDetail>(go, "bagItem");
}

void ItemInfoPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(oK, this, [this] { OnOKClick(); });
    UIInput::AddOnClickEvent(closeBtn, this, [this] { OnCloseBtnClick(); });
}

void ItemInfoPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // The data is taken again here, not just in InitUI, because a panel that is shown a second
    // time can carry another item id; the view must follow the data of this show.
    mData = UIData::As<ItemInfoPanelData>(data);
    if (bagItem) bagItem->SetItemInfo(mData->itemId);
}

void ItemInfoPanel::ClearUIComponents() {
    closeBtn = oK = nullptr;
    bagItem = nullptr;
}

NORVANE_REGISTER_PANEL(ItemInfoPanel)

}  // namespace Norvane
