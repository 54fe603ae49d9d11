/*
 * Shows a caller's text in a box that its confirm button closes. InitUI finds the parts,
 * RegisterUIEvent attaches the clicks to them, and OnShow writes the text, so the parts must be
 * found first.
 */
#include "account/AnnouncementPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(AnnouncementPanel)

void AnnouncementPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<AnnouncementPanelData>(data);
    title_ = PanelParts::Get<Engine::Text>(this, "title");
    content_ = PanelParts::Get<Engine::Text>(this, "content");
    confirm_ = PanelParts::Get<Engine::Button>(this, "confirm");
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
}

void AnnouncementPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(confirm_.Get(), this, [this] { OnconfirmClick(); });
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OncoverClick(); });
}

// Drops only the part references; mData stays.
void AnnouncementPanel::ClearUIComponents() {
    title_.Reset();
    content_.Reset();
    confirm_.Reset();
    cover_.Reset();
}

void AnnouncementPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Replaces the data only when some is passed, so showing the box again without data keeps the
    // text it had.
    if (data) mData = UIData::As<AnnouncementPanelData>(data);
    PanelParts::SetText(content_.Get(), mData->content);
}

void AnnouncementPanel::OnconfirmClick() { CloseSelf(false); }

Engine::Text* AnnouncementPanel::content() const { return content_.Get(); }
Engine::Button* AnnouncementPanel::confirm() const { return confirm_.Get(); }

}  // namespace Norvane
