#pragma once
// A title and a text over a blurred picture of the screen behind; a tap on the cover closes it
// with fade. Opened at Level2.
//
// Template parts: cover (button), title, tips (texts).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

class TempleSimpleTipPanelData : public UIPanelData {
public:
    std::string title;
    std::string content;
};

class TempleSimpleTipPanel : public UIPanel {
public:
    // Framework messages are not handled by the fair's screens: each is logged as an error.
    void ProcessMsg(int eventId, QMsg* msg) override;
    static void Open(std::string title, std::string content);

    Engine::Button* cover() const;
    Engine::Text* title() const;
    Engine::Text* tips() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<TempleSimpleTipPanelData> mData;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<Engine::Text> title_, tips_;
};

}  // namespace Norvane
