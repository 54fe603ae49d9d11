/*
 * Runs the room quiz, from filling in the options to reporting the result. OnShow hands each text
 * to an option view, a click arrives at OnAnswerClick as a 1-based number, and that method marks
 * the options, plays the effect and starts the delayed close. isAnswered_ is set on the first pick
 * and not reset here, so one screen instance takes a single answer.
 */
#include "rooms/QuestionAnswerPanel.h"

#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "rooms/QuestionAnswer.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

// ---- option view ----

void QuestionAnswer::Bind() {
    // Looks up only the parts that are still empty, so repeated calls cost little and a call after
    // Clear finds them again.
    if (!clickBtn) clickBtn = PanelParts::Get<Engine::Button>(gameObject(), "clickBtn");
    if (!canvasGroup) canvasGroup = gameObject()->GetOrAddComponent<Engine::CanvasGroup>();
    if (!answer) answer = PanelParts::Get<Engine::Text>(gameObject(), "answer");
    if (!trueflag) trueflag = PanelParts::Get<Engine::Image>(gameObject(), "trueflag");
    if (!falseflag) falseflag = PanelParts::Get<Engine::Image>(gameObject(), "falseflag");
}

// Binds first so that it works whether or not Awake has run, then hides both marks so that neither
// shows before a pick.
void QuestionAnswer::Init(const std::string& text) {
    Bind();
    if (Engine::Text* label = answer.Get()) label->SetText(text);
    if (Engine::Image* t = trueflag.Get()) t->gameObject()->SetActive(false);
    if (Engine::Image* f = falseflag.Get()) f->gameObject()->SetActive(false);
}

void QuestionAnswer::SetAnswer(int state) {
    Bind();
    if (state == 1 || state == 0) {
        // Each mark is set from the state, so showing one also hides the other.
        if (Engine::Image* t = trueflag.Get()) t->gameObject()->SetActive(state == 1);
        if (Engine::Image* f = falseflag.Get()) f->gameObject()->SetActive(state == 0);
        return;
    }
    if (Engine::CanvasGroup* group = canvasGroup.Get()) Engine::UiTweens::Fade(group, 0, kFadeSeconds).SetTarget(group);
}

void QuestionAnswer::Clear() {
    clickBtn = nullptr;
    canvasGroup = nullptr;
    answer = nullptr;
    trueflag = nullptr;
    falseflag = nullptr;
}

// ---- screen ----

void QuestionAnswerPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<QuestionAnswerPanelData>(data);
    panel_ = canvasGroup();
    question_ = PanelParts::Get<Engine::Text>(gameObject(), "question");
    answerRoot_ = PanelParts::Get<Engine::GameObject>(gameObject(), "answerRoot");
    for (int i = 0; i < kOptions; ++i)
        answers_[static_cast<std::size_t>(i)] =
            PanelParts::Get<QuestionAnswer>(answerRoot_.Get(), "questionAnswer" + std::to_string(i + 1));
}

void QuestionAnswerPanel::RegisterUIEvent() {
    // The captured number is the index plus one, because the data numbers the right option from 1.
    for (int i = 0; i < kOptions; ++i)
        if (QuestionAnswer* view = answers_[static_cast<std::size_t>(i)].Get())
            UIInput::AddOnClickEvent(view->clickBtn.Get(), this, [this, k = i + 1] { OnAnswerClick(k); });
}

void QuestionAnswerPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (Engine::Text* q = question_.Get()) q->SetText(mData->question);
    // Two answers leave options 3 and 4 hidden; texts beyond the fourth are not shown.
    const int count = static_cast<int>(mData->answers.size());
    for (int i = 0; i < kOptions; ++i) {
        QuestionAnswer* view = answers_[static_cast<std::size_t>(i)].Get();
        if (!view) continue;
        view->gameObject()->SetActive(i < count);
        if (i < count) view->Init(mData->answers[static_cast<std::size_t>(i)]);
    }
}

QuestionAnswer* QuestionAnswerPanel::option(int index) const {
    return index >= 0 && index < kOptions ? answers_[static_cast<std::size_t>(index)].Get() : nullptr;
}

void QuestionAnswerPanel::OnAnswerClick(int k) {
    if (isAnswered_) return;
    // Set before anything else, since the screen stays up during the delay and further clicks must
    // change nothing.
    isAnswered_ = true;
    const bool right = k == mData->answer;
    const int count = std::min(static_cast<int>(mData->answers.size()), kOptions);
    // With option 3 right and option 2 picked, option 2 gets 0 and shows the cross, while 1, 3 and
    // 4 get -1 and fade.
    for (int i = 0; i < count; ++i)
        if (QuestionAnswer* view = answers_[static_cast<std::size_t>(i)].Get()) view->SetAnswer(i + 1 == k ? (right ? 1 : 0) : -1);

    Engine::Transform* root = transform();
    // Clears both effects, not just the one about to play, so two can't overlap on this root.
    UIEffects::ClearEffect(kRightEffect, root);
    UIEffects::ClearEffect(kWrongEffect, root);
    if (Engine::GameObject* effect = UIEffects::AddEffect(right ? kRightEffect : kWrongEffect, root, this))
        if (auto* rect = effect->GetComponent<Engine::RectTransform>()) {
            // Zero offset and zero size difference make the effect match the area spanned by its
            // anchors.
            rect->SetAnchoredPosition({0, 0});
            rect->SetSizeDelta({0, 0});
        }

    // The delay and the closing step each check the Ref again, because the screen may be destroyed
    // before either runs; the callback is then not called.
    Engine::Ref<QuestionAnswerPanel> self(this);
    Engine::Delay(kCloseDelay, [self, right] {
        QuestionAnswerPanel* screen = self.Get();
        if (!screen) return;
        Engine::CanvasGroup* group = screen->panel_.Get();
        auto finish = [self, right] {
            QuestionAnswerPanel* s = self.Get();
            if (!s) return;
            // The callback is copied before CloseSelf and called after it, so it doesn't depend on
            // the closed screen and may open another one.
            auto callback = s->mData->callback;
            s->CloseSelf(false);
            if (callback) callback(right);
        };
        // Without an alpha group there is nothing to animate, so the screen closes straight away
        // and the result is still reported.
        if (!group) {
            finish();
            return;
        }
        Engine::UiTweens::Fade(group, 0.5f, 0).SetTarget(screen).OnComplete(finish);
    }, Engine::DelayOptions().Target(this));
}

// Lets the option views drop their own parts as well, since each holds references of its own.
void QuestionAnswerPanel::ClearUIComponents() {
    for (auto& view : answers_)
        if (QuestionAnswer* v = view.Get()) v->Clear();
    panel_ = nullptr;
    question_ = nullptr;
    answerRoot_ = nullptr;
}

NORVANE_REGISTER_PANEL(QuestionAnswerPanel)

}  // namespace Norvane
