#pragma once
// A picture over the screen at its own size (a texture under "Textures/Texture/" named by
// spritename), tinted by color. The whole pop-up (its own fading group) fades in over entertime;
// with autoClose it holds staytime, fades out over leavetime and closes itself, so it is on screen
// entertime + staytime + leavetime. Without it the pop-up stays until a tap (clickClose only; the
// full-size button swallows every other tap) or FadeClose, which fades it out over leavetime and
// closes it (at once for 0).
// Parts: backBtn (button over the whole pop-up), blackBG (backdrop, shown with blackBG),
// showImage (raw image).
#include "engine/Ref.h"
#include "items/followups/ShowImagePanelData.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RawImage;
}  // namespace Engine

namespace Norvane {

class ShowImagePanel : public UIPanel {
public:
    void FadeClose();
    Engine::RawImage* image() const;
    Engine::CanvasGroup* group() const;
    Engine::Button* button() const;
    Engine::Image* backdrop() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<ShowImagePanelData> mData;
    Engine::Ref<Engine::CanvasGroup> canvasGroup2;
    Engine::Ref<Engine::Button> backBtn;
    Engine::Ref<Engine::Image> blackBG;
    Engine::Ref<Engine::RawImage> showImage;
};

}  // namespace Norvane
