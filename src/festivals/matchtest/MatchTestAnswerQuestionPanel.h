#pragma once
// A character's match test, one question at a time from the list the server handed out. An
// answer is judged here (the chosen number against the row's answerId) and reported as right (1)
// or wrong (0); on the reply the chosen option shows its mark (the right option of a wrong answer
// stays hidden) and half a second of real time later the next question comes. A refused report
// lifts the mask so the question can be answered again. After the last question (at once for an
// empty list) the result page shows the character's record as the service holds it: the date
// line, percentage and bar, grade name and description, and the comment button while the
// server has a comment dialogue; without a record the screen closes. Opened at Level2.
//
// Template parts: cover (button), title (picture), answer_panel, question (text),
// selections/selection_temple (MatchTestSelectionView), mask (picture), result_panel, close
// (button), result_label, result_score, result_num, cat_text (texts), icon (button),
// result_bar (picture).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class MatchTestSelectionView;

class MatchTestAnswerQuestionPanelData : public UIPanelData {
public:
    int chr = 0;
    std::vector<int> questionIds;
};

class MatchTestAnswerQuestionPanel : public UIPanel {
public:
    static constexpr const char* NAME = "MatchTestAnswerQuestionPanel";
    static constexpr double kNextDelay = 0.5;

    static void Open(int chr, std::vector<int> questionIds);

    int curIdx = 0;
    std::vector<Engine::Ref<MatchTestSelectionView>> selections;
    std::map<int, std::string> titles{{1, "MatchTest_txt_title_Tavin"},
                                      {2, "MatchTest_txt_title_Quen"},
                                      {3, "MatchTest_txt_title_Mirel"},
                                      {4, "MatchTest_txt_title_Sorra"}};

    void NextQuestion();
    void OnAnswer(MatchTestSelectionView* option);

    bool OnResultPage() const;
    bool MaskShown() const;
    Engine::Text* question() const;
    Engine::Text* resultLabel() const;
    Engine::Text* resultScore() const;
    Engine::Text* resultNum() const;
    Engine::Text* catText() const;
    Engine::Image* resultBar() const;
    Engine::Image* title() const;
    Engine::Button* icon() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void ShowResult();
    int chr() const { return mData ? mData->chr : 0; }

    std::shared_ptr<MatchTestAnswerQuestionPanelData> mData;
    bool answering_ = false;
    Engine::Ref<Engine::Button> cover_, close_, icon_;
    Engine::Ref<Engine::Image> title_, mask_, result_bar_;
    Engine::Ref<Engine::GameObject> answer_panel_, result_panel_;
    Engine::Ref<Engine::Text> question_, result_label_, result_score_, result_num_, cat_text_;
    Engine::Ref<MatchTestSelectionView> selection_temple_;
};

}  // namespace Norvane
