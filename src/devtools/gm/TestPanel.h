#pragma once
// The guide action test screen (developer builds): a guide whose actions name this screen gets a
// visible answer for the seven test actions, and any other click, press or long-press action
// (type 2) replayed on its target.
//
//   100001..100004  img1..img4 slide (x to 118 / -118, y to 350 / -350 in 0.3 s), then hide; the
//                   step ends when the slide does
//   100005, 100007  img5 turns red, img7 green; the step ends at once
//   100006          hold to fill: while actions keep coming (each one holds for 0.2 s of real
//                   time) img6 fills, else it drains; the first action once it is full ends the
//                   step, the others answer false so the guide hands the next press here again
//
// Parts: img1 .. img9 (img8 and img9 unused).
#include "engine/Ref.h"
#include "devtools/gm/TestPanelData.h"
#include "ui/panels/UIPanel.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class Image;
}  // namespace Engine

namespace Norvane {

class TestPanel : public UIPanel {
public:
    static constexpr const char* NAME = "TestPanel";
    static constexpr float kHoldSeconds = 0.2f;

    bool HandleGuideAction(const GuideAction* action, Engine::GameObject* target, std::function<void()> callback) override;

    // img1 .. img9 by number.
    Engine::Image* img(int number) const;
    bool IsImg6PressHold = false;
    float lastPressHoldTime = 0;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override {}
    void ClearUIComponents() override;
    void Update() override;

private:
    void Slide(int number, bool horizontal, float to, std::function<void()> callback);
    void ShowLog(const std::string& content) const;

    std::shared_ptr<TestPanelData> mData;
    std::array<Engine::Ref<Engine::Image>, 9> imgs_;
};

}  // namespace Norvane
