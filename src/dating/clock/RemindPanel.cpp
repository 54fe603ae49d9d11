/*
 * Shows the ringing alarm and holds the background music for as long as the panel is up. InitUI
 * fills in the picture, the texts and the effect from the setting in the panel's data and starts
 * the ring; OnShow pauses the music, and hiding or closing resumes it. A click on the cover ends
 * the ring and closes the panel.
 */
#include "dating/clock/RemindPanel.h"

#include "dating/clock/ClockManager.h"
#include "dating/clock/RemindPanelData.h"
#include "dating/tables/ClockRingModel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

void PauseMusic(bool pause) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseBgm(pause);
}

}  // namespace

void RemindPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<RemindPanelData>(data);
    // Missing or foreign data is replaced by an empty one, so mData can be used without a null
    // check from here on.
    if (!mData) mData = std::make_shared<RemindPanelData>();
    if (!mData->setting) {
        ShowLog("rings without an alarm");
        return;
    }
    const ClockSetting& s = *mData->setting;
    // A sound id without a row in the ring table gives null: the name stays empty and no sound
    // starts, but the rest of the screen is still filled in.
    const ClockRing* ring = ClockRingModel::Instance().GetClockRingById(s.sound);
    PanelParts::Get<Engine::RawImage>(gameObject(), "role")->SetTexture(kRolePicturePrefix + std::to_string(s.charId));
    PanelParts::Get<Engine::Text>(gameObject(), "ring_name")->SetText(ring ? ring->name : std::string());
    PanelParts::Get<Engine::Text>(gameObject(), "clock_time")->SetText(fmt::format("{:02}:{:02}", s.time.Hour(), s.time.Minute()));
    if (Engine::GameObject* effect =
            UIEffects::AddEffect(kRingingEffect, PanelParts::Get<Engine::GameObject>(gameObject(), "cover/Image")->transform(), this))
        effect->transform()->SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
    if (ring) ClockManager::PlayClockSound(ring->resName);
}

void RemindPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), "cover"), this, [this] { OncoverClick(); });
}

void RemindPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    PauseMusic(true);
}

void RemindPanel::OnHide() {
    UIPanel::OnHide();
    PauseMusic(false);
}

// Resumes the music here as well as in OnHide, so closing does not depend on a hide having come
// first.
void RemindPanel::OnClose() { PauseMusic(false); }

void RemindPanel::OncoverClick() {
    ClockManager::StopClockSound();
    CloseSelf(true);
}

NORVANE_REGISTER_PANEL(RemindPanel)

}  // namespace Norvane
