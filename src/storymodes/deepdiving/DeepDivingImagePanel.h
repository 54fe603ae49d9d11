#pragma once
// One picture shown large over the blurred screen behind it; a tap anywhere closes it.
// Opened at Level3, without fade, with blur:
//
//   auto data = std::make_shared<DeepDivingImagePanelData>();
//   data->source = "Textures/Image/clue_letter";
//   UIMgr::OpenPanel<DeepDivingImagePanel>(UILevel::Level3, data, {}, {}, false, true);
//
// Parts: cover (full-screen button over a raw image that shows the blurred capture), image.
#include "engine/Ref.h"
#include "storymodes/deepdiving/DeepDivingImagePanelData.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Button;
class Image;
class RawImage;
}  // namespace Engine

namespace Norvane {

class DeepDivingImagePanel : public UIPanel {
public:
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;
    Engine::Image* image() const;
    Engine::Button* cover() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<DeepDivingImagePanelData> mData;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<Engine::RawImage> coverImage_;
    Engine::Ref<Engine::Image> image_;
};

}  // namespace Norvane
