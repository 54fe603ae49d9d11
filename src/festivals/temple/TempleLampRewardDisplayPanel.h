#pragma once
// The prayer screen's prize display: the event reward display, leaving with its "exit" animation
// (closed with fade 0.33 s after the backdrop is tapped).
#include "festivals/temple/ActivityRewardDisplayPanel.h"

namespace Engine {
class Animator;
}

namespace Norvane {

class TempleLampRewardDisplayPanelData : public ActivityRewardDisplayPanelData {};

class TempleLampRewardDisplayPanel : public ActivityRewardDisplayPanel {
public:
    static constexpr double kExitSeconds = 0.33;

    void OncoverClick() override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Norvane
