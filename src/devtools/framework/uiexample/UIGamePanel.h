#pragma once
// The game screen of the UI walk-through: "Hello,You are in Section <n>"; back returns to the
// section chooser.
#include "ui/panels/UIPanel.h"

#include <memory>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

class UIGamePanelData : public UIPanelData {
public:
    int SectionNo = 0;  // counted from 1
};

class UIGamePanel : public UIPanel {
public:
    void ProcessMsg(int eventId, QMsg* msg) override;

    Engine::Text* text() const { return gameText; }
    Engine::Button* backButton() const { return backBtn; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnBack();

    std::shared_ptr<UIGamePanelData> mData;
    Engine::Text* gameText = nullptr;
    Engine::Button* backBtn = nullptr;
};

}  // namespace Norvane
