/*
 * Runs the maker as a loop: NextQuestion draws a question and lays out its options, and a tap on
 * one brings OnAnswer, which stores the answer and either draws again or calls Save. The size of
 * results is the progress counter: it picks the step mark and ends the loop at kQuestions. ids
 * holds the answered questions and is handed to each draw. Once the answers are complete, option
 * and change taps both lead to Save, with saving_ holding them back while a request is out.
 */
#include "festivals/matchtest/MatchTestMakeQuestionPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/matchtest/MTQuestionsPlayerModel.h"
#include "festivals/matchtest/MatchTestProcessView.h"
#include "festivals/matchtest/MatchTestSelectionView.h"
#include "protocol/SprotoType/QuestionResult.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

#include <string>

namespace Norvane {

NORVANE_REGISTER_PANEL(MatchTestMakeQuestionPanel)

void MatchTestMakeQuestionPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<MatchTestMakeQuestionPanelData>(data);
    if (!mData) mData = std::make_shared<MatchTestMakeQuestionPanelData>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    UIBlur::GenerateBlurBackground(cover_.Get(), true);
    question_panel_ = PanelParts::Get<Engine::GameObject>(this, "question_panel");
    finish_panel_ = PanelParts::Get<Engine::GameObject>(this, "finish_panel", PanelParts::kHidden);
    question_ = PanelParts::Get<Engine::Text>(this, "question_panel/question");
    change_ = PanelParts::Get<Engine::Button>(this, "question_panel/change");
    share_ = PanelParts::Get<Engine::Button>(this, "finish_panel/share");
    MatchTestProcessView::RegisterType();
    MatchTestSelectionView::RegisterType();
    process_.clear();
    for (int step = 1; step <= kQuestions; ++step) {
        auto* mark = PanelParts::Get<MatchTestProcessView>(this, "question_panel/process_" + std::to_string(step));
        if (mark) mark->Bind();
        // A missing mark still takes its slot, so process_[2] is the mark of step 3 whatever the
        // template lacks.
        process_.emplace_back(mark);
    }
    if (Engine::GameObject* row = PanelParts::Get<Engine::GameObject>(this, "question_panel/selections/selection_temple")) {
        auto* view = row->GetOrAddComponent<MatchTestSelectionView>();
        view->Bind();
        selection_temple_ = view;
        // The template row is a pattern for FillGroupView and not an option itself, so it is
        // hidden before the first fill.
        row->SetActive(false);
    }
    PanelParts::SetShown(question_panel_.Get(), true);
    PanelParts::SetShown(finish_panel_.Get(), false);
    // Both lists are emptied before the first draw because NextQuestion reads them: left-over
    // results would light a later step's mark, and left-over ids would go into the draw.
    ids.clear();
    results.clear();
    NextQuestion();
}

void MatchTestMakeQuestionPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(change_.Get(), this, [this] { OnChange(); });
    UIInput::AddOnClickEvent(share_.Get(), this, [this] { CloseSelf(true); });
}

void MatchTestMakeQuestionPanel::NextQuestion() {
    // Counts the answers given, so the mark lit is that of the question now being asked: with two
    // answers stored, process_[2] lights, the third mark. After a change the count is the same and
    // the same mark is set again.
    const std::size_t step = results.size();
    if (step < process_.size())
        if (MatchTestProcessView* mark = process_[step].Get()) PanelParts::SetShown(mark->finish.Get(), true);
    const MTQuestionsPlayer* q = MTQuestionsPlayerModel::Instance().GetRandomQuestion(ids);
    options_.clear();
    // With nothing to ask, the text is blanked and the group filled with zero rows, so no option
    // is left to tap for a question that isn't there.
    if (!q) {
        ShowLog("the questionnaire table has no question");
        currentId_ = 0;
        PanelParts::SetText(question_.Get(), "");
        UIRows::FillGroupView<MatchTestSelectionView>(selection_temple_.Get(), 0, {});
        return;
    }
    currentId_ = q->id;
    PanelParts::SetText(question_.Get(), q->question);
    const std::vector<std::string> choices = MTQuestionsPlayerExtension::GetChoices(*q);
    // The tap handler carries the question id and choice by value, so a tap reports what the row
    // was filled with and doesn't depend on currentId_.
    const int id = q->id;
    UIRows::FillGroupView<MatchTestSelectionView>(
        selection_temple_.Get(), static_cast<int>(choices.size()), [&](int i, MatchTestSelectionView* option) {
            option->Bind();
            PanelParts::SetText(option->text.Get(), choices[static_cast<std::size_t>(i)]);
            // Choices count from 1, while the row index counts from 0: the first option is saved
            // as 1.
            option->index = i + 1;
            options_.emplace_back(option);
            Engine::Ref<MatchTestMakeQuestionPanel> self(this);
            const int choice = i + 1;
            UIInput::AddOnClickEvent(
                option->button.Get(), this,
                [self, id, choice] {
                    if (auto* panel = self.Get()) panel->OnAnswer(id, choice);
                },
                true);
        });
}

void MatchTestMakeQuestionPanel::OnAnswer(int questionId, int choice) {
    // The five answers are in: a tap waits for the save, or sends a refused one again.
    if (static_cast<int>(results.size()) >= kQuestions) {
        if (!saving_) Save();
        return;
    }
    // Recorded before the next draw, so that draw already knows this question. The fifth answer
    // takes results from 4 to 5 and goes to Save instead of drawing again.
    ids.push_back(questionId);
    auto result = std::make_shared<SprotoType::QuestionResult>();
    result->set_id(questionId);
    result->set_result(choice);
    results.push_back(result);
    if (static_cast<int>(results.size()) >= kQuestions)
        Save();
    else
        NextQuestion();
}

// Replaces the question without touching results, so the step stays the same. Once five answers
// are in there is nothing left to replace, and the tap serves as another try at saving.
void MatchTestMakeQuestionPanel::OnChange() {
    if (static_cast<int>(results.size()) >= kQuestions) {
        if (!saving_) Save();
        return;
    }
    NextQuestion();
}

void MatchTestMakeQuestionPanel::Save() {
    ActivityProxy* proxy = ProxyManager::GetProxy<ActivityProxy>();
    // Leaves before saving_ is raised, so a later tap can try again.
    if (!proxy) return;
    // Raised before the request goes out: a refusal that came back during the call would otherwise
    // have its reset overwritten, and taps would stay blocked.
    saving_ = true;
    Engine::Ref<MatchTestMakeQuestionPanel> self(this);
    proxy->RequestSaveQuestionnaire(
        std::make_shared<std::vector<std::shared_ptr<SprotoType::QuestionResult>>>(results),
        [self] {
            MatchTestMakeQuestionPanel* panel = self.Get();
            if (!panel) return;
            PanelParts::SetShown(panel->question_panel_.Get(), false);
            PanelParts::SetShown(panel->finish_panel_.Get(), true);
        },
        [self] {
            // results is left as it is, which is how the next tap finds five answers and calls
            // Save again.
            if (auto* panel = self.Get()) panel->saving_ = false;
        });
}

// Also false once ClearUIComponents has dropped the page, so it can be asked at any time.
bool MatchTestMakeQuestionPanel::QuestionPageShown() const {
    const Engine::GameObject* page = question_panel_.Get();
    return page && page->activeSelf();
}

bool MatchTestMakeQuestionPanel::FinishPageShown() const {
    const Engine::GameObject* page = finish_panel_.Get();
    return page && page->activeSelf();
}

void MatchTestMakeQuestionPanel::ClearUIComponents() {
    cover_.Reset();
    change_.Reset();
    share_.Reset();
    question_panel_.Reset();
    finish_panel_.Reset();
    question_.Reset();
    selection_temple_.Reset();
    process_.clear();
    options_.clear();
}

Engine::Text* MatchTestMakeQuestionPanel::question() const { return question_.Get(); }

}  // namespace Norvane
