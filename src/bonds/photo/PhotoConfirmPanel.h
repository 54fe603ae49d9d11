#pragma once
// Comes up over the camera with the picture just taken: `save` keeps it in the album,
// `save_to_photo` keeps it in the album and in the phone's gallery, `canel` and the top bar's
// back drop it; `cover` does nothing.
//
// Parts: cover, photo (Image), canel, save_to_photo, save (Buttons).
#include "bonds/photo/PhotoConfirmPanelData.h"
#include "bonds/photo/PhotoPanelBase.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Norvane {

class PhotoConfirmPanel : public PhotoPanelBase {
public:
    static constexpr const char* NAME = "PhotoConfirmPanel";
    const PhotoConfirmPanelData& openData() const { return *mData; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    std::shared_ptr<Engine::Texture2D> Picture() const override { return mData->texture; }
    int CharIdx() const override { return mData->charIdx; }
    std::string ShownPath() const override { return mData->path; }

private:
    std::shared_ptr<PhotoConfirmPanelData> mData;
    Engine::Ref<Engine::Button> cover_, canel_, save_to_photo_, save_;
    Engine::Ref<Engine::Image> photo_;
};

}  // namespace Norvane
