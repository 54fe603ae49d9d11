#pragma once
// The answer screen of one detective question: one to four slots filled with words chosen among
// the unlocked ones, each word first shown in a confirmation pop-up. When the last slot is filled
// the answer goes to the server, which alone judges it. A right answer plays the question's
// correct dialogue, reports it, posts OnDetectiveQuestionFinish (2055) and closes after the
// "correct" reaction; a wrong one plays the dialogue of the number of wrong tries so far and
// empties the slots after the "wrong" reaction. Opened at Level2, without fade, with blur.
#include "engine/Ref.h"
#include "storymodes/detective/DetectiveAnswerPanelData.h"
#include "ui/panels/UIPanel.h"

#include <map>
#include <vector>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Norvane {

class DetectiveAnswerSelectionView;
class DetectiveAnswerWordView;
struct DetectiveNode;

class DetectiveAnswerPanel : public UIPanel {
public:
    static constexpr int kSlots = 4;

    void ShowConfirm(const DetectiveNode* word);
    void CheckAnswers();
    void OnBack();
    // The ends of the "correct" and "wrong" reactions.
    void OnCorrect();
    void OnWrong();
    void Onconfirm_coverClick();
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;

    // ---- what the screen shows ----
    const std::vector<Engine::Ref<DetectiveAnswerWordView>>& answers() const { return answers_; }
    DetectiveAnswerWordView* slot(int number) const;  // answer_1 .. answer_4
    DetectiveAnswerSelectionView* selection(int wordId) const;
    std::vector<const DetectiveNode*> offered() const { return offered_; }
    Engine::GameObject* confirm_panel() const;
    Engine::Button* confirm() const;
    Engine::Image* confirm_label() const;
    Engine::Animator* animator() const;
    int wrongCount() const { return wrongCount_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnSelectionTap(const DetectiveNode* word);
    void Confirm(const DetectiveNode* word, bool adding);
    void HideConfirm();
    void OnAnswered(bool right);
    void SetTrigger(const char* name);

    std::shared_ptr<DetectiveAnswerPanelData> mData;
    std::vector<Engine::Ref<DetectiveAnswerWordView>> answers_;
    std::vector<Engine::Ref<DetectiveAnswerWordView>> slots_;  // answer_1 .. answer_4
    std::vector<const DetectiveNode*> offered_;
    std::map<const DetectiveNode*, Engine::Ref<DetectiveAnswerSelectionView>> selections_;
    int wrongCount_ = 0;

    Engine::Ref<Engine::Animator> animator_;
    Engine::Ref<Engine::RawImage> cover_;
    Engine::Ref<Engine::Image> title_, confirm_photo_, confirm_label_;
    Engine::Ref<Engine::Text> question_title_, question_text_, confirm_title_, confirm_text_;
    Engine::Ref<DetectiveAnswerSelectionView> selection_temple_;
    Engine::Ref<Engine::GameObject> confirm_panel_;
    Engine::Ref<Engine::Button> confirm_cover_, confirm_;
};

}  // namespace Norvane
