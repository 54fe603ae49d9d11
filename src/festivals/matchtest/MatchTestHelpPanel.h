#pragma once
// The match test's help pop-up: one Doc text over a blurred cover that hides the screens below;
// a tap on the cover closes it with a fade. The hub opens it with 6521, the questionnaire
// screen with 6522, both at Level2.
//
// Template parts: cover (button), content (text).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

class MatchTestHelpPanelData : public UIPanelData {
public:
    int docId = 0;
};

class MatchTestHelpPanel : public UIPanel {
public:
    static constexpr const char* NAME = "MatchTestHelpPanel";

    static void Open(int docId);
    Engine::Text* content() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<MatchTestHelpPanelData> mData;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<Engine::Text> content_;
};

}  // namespace Norvane
