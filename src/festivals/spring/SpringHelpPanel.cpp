/*
 * Shows a title and a text looked up in the Doc table by two ids. Open packs the ids into the
 * panel data, InitUI reads them back and fills both parts, and a click on the backdrop closes the
 * pop-up.
 */
#include "festivals/spring/SpringHelpPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(SpringHelpPanel)

void SpringHelpPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void SpringHelpPanel::Open(int titleId, int contentId) {
    UIMgr::OpenPanel<SpringHelpPanel>(UILevel::Level2, std::make_shared<SpringHelpPanelData>(titleId, contentId));
}

void SpringHelpPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SpringHelpPanelData>(data);
    // Without data of the right type the ids fall back to 0, so the lookups below can use mData
    // without a null check.
    if (!mData) mData = std::make_shared<SpringHelpPanelData>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    title_ = PanelParts::Get<Engine::Text>(this, "title");
    text_ = PanelParts::Get<Engine::Text>(this, "text");
    PanelParts::SetText(title_.Get(), DocModel::Instance().GetDocContentById(mData->titleId));
    PanelParts::SetText(text_.Get(), DocModel::Instance().GetDocContentById(mData->contentId));
}

void SpringHelpPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(); });
}

void SpringHelpPanel::ClearUIComponents() {
    cover_.Reset();
    title_.Reset();
    text_.Reset();
}

}  // namespace Norvane
