#pragma once
// The settings pop-up of the UI walk-through: its event button sends the framework message
// ChangeMenuColor (3001), its back button closes it.
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string_view>

namespace Engine {
class Button;
}  // namespace Engine

namespace Norvane {

class UISettingPanelData : public UIPanelData {};

class UISettingPanel : public UIPanel {
public:
    static constexpr const char* NAME = "UISettingPanel";

    void ProcessMsg(int eventId, QMsg* msg) override;

    Engine::Button* eventButton() const { return eventBtn; }
    Engine::Button* backButton() const { return backBtn; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<UISettingPanelData> mData;
    Engine::Button* eventBtn = nullptr;
    Engine::Button* backBtn = nullptr;
};

}  // namespace Norvane
