/*
 * Shows the picture handed over by the camera and wires the buttons to the saving and closing
 * actions of the base class. InitUI settles the open data before anything reads it, then finds the
 * parts and puts the picture on screen; RegisterUIEvent needs those parts to be bound.
 */
#include "bonds/photo/PhotoConfirmPanel.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(PhotoConfirmPanel)

void PhotoConfirmPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<PhotoConfirmPanelData>(data);
    // Missing data, or data of another type, becomes an empty set, because openData and the
    // overrides dereference mData without a check.
    if (!mData) mData = std::make_shared<PhotoConfirmPanelData>();
    PhotoPanelBase::InitUI(data);
    Engine::GameObject* root = gameObject();
    cover_ = PanelParts::Get<Engine::Button>(root, "cover");
    photo_ = PanelParts::Get<Engine::Image>(root, "photo");
    canel_ = PanelParts::Get<Engine::Button>(root, "canel");
    save_to_photo_ = PanelParts::Get<Engine::Button>(root, "save_to_photo");
    save_ = PanelParts::Get<Engine::Button>(root, "save");
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { Back(); }), transform());
    // Without a picture the image keeps its own sprite. Otherwise the sprite covers the whole
    // texture, with its pivot in the centre.
    if (Engine::Image* photo = photo_.Get(); photo && mData->texture)
        photo->SetSprite(mData->texture, {0, 0, float(mData->texture->width()), float(mData->texture->height())},
                         {0.5f, 0.5f});
}

void PhotoConfirmPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [] {});
    UIInput::AddOnClickEvent(canel_.Get(), this, [this] { Back(); });
    UIInput::AddOnClickEvent(save_.Get(), this, [this] { Save(); });
    UIInput::AddOnClickEvent(save_to_photo_.Get(), this, [this] { SaveBoth(); });
}

// Drops the parts only; mData stays, so the overrides can still be called.
void PhotoConfirmPanel::ClearUIComponents() {
    PhotoPanelBase::ClearUIComponents();
    cover_ = canel_ = save_to_photo_ = save_ = nullptr;
    photo_ = nullptr;
}

}  // namespace Norvane
