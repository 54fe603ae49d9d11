#pragma once
// The room quiz: a question with up to four options; the first pick is final. The picked option
// shows the tick when right and the cross when wrong, every other option fades out (the right one
// too after a wrong pick, so it is not revealed), the exam effect plays, and 2 s later the screen
// closes and calls back with whether the pick was right.
// Parts: panel (the screen's alpha group), question, answerRoot, questionAnswer1..4. Level2.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class QuestionAnswer;

class QuestionAnswerPanelData : public UIPanelData {
public:
    std::string question;
    std::vector<std::string> answers;  // one to four
    int answer = 0;                    // 1-based number of the right option
    std::function<void(bool right)> callback;
};

class QuestionAnswerPanel : public UIPanel {
public:
    static constexpr int kOptions = 4;
    static constexpr float kCloseDelay = 2.0f;
    static constexpr const char* kRightEffect = "Effect_Room_Exam_01";
    static constexpr const char* kWrongEffect = "Effect_Room_Exam_02";

    // Answers option k (1 to 4).
    void OnAnswerClick(int k);
    QuestionAnswer* option(int index) const;
    bool isAnswered() const { return isAnswered_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<QuestionAnswerPanelData> mData;
    Engine::Ref<Engine::CanvasGroup> panel_;
    Engine::Ref<Engine::Text> question_;
    Engine::Ref<Engine::GameObject> answerRoot_;
    std::array<Engine::Ref<QuestionAnswer>, kOptions> answers_;
    bool isAnswered_ = false;
};

}  // namespace Norvane
