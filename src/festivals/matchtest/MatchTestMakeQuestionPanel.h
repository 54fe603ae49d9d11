#pragma once
// The questionnaire maker: five questions drawn at random from the player's question table (no
// question twice), each answered by tapping an option; `change` draws another question in place
// of the current one. The fifth answer saves the five (question id, choice from 1) at once; taps
// then wait for the reply, a refused save is sent again with the same answers by the next tap,
// and a saved one shows the finish page, whose share button closes the maker. Opened at Level1.
//
// Template parts: cover (button), question_panel with question (text),
// selections/selection_temple (MatchTestSelectionView), process_1 to process_5
// (MatchTestProcessView) and change (button); finish_panel with share (button).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace SprotoType {
class QuestionResult;
}

namespace Norvane {

class MatchTestProcessView;
class MatchTestSelectionView;

class MatchTestMakeQuestionPanelData : public UIPanelData {};

class MatchTestMakeQuestionPanel : public UIPanel {
public:
    static constexpr const char* NAME = "MatchTestMakeQuestionPanel";
    static constexpr int kQuestions = 5;

    std::vector<int> ids;
    std::vector<std::shared_ptr<SprotoType::QuestionResult>> results;

    void NextQuestion();
    void OnAnswer(int questionId, int choice);
    void OnChange();

    bool Saving() const { return saving_; }
    int CurrentQuestionId() const { return currentId_; }
    const std::vector<Engine::Ref<MatchTestSelectionView>>& options() const { return options_; }
    const std::vector<Engine::Ref<MatchTestProcessView>>& process() const { return process_; }
    Engine::Text* question() const;
    bool QuestionPageShown() const;
    bool FinishPageShown() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void Save();

    std::shared_ptr<MatchTestMakeQuestionPanelData> mData;
    bool saving_ = false;
    int currentId_ = 0;
    std::vector<Engine::Ref<MatchTestProcessView>> process_;
    std::vector<Engine::Ref<MatchTestSelectionView>> options_;
    Engine::Ref<Engine::Button> cover_, change_, share_;
    Engine::Ref<Engine::GameObject> question_panel_, finish_panel_;
    Engine::Ref<Engine::Text> question_;
    Engine::Ref<MatchTestSelectionView> selection_temple_;
};

}  // namespace Norvane
