/*
 * Binds the open data, the picture and the three buttons, then routes the clicks: share builds the
 * data for a SharePanel, while the gallery save and the way back go to the base class's
 * SaveToPhone and Back. The base class's operations get the picture, character and path through
 * overridden getters that read mData without a check, so InitUI fills mData before it calls the
 * base. ClearUIComponents drops the button and image references but leaves mData in place.
 */
#include "bonds/figures/ModelPhotoConfirmPanel.h"

#include "bonds/share/SharePanel.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(ModelPhotoConfirmPanel)

void ModelPhotoConfirmPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ModelPhotoConfirmPanelData>(data);
    // Absent data or data of another type becomes an empty object, so the getters can still
    // dereference mData; Picture then answers null.
    if (!mData) mData = std::make_shared<ModelPhotoConfirmPanelData>();
    PhotoPanelBase::InitUI(data);
    Engine::GameObject* root = gameObject();
    cover_ = PanelParts::Get<Engine::Button>(root, "cover");
    photo_ = PanelParts::Get<Engine::Image>(root, "photo");
    share_ = PanelParts::Get<Engine::Button>(root, "share");
    save_to_photo_ = PanelParts::Get<Engine::Button>(root, "save_to_photo");
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { Back(); }), transform());
    UIBlur::GenerateBlurBackground(cover_.Get(), true);
    if (Engine::Image* photo = photo_.Get(); photo && mData->texture)
        photo->SetSprite(mData->texture, {0, 0, float(mData->texture->width()), float(mData->texture->height())},
                         {0.5f, 0.5f});
}

void ModelPhotoConfirmPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [] {});
    UIInput::AddOnClickEvent(share_.Get(), this, [this] { ShareFigure(); });
    UIInput::AddOnClickEvent(save_to_photo_.Get(), this, [this] { SaveToPhone(); });
}

void ModelPhotoConfirmPanel::ClearUIComponents() {
    PhotoPanelBase::ClearUIComponents();
    cover_ = share_ = save_to_photo_ = nullptr;
    photo_ = nullptr;
}

void ModelPhotoConfirmPanel::ShareFigure() {
    auto data = std::make_shared<SharePanelData>();
    data->shareId = kShareId;
    data->tipId = -1;
    data->texture = mData->texture;
    // The chooser holds this callback while this screen may go away, so it captures a Ref and
    // checks it before closing, not a bare this.
    Engine::Ref<ModelPhotoConfirmPanel> self(this);
    data->successCallback = [self] {
        if (ModelPhotoConfirmPanel* p = self.Get()) p->CloseSelf(false);
    };
    UIMgr::OpenPanel<SharePanel>(UILevel::Level3, data);
}

std::string ModelPhotoConfirmPanel::SavedText() const { return DocModel::Instance().GetDocContentById(kDocSaveSuccess); }

}  // namespace Norvane
