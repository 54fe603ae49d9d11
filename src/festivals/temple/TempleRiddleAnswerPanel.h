#pragma once
// One lantern riddle: the question, a slot per answer word and a shuffled grid of words. A tap on
// a cell puts its word into the first empty slot (a word may fill several slots); `submit` works
// once the last slot holds a word, `reset` empties them. The answer is judged here (the slots
// hold the answer words in order) and reported to the server, which spends the tries and pays;
// the result marks then show, and a tap on them shows the reward box, whose closing closes the
// screen. Opened at Level2 by the riddle screen with the riddle row.
//
// Template parts: cover, help, riddle_bg, reset, submit, result_panel (buttons); riddle_num,
// label, question, submit_cost (texts); selected_temple, word_temple (TempleWordView templates,
// hidden); result_correct, result_wrong (images, inside result_panel).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivityTempleData;
}

namespace Norvane {

class TempleWordView;
struct ActivityTempleRiddleQA;

class TempleRiddleAnswerPanelData : public UIPanelData {
public:
    const ActivityTempleRiddleQA* data = nullptr;
};

class TempleRiddleAnswerPanel : public UIPanel {
public:
    // Framework messages are not handled by the fair's screens: each is logged as an error.
    void ProcessMsg(int eventId, QMsg* msg) override;
    static constexpr int kTooFewTriesDoc = 1760;
    static constexpr double kCloseSeconds = 0.25;

    void OncoverClick();
    void Onriddle_bgClick();
    void OnhelpClick();
    void OnresetClick();
    void OnsubmitClick();
    void OnWordClick(TempleWordView* cell);
    // Whether the slots hold the answer words in answer order.
    bool IsRight() const;

    std::vector<TempleWordView*> answerViews() const;
    std::vector<TempleWordView*> wordCells() const;
    Engine::Button* submit() const;
    Engine::Button* reset() const;
    Engine::Button* cover() const;
    Engine::Button* result_panel() const;
    Engine::Image* result_correct() const;
    Engine::Image* result_wrong() const;
    Engine::Text* question() const;
    Engine::Text* riddle_num() const;
    Engine::Text* submit_cost() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<TempleRiddleAnswerPanelData> mData;
    std::shared_ptr<SprotoType::ActivityTempleData> templeData;
    std::vector<Engine::Ref<TempleWordView>> answerViews_;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> cover_, help_, riddle_bg_, reset_, submit_, result_panel_;
    Engine::Ref<Engine::Text> riddle_num_, label_, question_, submit_cost_;
    Engine::Ref<TempleWordView> selected_temple_, word_temple_;
    Engine::Ref<Engine::Image> result_correct_, result_wrong_;
};

}  // namespace Norvane
