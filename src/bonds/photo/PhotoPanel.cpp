/*
 * Fills the viewer from the data it was opened with and binds its buttons to the save, share,
 * delete and back actions of PhotoPanelBase. The shape of the picture picks one of two template
 * frames, and the other is scaled to zero. The base reaches the picture, character and path
 * through overrides that read mData, so InitUI sets that before anything else.
 */
#include "bonds/photo/PhotoPanel.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(PhotoPanel)

void PhotoPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<PhotoPanelData>(data);
    // Missing data, or data of another type, is replaced by an empty object, because Picture,
    // CharIdx and ShownPath dereference mData without a check.
    if (!mData) mData = std::make_shared<PhotoPanelData>();
    // The base registers the routes for the gallery's answer here; ClearUIComponents removes them
    // again.
    PhotoPanelBase::InitUI(data);
    Engine::GameObject* root = gameObject();
    rawImage_ = PanelParts::Get<Engine::Image>(root, "rawImage");
    cover_ = PanelParts::Get<Engine::Button>(root, "cover");
    new_photo_ = PanelParts::Get<Engine::Image>(root, "new_photo");
    old_photo_ = PanelParts::Get<Engine::Image>(root, "old_photo");
    new_date_ = PanelParts::Get<Engine::Text>(root, "new_date");
    old_date_ = PanelParts::Get<Engine::Text>(root, "old_date");
    delete_ = PanelParts::Get<Engine::Button>(root, "delete");
    save_to_photo_ = PanelParts::Get<Engine::Button>(root, "save_to_photo");
    // The share button is the template's: a template without one shows none.
    if (Engine::GameObject* share = PanelParts::Find<Engine::GameObject>(root, "share")) share_ = share->GetComponent<Engine::Button>();
    UIBlur::GenerateBlurBackground(rawImage_.Get(), true);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { Back(); }), transform());
    const auto& picture = mData->texture;
    // The backdrop and the back button are built by now, so a viewer without a picture can still
    // be closed. Its frames and dates stay as the template has them.
    if (!picture) return;
    const Engine::Rect whole{0, 0, float(picture->width()), float(picture->height())};
    // The comparison is exact: 50 x 50 goes to the old frame, 100 x 200 to the new one, which is
    // then sized 72 x 144.
    const bool square = picture->width() == picture->height();
    Engine::Image* shown = square ? old_photo_.Get() : new_photo_.Get();
    Engine::Image* other = square ? new_photo_.Get() : old_photo_.Get();
    if (shown) {
        shown->SetSprite(picture, whole, {0.5f, 0.5f});
        // The scale is set on both frames, so the result does not depend on what the template left
        // there.
        shown->transform()->SetLocalScale(Engine::Vector3::one());
        if (!square)
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(shown->transform()))
                rect->SetSizeDelta({whole.width * kNewPhotoScale, whole.height * kNewPhotoScale});
    }
    if (other) other->transform()->SetLocalScale(Engine::Vector3::zero());
    if (Engine::Text* date = (square ? old_date_ : new_date_).Get()) date->SetText(mData->date);
}

void PhotoPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { Back(); });
    UIInput::AddOnClickEvent(delete_.Get(), this, [this] { Delete(); });
    UIInput::AddOnClickEvent(save_to_photo_.Get(), this, [this] { SaveToPhone(); });
    UIInput::AddOnClickEvent(share_.Get(), this, [this] { Share(); });
}

void PhotoPanel::ClearUIComponents() {
    // The base goes first, dropping the gallery routes and any delayed close before the component
    // references are cleared. mData is kept.
    PhotoPanelBase::ClearUIComponents();
    rawImage_ = new_photo_ = old_photo_ = nullptr;
    new_date_ = old_date_ = nullptr;
    cover_ = delete_ = save_to_photo_ = share_ = nullptr;
}

// Read by Save for its toast. The gallery's answer uses kSaved and does not come through here.
std::string PhotoPanel::SavedText() const { return DocModel::Instance().GetDocContentById(kDocSaveSuccess); }

Engine::Image* PhotoPanel::newPhoto() const { return new_photo_.Get(); }
Engine::Image* PhotoPanel::oldPhoto() const { return old_photo_.Get(); }

}  // namespace Norvane
