/*
 * Shows one figure picture and hands its clicks to the photo base class: save goes to SaveToPhone,
 * share to Share, and both cover and the top bar to Back. InitUI puts the data in place before the
 * base class runs, because the picture getter reads mData unchecked.
 */
#include "bonds/figures/ModelPhotoPanel.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(ModelPhotoPanel)

void ModelPhotoPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ModelPhotoPanelData>(data);
    if (!mData) mData = std::make_shared<ModelPhotoPanelData>();
    PhotoPanelBase::InitUI(data);
    Engine::GameObject* root = gameObject();
    cover_ = PanelParts::Get<Engine::Button>(root, "cover");
    photo_ = PanelParts::Get<Engine::Image>(root, "photo");
    save_ = PanelParts::Get<Engine::Button>(root, "save");
    share_ = PanelParts::Get<Engine::Button>(root, "share");
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { Back(); }), transform());
    // The sprite takes the whole texture in pixels, so a 4 by 4 picture gives the rectangle 0, 0,
    // 4, 4; without a texture the image stays as it is.
    if (Engine::Image* photo = photo_.Get(); photo && mData->texture)
        photo->SetSprite(mData->texture, {0, 0, float(mData->texture->width()), float(mData->texture->height())},
                         {0.5f, 0.5f});
}

void ModelPhotoPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { Back(); });
    UIInput::AddOnClickEvent(save_.Get(), this, [this] { OnsaveClick(); });
    UIInput::AddOnClickEvent(share_.Get(), this, [this] { OnshareClick(); });
}

void ModelPhotoPanel::ClearUIComponents() {
    PhotoPanelBase::ClearUIComponents();
    cover_ = save_ = share_ = nullptr;
    photo_ = nullptr;
}

}  // namespace Norvane
