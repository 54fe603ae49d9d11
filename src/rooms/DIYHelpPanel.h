#pragma once
// The DIY shop's help pop-up: the help text in a scroll area, closed by its close button.
// Parts: closeBtn (button), scrollview (scroll area), tipsContent (text).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

class DIYHelpPanelData : public UIPanelData {
public:
    std::string content;
};

class DIYHelpPanel : public UIPanel {
public:
    static constexpr const char* NAME = "DIYHelpPanel";
    DIYHelpPanel();
    ~DIYHelpPanel() override;
    Engine::Text* tipsContent() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<DIYHelpPanelData> mData;
    Engine::Ref<Engine::Button> closeBtn_;
    Engine::Ref<Engine::Text> tipsContent_;
};

}  // namespace Norvane
