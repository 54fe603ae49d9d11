#pragma once
// A scrollable help text in one of two frames, closed by its button. The scroll area is as high
// as the text, kept within kMinHeight..kMaxHeight.
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Norvane {

class TipsHelpPanelData : public UIPanelData {
public:
    std::string content;
    int type = 0;  // 1 the first frame, anything else the second
};

class TipsHelpPanel : public UIPanel {
public:
    static constexpr const char* NAME = "TipsHelpPanel";
    static constexpr float kMinHeight = 322;
    static constexpr float kMaxHeight = 570;

    void OnCloseBtnClick();
    void ProcessMsg(int eventId, QMsg* msg) override;

    Engine::Button* closeButton() const { return closeBtn; }
    Engine::ScrollRect* scrollView() const { return scrollview; }
    Engine::GameObject* frame1() const { return type1; }
    Engine::GameObject* frame2() const { return type2; }
    Engine::Text* text() const { return tipsContent; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void Bind();

    std::shared_ptr<TipsHelpPanelData> mData;
    Engine::Button* closeBtn = nullptr;
    Engine::ScrollRect* scrollview = nullptr;
    Engine::GameObject* type1 = nullptr;
    Engine::GameObject* type2 = nullptr;
    Engine::Text* tipsContent = nullptr;
};

}  // namespace Norvane
