/*
 * Fills a help panel with its text, fits the scroll area to that text and turns on one of two
 * frames. InitUI and OnShow share Bind for finding the parts, and the close button leads to
 * OnCloseBtnClick.
 */
#include "ui/dialogs/TipsHelpPanel.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

void TipsHelpPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void TipsHelpPanel::Bind() {
    Engine::GameObject* go = gameObject();
    closeBtn = PanelParts::Get<Engine::Button>(go, "closeBtn");
    scrollview = PanelParts::Get<Engine::ScrollRect>(go, "scrollview");
    type1 = PanelParts::Get<Engine::GameObject>(go, "type1");
    type2 = PanelParts::Get<Engine::GameObject>(go, "type2");
    tipsContent = PanelParts::Get<Engine::Text>(go, "tipsContent");
}

void TipsHelpPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<TipsHelpPanelData>(data);
    Bind();
}

void TipsHelpPanel::RegisterUIEvent() {
    UIInput::AddOnClickUIEvent(closeBtn, this, [this] { OnCloseBtnClick(); });
}

void TipsHelpPanel::ClearUIComponents() {
    closeBtn = nullptr;
    scrollview = nullptr;
    type1 = nullptr;
    type2 = nullptr;
    tipsContent = nullptr;
}

void TipsHelpPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    mData = UIData::As<TipsHelpPanelData>(data);
    // Binds again when the parts have been cleared, since the lines below use them without a
    // check.
    if (!tipsContent) Bind();
    tipsContent->SetText(mData->content);
    // Measured after SetText, because the preferred height depends on the text. A height of 200
    // becomes 322, 400 stays 400, and 900 becomes 570, with the rest reached by scrolling.
    const float height = std::clamp(tipsContent->preferredHeight(), kMinHeight, kMaxHeight);
    if (auto* rect = scrollview->gameObject()->GetOrAddComponent<Engine::RectTransform>()) {
        // The size is read first so that only the height changes and the width stays as it was.
        Engine::Vector2 size = rect->sizeDelta();
        size.y = height;
        rect->SetSizeDelta(size);
    }
    const bool first = mData->type == 1;
    // Both frames are set on each show, so showing the panel again with another type switches off
    // the earlier frame.
    type1->SetActive(first);
    type2->SetActive(!first);
}

void TipsHelpPanel::OnCloseBtnClick() { CloseSelf(false); }

NORVANE_REGISTER_PANEL(TipsHelpPanel)

}  // namespace Norvane
