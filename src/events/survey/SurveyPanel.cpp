/*
 * Runs the survey one question at a time. InitUI binds the parts, shows the reward and resets the
 * progress; NextQuestion then draws the question at questionIdx or, past the last one, ends the
 * survey. Submit turns the ticked rows into one answer string, stores it and moves on, so
 * `answers` always holds as many entries as questions passed. EndSurveys hands them to
 * ActivityProxy and closes the panel.
 */
#include "events/survey/SurveyPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityModel.h"
#include "events/ActivityProxy.h"
#include "events/survey/SurveySelectionView.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "tables/TexIconModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(SurveyPanel)

void SurveyPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SurveyPanelData>(data);
    if (!mData) mData = std::make_shared<SurveyPanelData>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    reward_bg_ = PanelParts::Get<Engine::Image>(this, "reward_bg");
    reward_icon_ = PanelParts::Get<Engine::Image>(this, "reward_icon");
    reward_num_ = PanelParts::Get<Engine::Text>(this, "reward_num");
    reward_label_ = PanelParts::Get<Engine::Text>(this, "reward_label");
    question_label_ = PanelParts::Get<Engine::Text>(this, "question_label");
    question_count_ = PanelParts::Get<Engine::Text>(this, "question_count");
    submit_ = PanelParts::Get<Engine::Button>(this, "submit");
    submit_text_ = PanelParts::Get<Engine::Text>(this, "submit/submit_text");
    submit_label_ = PanelParts::Get<Engine::Text>(this, "submit_label");
    SurveySelectionView::RegisterType();
    if (Engine::GameObject* row = PanelParts::Get<Engine::GameObject>(this, "selections/selection_temple")) {
        auto* view = row->GetOrAddComponent<SurveySelectionView>();
        view->Bind();
        selection_temple_ = view;
        // The row is only a pattern, hidden until ShowQuestion passes it to FillGroupView.
        row->SetActive(false);
    }
    UIBlur::GenerateBlurBackground(cover_.Get(), true);

    ShowReward();
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(submit_.Get(), this, [this] { Submit(); });

    questions = SurveyModel::Instance().GetSurveys();
    // Progress is reset before NextQuestion, which relies on questionIdx. With no questions at
    // all, that call closes the panel from within InitUI.
    answers.clear();
    questionIdx = 0;
    NextQuestion();
}

// Follows a chain of tables: the activity's effectValue is split at ';', its first id names a
// Reward row, and that reward's first item is drawn. An effectValue of "12;15" shows the first
// item of reward 12 and leaves 15 unread. If a link is missing the method returns early and the
// reward parts stay as they were.
void SurveyPanel::ShowReward() {
    const Activity* event = ActivityModel::Instance().GetActivityById(kSurveyActivity);
    if (!event) {
        ShowLog("no event row for the survey's reward");
        return;
    }
    const std::vector<int> rewards = StringHelper::String2IdList(event->effectValue, ';');
    if (rewards.empty()) return;
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(rewards.front());
    if (items.empty()) return;
    const ItemStack& first = items.front();
    const Item* item = ItemModel::Instance().GetItemById(first.item_id);
    if (!item) {
        ShowLog("no item row " + std::to_string(first.item_id) + " for the survey's reward");
        return;
    }
    PanelParts::SetAtlasIcon(reward_bg_.Get(), TexIconModel::GetItemBgIdByRare(item->rare), true);
    PanelParts::SetAtlasIcon(reward_icon_.Get(), item->icon, true);
    PanelParts::SetText(reward_num_.Get(), std::to_string(first.count));
    // The count fills {0} and the item name {1}, so the number stands directly before the name in
    // both texts.
    PanelParts::SetText(reward_label_.Get(), StringHelper::Fmt("参加调研，可立刻获得{0}{1}", {first.count, item->name}));
    PanelParts::SetText(submit_label_.Get(), StringHelper::Fmt("*问卷提交后即获得{0}{1}", {first.count, item->name}));
}

void SurveyPanel::NextQuestion() {
    if (questionIdx >= static_cast<int>(questions.size())) {
        EndSurveys();
        return;
    }
    ShowQuestion(questions[static_cast<std::size_t>(questionIdx)]);
}

void SurveyPanel::ShowQuestion(const Survey& q) {
    PanelParts::SetText(question_label_.Get(), q.desc);
    const std::vector<std::string> options = SurveyModel::GetSelections(q);
    // Emptied first because Submit and the tap handler walk rows_ and must meet this question's
    // rows only.
    rows_.clear();
    const int type = q.type;
    UIRows::FillGroupView<SurveySelectionView>(
        selection_temple_.Get(), static_cast<int>(options.size()), [&](int i, SurveySelectionView* row) {
            row->Bind();
            // Options are numbered from 1; this is the number Submit writes into the answer.
            row->index = i + 1;
            PanelParts::SetText(row->label.Get(), options[static_cast<std::size_t>(i)]);
            // Both ticks start hidden, so no choice carries over from the question before.
            PanelParts::SetShown(row->single.Get(), false);
            PanelParts::SetShown(row->multi.Get(), false);
            // Each tick sits in a box, its parent. Only the box that fits the question type is
            // shown; a type other than 1 or 2 shows neither.
            if (Engine::Image* s = row->single.Get()) PanelParts::SetShown(s->gameObject()->parent(), type == 1);
            if (Engine::Image* m = row->multi.Get()) PanelParts::SetShown(m->gameObject()->parent(), type == 2);
            // The handler runs long after this call has returned, so it takes `type` by value and
            // holds the panel and the row as Refs, checked at each tap.
            Engine::Ref<SurveyPanel> self(this);
            Engine::Ref<SurveySelectionView> tapped(row);
            UIInput::AddOnClickEvent(
                row->button.Get(), this,
                [self, tapped, type] {
                    SurveyPanel* panel = self.Get();
                    SurveySelectionView* view = tapped.Get();
                    if (!panel || !view) return;
                    if (type == 1) {
                        // Single choice clears every row before ticking the tapped one, so at most
                        // one stays ticked and a second tap on it does not untick it. Multiple
                        // choice flips the tapped row alone.
                        for (const auto& other : panel->rows_)
                            if (SurveySelectionView* o = other.Get()) PanelParts::SetShown(o->single.Get(), false);
                        PanelParts::SetShown(view->single.Get(), true);
                    } else if (type == 2) {
                        PanelParts::SetShown(view->multi.Get(), !view->MultiTicked());
                    }
                },
                true);
            rows_.emplace_back(row);
        });
    PanelParts::SetText(question_count_.Get(),
                        StringHelper::Fmt("{0}/{1}", {questionIdx + 1, static_cast<int>(questions.size())}));
    // With four questions, index 3 reads "4/4" and counts as last, which changes the button's
    // picture and its text to submit.
    const bool last = questionIdx + 1 == static_cast<int>(questions.size());
    PanelParts::SetAtlasSprite(submitImage(), last ? "Com_btn_commonbtn_02" : "Com_btn_commonbtn_01");
    PanelParts::SetText(submit_text_.Get(), last ? "提交" : "下一题");
}

void SurveyPanel::Submit() {
    // After the last answer questionIdx equals the number of questions, so another tap on submit
    // must stop here before it indexes past the end.
    if (questionIdx >= static_cast<int>(questions.size())) return;
    const Survey& q = questions[static_cast<std::size_t>(questionIdx)];
    std::string answer;
    for (const auto& ref : rows_) {
        const SurveySelectionView* row = ref.Get();
        if (!row) continue;
        const bool ticked = (q.type == 1 && row->SingleTicked()) || (q.type == 2 && row->MultiTicked());
        // Each ticked row adds its number and a ';'. Options 1 and 3 give "1;3;", and the pop_back
        // below leaves "1;3".
        if (ticked) answer += std::to_string(row->index) + ";";
    }
    // With nothing ticked the question stays up and questionIdx does not move, so no empty answer
    // is ever stored. It also guarantees pop_back a character to remove.
    if (answer.empty()) {
        MessageTips::Show(kNoAnswerDoc);
        return;
    }
    answer.pop_back();
    answers.push_back(std::move(answer));
    // Advanced only after the answer is stored, so answer i belongs to question i.
    ++questionIdx;
    NextQuestion();
}

void SurveyPanel::EndSurveys() {
    if (questions.empty()) {
        // Nothing was asked: there is nothing to report.
        ShowLog("the survey has no question");
        CloseSelf(false);
        return;
    }
    // The answers go out in question order, one string each. Without the proxy nothing is sent,
    // and the panel closes either way.
    if (ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>()) events->FinishSurvey(kSurveyActivity, answers);
    CloseSelf(false);
}

Engine::Text* SurveyPanel::questionLabel() const { return question_label_.Get(); }
Engine::Text* SurveyPanel::questionCount() const { return question_count_.Get(); }
Engine::Text* SurveyPanel::rewardLabel() const { return reward_label_.Get(); }
Engine::Text* SurveyPanel::submitLabel() const { return submit_label_.Get(); }
Engine::Text* SurveyPanel::submitText() const { return submit_text_.Get(); }
// Looked up from the submit button on each call, so there is no separate reference to clear.
Engine::Image* SurveyPanel::submitImage() const { return PanelParts::ImageOf(submit_.Get()); }

// Drops the part references and rows only; questions, answers and questionIdx stay until the next
// InitUI sets them anew.
void SurveyPanel::ClearUIComponents() {
    cover_.Reset();
    submit_.Reset();
    reward_bg_.Reset();
    reward_icon_.Reset();
    reward_num_.Reset();
    reward_label_.Reset();
    question_label_.Reset();
    question_count_.Reset();
    submit_text_.Reset();
    submit_label_.Reset();
    selection_temple_.Reset();
    rows_.clear();
}

}  // namespace Norvane
