/*
 * Shows the section number handed over by the opener and leads back to the section chooser. InitUI
 * has to run before RegisterUIEvent, because the click handler is attached to the button that
 * InitUI looks up.
 */
#include "devtools/framework/uiexample/UIGamePanel.h"

#include "devtools/framework/uiexample/UIExamplePaths.h"
#include "devtools/framework/uiexample/UISectionPanel.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

void UIGamePanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ UIGamePanel:]ProcessMsg {0} is not implemented", eventId);
}

void UIGamePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<UIGamePanelData>(data);
    gameText = PanelParts::Get<Engine::Text>(gameObject(), "gameText");
    backBtn = PanelParts::Get<Engine::Button>(gameObject(), "backBtn");
    // SectionNo is read through mData, so the opener has to pass a UIGamePanelData, as
    // UISectionPanel::OnSection does; its index 2 arrives here as 3.
    gameText->SetText(fmt::format("Hello,You are in Section {0}", mData->SectionNo));
}

void UIGamePanel::RegisterUIEvent() { UIInput::AddOnClickEvent(backBtn, this, [this] { OnBack(); }); }

void UIGamePanel::ClearUIComponents() {
    gameText = nullptr;
    backBtn = nullptr;
}

void UIGamePanel::OnBack() {
    UIMgr::OpenPanel<UISectionPanel>(UILevel::Level1, nullptr, "", UIExamplePaths::kSection);
    CloseSelf(false);
}

NORVANE_REGISTER_PANEL(UIGamePanel)

}  // namespace Norvane
