#include "rooms/ShowImagePanel.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "tables/TexIconModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UGUIHelper.h"

namespace Norvane {

void ShowImagePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ShowImagePanelData>(data);
    bg_ = Engine::Find<Engine::Image>(gameObject(), "bg");
    image_ = Engine::Find<Engine::RawImage>(gameObject(), "image");
    closeBtn_ = Engine::Find<Engine::Button>(gameObject(), "image");
    UGUIHelper::AddOnClickEvent(closeBtn_.Get(), this, [this] {
        if (mData && mData->clickClose) FadeClose();
    });
}

void ShowImagePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    mData = UIData::As<ShowImagePanelData>(data);
    if (Engine::Image* bg = bg_.Get()) bg->gameObject()->SetActive(mData->blackBG);
    Engine::RawImage* picture = image_.Get();
    if (!picture) return;
    auto texture = TexIconModel::Instance().GetTextureByName(mData->spritename, "");
    picture->SetTexture(texture ? texture->name() : std::string());
    if (texture)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(picture->transform()))
            rect->SetSizeDelta({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    Engine::Color start = mData->color;
    start.a = 0;
    picture->SetColor(start);
    Engine::Tweens::KillTarget(picture);
    Engine::Ref<ShowImagePanel> self(this);
    if (mData->autoClose) {
        Engine::Tweens::NewSequence()
            .Append(Engine::UiTweens::Fade(picture, mData->color.a, mData->entertime))
            .AppendInterval(mData->staytime)
            .Append(Engine::UiTweens::Fade(picture, 0, mData->leavetime))
            .AppendCallback([self] {
                if (ShowImagePanel* panel = self.Get()) panel->CloseSelf(false);
            })
            .SetTarget(this);
    } else {
        Engine::UiTweens::Fade(picture, mData->color.a, mData->entertime).SetTarget(picture);
    }
}

Engine::RawImage* ShowImagePanel::image() const { return image_.Get(); }

void ShowImagePanel::FadeClose() {
    Engine::RawImage* picture = image_.Get();
    if (!picture) {
        CloseSelf(false);
        return;
    }
    Engine::Tweens::KillTarget(picture);
    Engine::Ref<ShowImagePanel> self(this);
    Engine::UiTweens::Fade(picture, 0, mData ? mData->leavetime : 0).SetTarget(this).OnComplete([self] {
        if (ShowImagePanel* panel = self.Get()) panel->CloseSelf(false);
    });
}

void ShowImagePanel::ClearUIComponents() {
    image_ = nullptr;
    bg_ = nullptr;
    closeBtn_ = nullptr;
}

NORVANE_REGISTER_PANEL(ShowImagePanel)

}  // namespace Norvane
