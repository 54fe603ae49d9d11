#pragma once
// Comes up over a figure camera with the picture it took, over a blurred backdrop: `share` opens
// the share chooser on row 1007 with this picture (a pick closes this screen at once),
// `save_to_photo` saves it to the phone's gallery; `cover` does nothing. The album save (Save,
// toasting Doc 250) and the other photo operations are the photo screens' own.
//
// Parts: cover (Button, blurred backdrop), photo (Image), share, save_to_photo (Buttons).
#include "bonds/figures/ModelPhotoConfirmPanelData.h"
#include "bonds/photo/PhotoPanelBase.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Norvane {

class ModelPhotoConfirmPanel : public PhotoPanelBase {
public:
    static constexpr const char* NAME = "ModelPhotoConfirmPanel";
    static constexpr int kShareId = 1007;
    static constexpr int kDocSaveSuccess = 250;

    // The share chooser with this picture.
    void ShareFigure();
    const ModelPhotoConfirmPanelData& openData() const { return *mData; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    std::shared_ptr<Engine::Texture2D> Picture() const override { return mData->texture; }
    int CharIdx() const override { return mData->charIdx; }
    std::string ShownPath() const override { return mData->path; }
    std::string SavedText() const override;

private:
    std::shared_ptr<ModelPhotoConfirmPanelData> mData;
    Engine::Ref<Engine::Button> cover_, share_, save_to_photo_;
    Engine::Ref<Engine::Image> photo_;
};

}  // namespace Norvane
