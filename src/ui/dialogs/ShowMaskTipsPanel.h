#pragma once
// A text bar that slides in from below, stays and slides out upwards, then closes itself; used by
// scripted scene actions.
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class ShowMaskTipsPanelData : public UIPanelData {
public:
    std::string content;
    float entertime = 0;
    float staytime = 0;
    float leavetime = 0;
};

class ShowMaskTipsPanel : public UIPanel {
public:
    static constexpr const char* NAME = "ShowMaskTipsPanel";
    static constexpr float kStartY = -80;
    static constexpr float kEndY = 80;

    void ProcessMsg(int eventId, QMsg* msg) override;
    Engine::RectTransform* bar() const { return txtBg; }
    Engine::Text* text() const { return content; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<ShowMaskTipsPanelData> mData;
    Engine::RectTransform* txtBg = nullptr;
    Engine::Text* content = nullptr;
};

}  // namespace Norvane
