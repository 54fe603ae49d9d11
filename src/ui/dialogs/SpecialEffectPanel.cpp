/*
 * Fades a tinted picture in and, depending on autoClose, either runs on through a pause and a
 * fade-out to closing or stays until FadeClose is called. OnShow prepares picture and colour at
 * zero alpha before starting any tween; both endings finish in CloseSelf.
 */
#include "ui/dialogs/SpecialEffectPanel.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/atlas/ColorHelp.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void SpecialEffectPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void SpecialEffectPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SpecialEffectPanelData>(data);
    effect = PanelParts::Get<Engine::Image>(gameObject(), "effect");
}

void SpecialEffectPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    mData = UIData::As<SpecialEffectPanelData>(data);
    if (!effect) effect = PanelParts::Get<Engine::Image>(gameObject(), "effect");

    // Stays null when no name is given, there is no AtlasManager or the sprite is not found; the
    // tint is applied in each case.
    std::shared_ptr<const Engine::Sprite> sprite;
    if (!mData->spritename.empty())
        if (AtlasManager* atlases = AtlasManager::Instance()) sprite = atlases->GetIconByName(mData->spritename);
    if (sprite)
        effect->SetSprite(sprite->name, sprite->size);
    else
        effect->SetSprite("");
    effect->SetColor(mData->color);
    // The colour was just set with its own alpha, so it is taken back to 0 for the fade to start
    // unseen.
    ColorHelp::ColorAlpha(effect, 0);
    Engine::Tweens::KillTarget(effect);

    // The fade-in ends at the alpha of the requested colour: a colour with alpha 0.5 stops at half
    // opacity, not at 1.
    const float alpha = mData->color.a;
    Engine::Ref<SpecialEffectPanel> self(this);
    if (mData->autoClose) {
        Engine::Sequence seq = Engine::Tweens::NewSequence();
        seq.Append(Engine::UiTweens::Fade(effect, alpha, mData->entertime).SetEase(mData->enterEase));
        seq.AppendInterval(mData->staytime);
        seq.Append(Engine::UiTweens::Fade(effect, 0, mData->leavetime).SetEase(mData->leaveEase));
        seq.AppendCallback([self] {
            if (SpecialEffectPanel* panel = self.Get()) panel->CloseSelf(false);
        });
        seq.SetTarget(this);
    } else {
        // Only entertime matters on this path; staytime and both eases are not read, and leavetime
        // is used later by FadeClose.
        Engine::UiTweens::Fade(effect, alpha, mData->entertime);
    }
}

void SpecialEffectPanel::FadeClose() {
    // With no picture bound there is nothing to fade, so the panel closes at once.
    if (!effect) {
        CloseSelf(false);
        return;
    }
    // Stops a fade-in still running on the picture, which would otherwise work against the
    // fade-out.
    Engine::Tweens::KillTarget(effect);
    Engine::Ref<SpecialEffectPanel> self(this);
    const float leave = mData ? mData->leavetime : 0;
    Engine::UiTweens::Fade(effect, 0, leave).OnComplete([self] {
        if (SpecialEffectPanel* panel = self.Get()) panel->CloseSelf(false);
    });
}

NORVANE_REGISTER_PANEL(SpecialEffectPanel)

}  // namespace Norvane
