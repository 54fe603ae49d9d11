#pragma once
// The frame the dream pop-ups share: the blurred picture of the screen behind in their `blur`
// image (tinted white) and a tap on their `cover` closing them without fade.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class RawImage;
}

namespace Norvane {

class DreamPopupPanel : public UIPanel {
public:
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;

protected:
    // Binds `blur` and `cover`; call from InitUI.
    void BindPopup();
    void ClearUIComponents() override;

private:
    Engine::Ref<Engine::RawImage> blur_;
};

}  // namespace Norvane
