#pragma once
// The survey pop-up: the questions of the Survey table one at a time, in table order, with no
// way back; each answer is the chosen option numbers joined by ';' in display order, and the
// last question's submit reports them all as the completion of event 1 and closes at once. The
// reward line shows the first item of the first reward of event 1's effect value. A tap on the
// blurred cover abandons the survey (nothing is sent). Opened at Level2 from the event list.
//
// Template parts: cover (button), reward_bg, reward_icon (pictures), reward_num, reward_label,
// question_label (texts), selections/selection_temple (the option row, SurveySelectionView),
// question_count (text), submit (button), submit/submit_text and submit_label (texts).
#include "engine/Ref.h"
#include "events/survey/SurveyModel.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class SurveySelectionView;

class SurveyPanelData : public UIPanelData {};

class SurveyPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SurveyPanel";
    static constexpr int kSurveyActivity = 1;
    static constexpr int kNoAnswerDoc = 254;

    int questionIdx = 0;
    std::vector<Survey> questions;
    std::vector<std::string> answers;

    void NextQuestion();
    void EndSurveys();
    // The submit button: takes the ticked options of the shown question.
    void Submit();

    const std::vector<Engine::Ref<SurveySelectionView>>& rows() const { return rows_; }
    Engine::Text* questionLabel() const;
    Engine::Text* questionCount() const;
    Engine::Text* rewardLabel() const;
    Engine::Text* submitLabel() const;
    Engine::Text* submitText() const;
    Engine::Image* submitImage() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void ShowReward();
    void ShowQuestion(const Survey& q);

    std::shared_ptr<SurveyPanelData> mData;
    Engine::Ref<Engine::Button> cover_, submit_;
    Engine::Ref<Engine::Image> reward_bg_, reward_icon_;
    Engine::Ref<Engine::Text> reward_num_, reward_label_, question_label_, question_count_, submit_text_, submit_label_;
    Engine::Ref<SurveySelectionView> selection_temple_;
    std::vector<Engine::Ref<SurveySelectionView>> rows_;
};

}  // namespace Norvane
