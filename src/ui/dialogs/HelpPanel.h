#pragma once
// The generic help pop-up: a scrolling text or one explanatory picture, with a close button.
// Features open it on UILevel::Level3 with a HelpPanelData; the picture wins when both are given.
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Norvane {

class HelpPanelData : public UIPanelData {
public:
    std::string content;  // the help text; may be empty
    std::string picName;  // a picture file under kPictureFolder; may be empty
};

class HelpPanel : public UIPanel {
public:
    static constexpr const char* NAME = "HelpPanel";
    static constexpr const char* kPictureFolder = "Textures/Texture/Other/";
    static constexpr float kTextMinHeight = 470, kTextMaxHeight = 670;
    static constexpr float kPicMinHeight = 670, kPicMaxHeight = 1000;
    static constexpr float kPicWidth = 600;

    void ProcessMsg(int, QMsg*) override {}

    Engine::Button* closeButton() const { return closeBtn; }
    Engine::ScrollRect* scrollView() const { return scrollview; }
    Engine::Text* text() const { return tipsContent; }
    Engine::Image* picture() const { return tipsPic; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void Bind();
    void ShowText();
    void ShowPicture();
    void SetHeights(float viewHeight, float contentHeight);

    std::shared_ptr<HelpPanelData> mData;
    Engine::Button* closeBtn = nullptr;
    Engine::ScrollRect* scrollview = nullptr;
    Engine::Image* type1 = nullptr;
    Engine::Image* type2 = nullptr;
    Engine::Text* tipsContent = nullptr;
    Engine::Image* tipsPic = nullptr;
};

}  // namespace Norvane
