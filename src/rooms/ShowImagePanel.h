#pragma once
// A picture over the screen at its own size (a texture under "Textures/Texture/" named by
// spritename), tinted by color, fading in over entertime. With autoClose it holds staytime, fades
// out over leavetime and closes itself; FadeClose fades it out and closes it at any time.
// Parts: bg (the black backdrop, shown with blackBG), image (raw image). A tap closes it with
// clickClose.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "items/followups/ShowImagePanelData.h"

#include <string>

namespace Engine {
class Button;
class Image;
class RawImage;
}  // namespace Engine

namespace Norvane {

class ShowImagePanel : public UIPanel {
public:
    void FadeClose();
    Engine::RawImage* image() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<ShowImagePanelData> mData;
    Engine::Ref<Engine::RawImage> image_;
    Engine::Ref<Engine::Image> bg_;
    Engine::Ref<Engine::Button> closeBtn_;
};

}  // namespace Norvane
