/*
 * Shows the help text from the open data and closes on its button; InitUI finds the parts, and
 * OnShow writes the text each time the panel is shown.
 */
#include "rooms/DIYHelpPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

DIYHelpPanel::DIYHelpPanel() = default;
DIYHelpPanel::~DIYHelpPanel() = default;

Engine::Text* DIYHelpPanel::tipsContent() const { return tipsContent_.Get(); }

void DIYHelpPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DIYHelpPanelData>(data);
    closeBtn_ = PanelParts::Get<Engine::Button>(this, "closeBtn");
    // The object is not kept; the lookup comes before the text, whose path runs through it.
    PanelParts::Get<Engine::GameObject>(this, "scrollview");
    tipsContent_ = PanelParts::Get<Engine::Text>(this, "scrollview/tipsContent");
    UIInput::AddOnClickEvent(closeBtn_.Get(), this, [this] { CloseSelf(false); });
}

void DIYHelpPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Showing without data keeps the record from InitUI, so the earlier text stays. With no record
    // at all the text is empty.
    if (data) mData = UIData::As<DIYHelpPanelData>(data);
    PanelParts::SetText(tipsContent_.Get(), mData ? mData->content : std::string());
}

void DIYHelpPanel::ClearUIComponents() {
    closeBtn_ = nullptr;
    tipsContent_ = nullptr;
}

NORVANE_REGISTER_PANEL(DIYHelpPanel)

}  // namespace Norvane
