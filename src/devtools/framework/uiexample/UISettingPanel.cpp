/*
 * Runs the settings pop-up, whose event button reaches the menu only through a message id, with no
 * reference to the menu panel. UIMenuPanel subscribes to that same id and recolours its
 * background. InitUI must find both buttons before RegisterUIEvent attaches their clicks.
 */
#include "devtools/framework/uiexample/UISettingPanel.h"

#include "devtools/framework/uiexample/UIEventID.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {

void UISettingPanel::ProcessMsg(int eventId, QMsg*) {
    // The id is written to the panel's own log as well as to the engine's error log; no message is
    // acted on here.
    ShowLog(std::to_string(eventId));
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void UISettingPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<UISettingPanelData>(data);
    eventBtn = PanelParts::Get<Engine::Button>(gameObject(), "eventBtn");
    backBtn = PanelParts::Get<Engine::Button>(gameObject(), "backBtn");
    ShowLog("show");
}

void UISettingPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(eventBtn, this,
                                [this] { SendEvent(static_cast<int>(UIEventID::MenuPanel::ChangeMenuColor)); });
    UIInput::AddOnClickEvent(backBtn, this, [this] { CloseSelf(false); });
}

void UISettingPanel::ClearUIComponents() {
    eventBtn = nullptr;
    backBtn = nullptr;
}

NORVANE_REGISTER_PANEL(UISettingPanel)

}  // namespace Norvane
