#pragma once
// One figure picture with `save` (to the phone's gallery through the temporary file) and `share`
// (the share chooser without data, which shares a picture of its own); `cover` and the top bar's
// back close. No screen opens it yet.
//
// Parts: cover, save, share (Buttons), photo (Image).
#include "bonds/figures/ModelPhotoPanelData.h"
#include "bonds/photo/PhotoPanelBase.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Norvane {

class ModelPhotoPanel : public PhotoPanelBase {
public:
    static constexpr const char* NAME = "ModelPhotoPanel";

    void OnsaveClick() { SaveToPhone(); }
    void OnshareClick() { Share(); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    std::shared_ptr<Engine::Texture2D> Picture() const override { return mData->texture; }
    int CharIdx() const override { return 0; }
    std::string ShownPath() const override { return {}; }

private:
    std::shared_ptr<ModelPhotoPanelData> mData;
    Engine::Ref<Engine::Button> cover_, save_, share_;
    Engine::Ref<Engine::Image> photo_;
};

}  // namespace Norvane
