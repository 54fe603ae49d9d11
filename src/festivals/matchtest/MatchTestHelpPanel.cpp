/*
 * Shows one text from the Doc table over a blurred cover. Open packs the document id into the
 * panel data and hands it to UIMgr, InitUI looks the text up and fills it in once, and a tap on
 * the cover closes the panel.
 */
#include "festivals/matchtest/MatchTestHelpPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(MatchTestHelpPanel)

void MatchTestHelpPanel::Open(int docId) {
    auto data = std::make_shared<MatchTestHelpPanelData>();
    data->docId = docId;
    UIMgr::OpenPanel<MatchTestHelpPanel>(UILevel::Level2, data);
}

void MatchTestHelpPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<MatchTestHelpPanelData>(data);
    // Without data of the right type an empty object stands in, so mData can be read below without
    // a null check; docId is then 0.
    if (!mData) mData = std::make_shared<MatchTestHelpPanelData>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    content_ = PanelParts::Get<Engine::Text>(this, "content");
    UIBlur::GenerateBlurBackground(cover_.Get(), true);
    PanelParts::SetText(content_.Get(), DocModel::Instance().GetDocContentById(mData->docId));
}

void MatchTestHelpPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(true); });
}

void MatchTestHelpPanel::ClearUIComponents() {
    cover_.Reset();
    content_.Reset();
}

Engine::Text* MatchTestHelpPanel::content() const { return content_.Get(); }

}  // namespace Norvane
