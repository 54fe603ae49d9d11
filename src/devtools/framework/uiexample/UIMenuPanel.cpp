/*
 * Runs the menu screen: play moves on to the section chooser, settings opens on top of the menu,
 * and a framework message recolours the background. InitUI finds the widgets first, then
 * RegisterUIEvent ties the two buttons and the message to this panel. The message sent by
 * UISettingPanel's event button comes back through that subscription and ends in ProcessMsg.
 */
#include "devtools/framework/uiexample/UIMenuPanel.h"

#include "devtools/framework/uiexample/UIEventID.h"
#include "devtools/framework/uiexample/UIExamplePaths.h"
#include "devtools/framework/uiexample/UISectionPanel.h"
#include "devtools/framework/uiexample/UISettingPanel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/atlas/ColorHelp.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void UIMenuPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<UIMenuPanelData>(data);
    Engine::GameObject* go = gameObject();
    ImageBg = PanelParts::Get<Engine::Image>(go, "ImageBg");
    BtnPlay = PanelParts::Get<Engine::Button>(go, "BtnPlay");
    BtnSetting = PanelParts::Get<Engine::Button>(go, "BtnSetting");
    ImageBg->SetColor(ColorHelp::HtmlStringToColor("#FFFFFFFF"));
}

void UIMenuPanel::RegisterUIEvent() {
    // Framework messages of the UI block reach the bus under their id (the UI root posts them);
    // the menu takes ChangeMenuColor from there into its message handling.
    subscriptions_.Listen<&QBehaviour::Process>(UIEventID::MenuPanel::ChangeMenuColor, this);
    UIInput::AddOnClickEvent(BtnPlay, this, [this] { OnBtnPlay(); });
    UIInput::AddOnClickEvent(BtnSetting, this, [this] { OnBtnSetting(); });
}

void UIMenuPanel::ClearUIComponents() {
    ImageBg = nullptr;
    BtnPlay = nullptr;
    BtnSetting = nullptr;
}

// The chooser takes the menu's place on Level1: it is opened first, then the menu is hidden under
// its own name rather than closed.
void UIMenuPanel::OnBtnPlay() {
    Engine::Log::Info("on btn play clicked");
    UIMgr::OpenPanel<UISectionPanel>(UILevel::Level1, nullptr, "", UIExamplePaths::kSection);
    if (QUIManager* ui = QUIManager::Instance()) ui->HideUI(name());
}

// Settings go to Level2 and the menu is not hidden, so it is still there to take the colour
// message.
void UIMenuPanel::OnBtnSetting() {
    Engine::Log::Info("on btn setting clicked");
    UIMgr::OpenPanel<UISettingPanel>(UILevel::Level2, nullptr, "", UIExamplePaths::kSetting);
}

void UIMenuPanel::ProcessMsg(int eventId, QMsg* /*msg*/) {
    Engine::Log::Info("Process");
    if (eventId != static_cast<int>(UIEventID::MenuPanel::ChangeMenuColor)) return;
    Engine::Log::Info("{0}:Process EventId {1}", name(), eventId);
    // ImageBg is null before InitUI and again after ClearUIComponents, so a message arriving at
    // such a time changes no colour.
    if (ImageBg) ImageBg->SetColor(ColorHelp::HtmlStringToColor("#00FFFFFF"));
}

NORVANE_REGISTER_PANEL(UIMenuPanel)

}  // namespace Norvane
