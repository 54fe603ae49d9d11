#pragma once
// The spring festival's help pop-up: a title and a text from the Doc table; the backdrop closes it.
//
// Parts by path below the screen: cover, title, text.
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class SpringHelpPanelData : public UIPanelData {
public:
    SpringHelpPanelData() = default;
    SpringHelpPanelData(int title, int content) : titleId(title), contentId(content) {}
    int titleId = 0;
    int contentId = 0;
};

class SpringHelpPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SpringHelpPanel";

    void ProcessMsg(int eventId, QMsg* msg) override;
    // Opens the pop-up on Level2 with the two texts.
    static void Open(int titleId, int contentId);

    Engine::Text* title() const { return title_.Get(); }
    Engine::Text* text() const { return text_.Get(); }
    Engine::Button* cover() const { return cover_.Get(); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<SpringHelpPanelData> mData;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<Engine::Text> title_, text_;
};

}  // namespace Norvane
