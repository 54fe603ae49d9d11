/*
 * Runs a match test from its question list to its result page. NextQuestion shows the question at
 * curIdx; a tap goes to OnAnswer, which reports right or wrong to the server, and the reply marks
 * the option and moves on after a delay. When the ids run out, ShowResult draws the score from the
 * server's record. The callbacks share curIdx and answering_: the first tells whether a reply
 * still belongs to the question shown, the second blocks further answers while one is being
 * handled.
 */
#include "festivals/matchtest/MatchTestAnswerQuestionPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/matchtest/MTQuestionsChrModel.h"
#include "festivals/matchtest/MTScoreDescModel.h"
#include "festivals/matchtest/MatchTestSelectionView.h"
#include "protocol/SprotoType/QuestionChrData.h"
#include "story/spd/StandingPicDialog.h"
#include "tables/CharacterModel.h"
#include "tables/TableEnvironment.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

#include <chrono>
#include <ctime>

namespace Norvane {

NORVANE_REGISTER_PANEL(MatchTestAnswerQuestionPanel)

void MatchTestAnswerQuestionPanel::Open(int chr, std::vector<int> questionIds) {
    auto data = std::make_shared<MatchTestAnswerQuestionPanelData>();
    data->chr = chr;
    data->questionIds = std::move(questionIds);
    UIMgr::OpenPanel<MatchTestAnswerQuestionPanel>(UILevel::Level2, data);
}

void MatchTestAnswerQuestionPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<MatchTestAnswerQuestionPanelData>(data);
    // An empty record has no question ids, so the panel then goes straight to ShowResult.
    if (!mData) mData = std::make_shared<MatchTestAnswerQuestionPanelData>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    title_ = PanelParts::Get<Engine::Image>(this, "title");
    answer_panel_ = PanelParts::Get<Engine::GameObject>(this, "answer_panel");
    question_ = PanelParts::Get<Engine::Text>(this, "answer_panel/question");
    mask_ = PanelParts::Get<Engine::Image>(this, "answer_panel/mask", PanelParts::kHidden);
    result_panel_ = PanelParts::Get<Engine::GameObject>(this, "result_panel", PanelParts::kHidden);
    close_ = PanelParts::Get<Engine::Button>(this, "close");
    result_label_ = PanelParts::Get<Engine::Text>(this, "result_panel/result_label");
    icon_ = PanelParts::Get<Engine::Button>(this, "result_panel/icon");
    result_score_ = PanelParts::Get<Engine::Text>(this, "result_panel/result_score");
    result_bar_ = PanelParts::Get<Engine::Image>(this, "result_panel/result_bar");
    result_num_ = PanelParts::Get<Engine::Text>(this, "result_panel/result_num");
    cat_text_ = PanelParts::Get<Engine::Text>(this, "result_panel/cat_text");
    // The selection type is registered before the component is first added below.
    MatchTestSelectionView::RegisterType();
    if (Engine::GameObject* row = PanelParts::Get<Engine::GameObject>(this, "answer_panel/selections/selection_temple")) {
        auto* view = row->GetOrAddComponent<MatchTestSelectionView>();
        view->Bind();
        selection_temple_ = view;
        // The template row only serves as the pattern for the option rows, so it is hidden itself.
        row->SetActive(false);
    }
    UIBlur::GenerateBlurBackground(cover_.Get(), false);
    // The position and the old options are cleared before NextQuestion reads them at the end of
    // this method.
    curIdx = 0;
    selections.clear();
    auto title = titles.find(mData->chr);
    // A character without an entry in titles leaves the picture as it is.
    if (title != titles.end()) PanelParts::SetAtlasSprite(title_.Get(), title->second);
    NextQuestion();
}

void MatchTestAnswerQuestionPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(close_.Get(), this, [this] { CloseSelf(true); });
}

void MatchTestAnswerQuestionPanel::NextQuestion() {
    // Reset here and not when the reply comes, so that taps stay blocked through the delay in
    // which the mark is shown.
    answering_ = false;
    // curIdx counts from 0: with three ids, 0 to 2 are questions and 3 leads to the result.
    if (curIdx >= static_cast<int>(mData->questionIds.size())) {
        ShowResult();
        return;
    }
    PanelParts::SetShown(answer_panel_.Get(), true);
    PanelParts::SetShown(result_panel_.Get(), false);
    const int id = mData->questionIds[static_cast<std::size_t>(curIdx)];
    const MTQuestionsChr* row = MTQuestionsChrModel::Instance().GetMTQuestionsChrById(id);
    std::vector<std::string> choices;
    if (row) {
        choices = MTQuestionsChrExtension::GetChoices(*row);
        PanelParts::SetText(question_.Get(), row->question);
    } else {
        ShowLog("no question row " + std::to_string(id));
        PanelParts::SetText(question_.Get(), "");
    }
    // These point at the rows of the question before, so they go before the new ones are added.
    selections.clear();
    // Options count from 1, so the 0 used for a missing row matches none of them.
    const int answerId = row ? row->answerId : 0;
    // The filler captures choices, answerId and this by reference or pointer, so it must run
    // within this call. The tap handler inside it outlives the call and holds its own references
    // instead.
    UIRows::FillGroupView<MatchTestSelectionView>(
        selection_temple_.Get(), static_cast<int>(choices.size()), [&](int i, MatchTestSelectionView* option) {
            option->Bind();
            PanelParts::SetText(option->text.Get(), choices[static_cast<std::size_t>(i)]);
            // The table counts answers from 1 and the rows count from 0: row 2 is answer 3.
            option->index = i + 1;
            option->isCorrect = option->index == answerId;
            // A row may still carry the mark of an earlier question, so both marks are hidden
            // before it is shown.
            PanelParts::SetShown(option->correct.Get(), false);
            PanelParts::SetShown(option->wrong.Get(), false);
            selections.emplace_back(option);
            Engine::Ref<MatchTestAnswerQuestionPanel> self(this);
            Engine::Ref<MatchTestSelectionView> tapped(option);
            UIInput::AddOnClickEvent(
                option->button.Get(), this,
                [self, tapped] {
                    // The panel is looked up at the time of the tap, as it may be gone by then.
                    if (auto* panel = self.Get()) panel->OnAnswer(tapped.Get());
                },
                true);
        });
    // The mask goes up in OnAnswer and comes down only once the new options are in place.
    PanelParts::SetShown(mask_.Get(), false);
}

void MatchTestAnswerQuestionPanel::OnAnswer(MatchTestSelectionView* option) {
    // One report per question: taps under the mask wait for the reply.
    if (!option || answering_) return;
    ActivityProxy* proxy = ProxyManager::GetProxy<ActivityProxy>();
    // Leaving before answering_ is set keeps the question open to another tap.
    if (!proxy) return;
    answering_ = true;
    PanelParts::SetShown(mask_.Get(), true);
    Engine::Ref<MatchTestAnswerQuestionPanel> self(this);
    Engine::Ref<MatchTestSelectionView> chosen(option);
    // Both values are taken now, because the reply comes later, when the option row or curIdx may
    // have changed.
    const bool right = option->isCorrect;
    const int asked = curIdx;
    // The server is told 1 or 0, not which option was chosen; the judging is done here on the
    // client.
    proxy->RequestTacutChallengeSubmit(
        chr(), right ? 1 : 0,
        [self, chosen, right, asked](int, int) {
            MatchTestAnswerQuestionPanel* panel = self.Get();
            // A reply to question 2 is dropped once curIdx is 3, so it can neither mark nor skip a
            // later question.
            if (!panel || panel->curIdx != asked) return;
            if (MatchTestSelectionView* view = chosen.Get())
                PanelParts::SetShown(right ? view->correct.Get() : view->wrong.Get(), true);
            // Unscaled time keeps the pause the same length when the game's time scale changes.
            Engine::Delay(
                kNextDelay,
                [self] {
                    if (auto* p = self.Get()) {
                        // The step has to come before NextQuestion, which reads curIdx to choose
                        // between the next question and the result.
                        ++p->curIdx;
                        p->NextQuestion();
                    }
                },
                Engine::DelayOptions().Unscaled().Target(panel));
        },
        [self, asked] {
            // Refused (already shown by the connection): the question can be answered again.
            MatchTestAnswerQuestionPanel* panel = self.Get();
            // A refusal that comes late must not lift the block from another question.
            if (!panel || panel->curIdx != asked) return;
            panel->answering_ = false;
            PanelParts::SetShown(panel->mask_.Get(), false);
        });
}

// Shows the final page from the server's record of this character, not from a count of right
// answers kept here. Without a record there is nothing to show, so the panel logs that and closes.
void MatchTestAnswerQuestionPanel::ShowResult() {
    PanelParts::SetShown(answer_panel_.Get(), false);
    PanelParts::SetShown(result_panel_.Get(), true);
    ActivityProxy* proxy = ProxyManager::GetProxy<ActivityProxy>();
    const auto record = proxy ? proxy->GetChrQuestionData(chr()) : nullptr;
    if (!record) {
        ShowLog("no match-test record of character " + std::to_string(chr()));
        CloseSelf(true);
        return;
    }
    const std::time_t now = std::chrono::system_clock::to_time_t(TableEnvironment::LocalNow());
    std::tm local{};
    localtime_r(&now, &local);
    const Character* character = CharacterModel::Instance().GetCharacterById(chr());
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 stand for January 2025. An unknown
    // character leaves the name empty.
    PanelParts::SetText(result_label_.Get(), StringHelper::Fmt("{0}年{1}月{2}日，你和{3}的默契度是...",
                                                               {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                                character ? character->name : std::string()}));
    PanelParts::SetText(result_num_.Get(), std::to_string(record->value()) + "%");
    // The fill amount runs from 0 to 1, so a value of 80 reads as 80% and fills 0.8 of the bar.
    if (Engine::Image* bar = result_bar_.Get()) bar->SetFillAmount(static_cast<float>(record->value()) / 100.0f);
    // The icon is offered only when the record names a dialogue; its id is the one played on a
    // tap.
    PanelParts::SetShown(icon_.Get(), record->chr_review_id() > 0);
    // The finish callback needs only this number, so the end of the dialogue is reported even if
    // the panel has closed meanwhile.
    const int c = chr();
    const int dialogue = record->chr_review_id();
    Engine::Ref<MatchTestAnswerQuestionPanel> self(this);
    UIInput::AddOnClickEvent(
        icon_.Get(), this,
        [self, c, dialogue] {
            // Hiding the icon on the first tap keeps the dialogue from being started again from
            // this page.
            if (auto* panel = self.Get()) PanelParts::SetShown(panel->icon_.Get(), false);
            StandingPicDialog::Start(UILevel::Level2, dialogue, [c](int) {
                if (ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>()) events->RequestMatchTestDialogFinish(c);
            });
        },
        true);
    // With no grade id, or one without a table row, the score name and description stay as they
    // were.
    if (record->review_id() > 0)
        if (const MTScoreDesc* grade = MTScoreDescModel::Instance().GetMTScoreDescById(record->review_id())) {
            PanelParts::SetText(result_score_.Get(), grade->scoreName);
            PanelParts::SetText(cat_text_.Get(), grade->scoreDesc);
        }
    // The backdrop gets its click only here, so during the questions a tap beside the panel does
    // not end the test.
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(true); }, true);
}

bool MatchTestAnswerQuestionPanel::OnResultPage() const {
    // After ClearUIComponents the reference is empty, and the answer is then false.
    const Engine::GameObject* page = result_panel_.Get();
    return page && page->activeSelf();
}

bool MatchTestAnswerQuestionPanel::MaskShown() const {
    const Engine::Image* mask = mask_.Get();
    return mask && mask->gameObject()->activeSelf();
}

// Drops the references to the parts and the option list; a part added in InitUI belongs here too.
// The accessors below read these same references.
void MatchTestAnswerQuestionPanel::ClearUIComponents() {
    cover_.Reset();
    close_.Reset();
    icon_.Reset();
    title_.Reset();
    mask_.Reset();
    result_bar_.Reset();
    answer_panel_.Reset();
    result_panel_.Reset();
    question_.Reset();
    result_label_.Reset();
    result_score_.Reset();
    result_num_.Reset();
    cat_text_.Reset();
    selection_temple_.Reset();
    selections.clear();
}

Engine::Text* MatchTestAnswerQuestionPanel::question() const { return question_.Get(); }
Engine::Text* MatchTestAnswerQuestionPanel::resultLabel() const { return result_label_.Get(); }
Engine::Text* MatchTestAnswerQuestionPanel::resultScore() const { return result_score_.Get(); }
Engine::Text* MatchTestAnswerQuestionPanel::resultNum() const { return result_num_.Get(); }
Engine::Text* MatchTestAnswerQuestionPanel::catText() const { return cat_text_.Get(); }
Engine::Image* MatchTestAnswerQuestionPanel::resultBar() const { return result_bar_.Get(); }
Engine::Image* MatchTestAnswerQuestionPanel::title() const { return title_.Get(); }
Engine::Button* MatchTestAnswerQuestionPanel::icon() const { return icon_.Get(); }

}  // namespace Norvane
