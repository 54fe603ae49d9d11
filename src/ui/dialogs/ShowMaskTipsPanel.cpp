/*
 * Moves a text bar through one tween sequence, from kStartY to 0, a pause, then on to kEndY, and
 * closes the panel at the end. OnShow binds the parts if needed, fills in the text and starts the
 * sequence with the three times from its data.
 */
#include "ui/dialogs/ShowMaskTipsPanel.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ShowMaskTipsPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void ShowMaskTipsPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ShowMaskTipsPanelData>(data);
    txtBg = PanelParts::Get<Engine::RectTransform>(gameObject(), "txtBg");
    content = PanelParts::Get<Engine::Text>(gameObject(), "txtBg/content");
}

void ShowMaskTipsPanel::ClearUIComponents() {
    txtBg = nullptr;
    content = nullptr;
}

void ShowMaskTipsPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    mData = UIData::As<ShowMaskTipsPanelData>(data);
    // The bar pointer doubles as the sign that the parts are bound; ClearUIComponents resets it.
    if (!txtBg) InitUI(data);
    content->SetText(mData->content);
    Engine::Tweens::KillTarget(txtBg);
    txtBg->SetAnchoredPosition({0, kStartY});

    Engine::Ref<ShowMaskTipsPanel> self(this);
    Engine::Sequence seq = Engine::Tweens::NewSequence();
    // The steps run in the order appended: times of 0.3, 1 and 0.3 close the panel after 1.6
    // seconds.
    seq.Append(Engine::UiTweens::AnchorPos(txtBg, {0, 0}, mData->entertime));
    seq.AppendInterval(mData->staytime);
    seq.Append(Engine::UiTweens::AnchorPos(txtBg, {0, kEndY}, mData->leavetime));
    seq.AppendCallback([self] {
        // The panel may be gone by the time the sequence ends, hence the check through the Ref.
        if (ShowMaskTipsPanel* panel = self.Get()) panel->CloseSelf(false);
    });
    seq.SetTarget(this);
}

NORVANE_REGISTER_PANEL(ShowMaskTipsPanel)

}  // namespace Norvane
