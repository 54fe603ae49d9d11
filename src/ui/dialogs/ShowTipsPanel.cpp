/*
 * Shows a text at full opacity and closes the panel through one shared fade. OnShow starts that
 * fade when autoClose is set, otherwise the back button does; both go through FadeOutAndClose,
 * which ends in CloseSelf.
 */
#include "ui/dialogs/ShowTipsPanel.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ShowTipsPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void ShowTipsPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ShowTipsPanelData>(data);
    canvasGroup_ = canvasGroup();
    backbtn = PanelParts::Get<Engine::Button>(gameObject(), "backbtn");
    content = PanelParts::Get<Engine::Text>(gameObject(), "content");
}

void ShowTipsPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backbtn, this, [this] { OnbackbtnClick(); });
}

void ShowTipsPanel::ClearUIComponents() {
    canvasGroup_ = nullptr;
    backbtn = nullptr;
    content = nullptr;
}

void ShowTipsPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    mData = UIData::As<ShowTipsPanelData>(data);
    if (!content) InitUI(data);
    content->SetText(mData->content);
    // An earlier fade may have left the group transparent.
    canvasGroup_->SetAlpha(1);
    // The fade starts after 1 second and takes 0.5, so the panel closes about 1.5 seconds after
    // being shown.
    if (mData->autoClose) FadeOutAndClose(kAutoCloseDelay);
}

void ShowTipsPanel::OnbackbtnClick() {
    // Without this check a second tap would kill the running fade and start it over, delaying the
    // close.
    if ((mData && mData->autoClose) || isClosing) return;
    isClosing = true;
    FadeOutAndClose(0);
}

void ShowTipsPanel::FadeOutAndClose(float delay) {
    // Leaves one fade at a time on the group, so one completion closes the panel.
    Engine::Tweens::KillTarget(canvasGroup_);
    Engine::Ref<ShowTipsPanel> self(this);
    Engine::UiTweens::Fade(canvasGroup_, 0, kFade).SetDelay(delay).OnComplete([self] {
        if (ShowTipsPanel* panel = self.Get()) panel->CloseSelf(false);
    });
}

NORVANE_REGISTER_PANEL(ShowTipsPanel)

}  // namespace Norvane
