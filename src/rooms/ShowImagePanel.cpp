/*
 * Drives the pop-up with one tween chain at a time on the panel's canvas group, ending in
 * CloseSelf. InitUI finds the parts, OnShow fills them from the show's data and starts the fade,
 * and FadeClose swaps the running tween for a fade out. The tweens carry the panel as their
 * target, so KillTarget(this) stops the old one before the next starts.
 */
#include "rooms/ShowImagePanel.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "tables/TexIconModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ShowImagePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ShowImagePanelData>(data);
    canvasGroup2 = gameObject()->GetOrAddComponent<Engine::CanvasGroup>();
    backBtn = PanelParts::Get<Engine::Button>(gameObject(), "backBtn");
    blackBG = PanelParts::Get<Engine::Image>(gameObject(), "blackBG");
    showImage = PanelParts::Get<Engine::RawImage>(gameObject(), "showImage");
    UIInput::AddOnClickEvent(backBtn.Get(), this, [this] {
        // mData is read when the tap comes, so the data of the latest show decides, not the data
        // InitUI was given.
        if (mData && mData->clickClose) CloseSelf(false);
    });
}

void ShowImagePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    mData = UIData::As<ShowImagePanelData>(data);
    if (Engine::Image* bg = blackBG.Get()) bg->gameObject()->SetActive(mData->blackBG);
    Engine::CanvasGroup* group = canvasGroup2.Get();
    if (group) group->SetAlpha(0);
    if (Engine::RawImage* picture = showImage.Get()) {
        auto texture = TexIconModel::Instance().GetTextureByName(mData->spritename, true);
        // With no texture found the name is set empty and the rect keeps the size it had.
        picture->SetTexture(texture ? texture->name() : std::string());
        if (texture)
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(picture->transform()))
                rect->SetSizeDelta({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
        picture->SetColor(mData->color);
    }
    if (!group) return;
    // A sequence left from an earlier show would otherwise run on and close the new one.
    Engine::Tweens::KillTarget(this);
    // The callback holds a Ref, not this, and tests it, since the panel may be gone when the tween
    // ends.
    Engine::Ref<ShowImagePanel> self(this);
    if (mData->autoClose) {
        // With times 0.5, 1 and 0.5 the alpha reaches 1 at 0.5 s, starts to fall at 1.5 s, and the
        // callback closes the panel at 2 s.
        Engine::Tweens::NewSequence()
            .Append(Engine::UiTweens::Fade(group, 1, mData->entertime))
            .AppendInterval(mData->staytime)
            .Append(Engine::UiTweens::Fade(group, 0, mData->leavetime))
            .AppendCallback([self] {
                if (ShowImagePanel* panel = self.Get()) panel->CloseSelf(false);
            })
            .SetTarget(this);
    } else {
        Engine::UiTweens::Fade(group, 1, mData->entertime).SetTarget(this);
    }
}

Engine::RawImage* ShowImagePanel::image() const { return showImage.Get(); }
Engine::CanvasGroup* ShowImagePanel::group() const { return canvasGroup2.Get(); }
Engine::Button* ShowImagePanel::button() const { return backBtn.Get(); }
Engine::Image* ShowImagePanel::backdrop() const { return blackBG.Get(); }

void ShowImagePanel::FadeClose() {
    Engine::CanvasGroup* group = canvasGroup2.Get();
    const float leave = mData ? mData->leavetime : 0;
    Engine::Tweens::KillTarget(this);
    // Without a group to fade or a time to fade in, the panel closes inside this call.
    if (!group || leave <= 0) {
        CloseSelf(false);
        return;
    }
    Engine::Ref<ShowImagePanel> self(this);
    Engine::UiTweens::Fade(group, 0, leave).SetTarget(this).OnComplete([self] {
        if (ShowImagePanel* panel = self.Get()) panel->CloseSelf(false);
    });
}

void ShowImagePanel::ClearUIComponents() {
    canvasGroup2 = nullptr;
    backBtn = nullptr;
    blackBG = nullptr;
    showImage = nullptr;
}

NORVANE_REGISTER_PANEL(ShowImagePanel)

}  // namespace Norvane
