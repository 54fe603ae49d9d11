#pragma once
// The lantern riddles of the temple fair: the three lanterns of the server's current group with
// their marks (answered right or wrong), the tries held, and the group refresh (free or paid;
// the server checks the price). A lantern not yet solved opens its answer screen; a solved one
// shows its question. When an answer screen closes on a record of a new group, the marks and the
// refresh buttons play the group change. Opened at Level2 by the hub.
//
// Template parts: cover, help, riddle_bg, question_1 ... question_3, next, next_free (buttons);
// question_1_state ... question_3_state (mark images); riddle_num, label, next_cost (texts).
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivityRiddleData;
}

namespace Norvane {

class ActivityProxy;

class TempleRiddlePanelData : public UIPanelData {};

class TempleRiddlePanel : public UIPanel {
public:
    // Framework messages are not handled by the fair's screens: each is logged as an error.
    void ProcessMsg(int eventId, QMsg* msg) override;
    static constexpr int kLabelDoc = 1759;
    static constexpr double kOpenAnswerSeconds = 0.5;
    static constexpr double kCloseSeconds = 0.5;
    static constexpr double kGroupRefreshSeconds = 0.6;
    static constexpr double kGroupDoneSeconds = 1.3;
    static constexpr const char* kRightMark = "Temple_img_puzzle_answer";
    static constexpr const char* kWrongMark = "Temple_img_puzzle_Wrong";

    void UpdateInfo();
    static void UpdateQuestionState(Engine::Image* mark, const SprotoType::ActivityRiddleData& riddle);
    void CheckChangeGroup();
    void OnQuestionClick(int index);
    void OnnextClick();
    void OncoverClick();
    void OnhelpClick();
    void Onriddle_bgClick();
    // The answer screen has closed: "enter", redraw, and the group change when there is one.
    void OnAnswerClosed();

    int lastGroup = -1;

    Engine::Button* question(int index) const;
    Engine::Image* questionState(int index) const;
    Engine::Button* next() const;
    Engine::Button* next_free() const;
    Engine::Button* cover() const;
    Engine::Button* help() const;
    Engine::Button* riddle_bg() const;
    Engine::Text* riddle_num() const;
    Engine::Text* label() const;
    Engine::Text* next_cost() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void OnTempleDataUpdate(int key, const EventArgs& args);

    ActivityProxy* proxy = nullptr;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> cover_, help_, riddle_bg_, next_, next_free_;
    std::array<Engine::Ref<Engine::Button>, 3> questions_;
    std::array<Engine::Ref<Engine::Image>, 3> states_;
    Engine::Ref<Engine::Text> riddle_num_, label_, next_cost_;
};

}  // namespace Norvane
