/*
 * Runs one option slot. SetData resets and fills it, then starts at most one timer routine:
 * HideObject or WaitReplace, which both wait in RunClock and then fade the slot or flip it. The
 * tweens carry this component as their target, so the next SetData can end them together.
 * Callbacks that run later hold a Ref and test it, because the slot may be gone by then.
 */
#include "story/eds/DialogueItemView.h"

#include "story/eds/NicknameText.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <limits>

namespace Norvane {

void DialogueItemView::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("Selection", selectionPath_);
    v.Field("text", textPath_);
    v.Field("canvasGroup", groupPath_);
    v.Field("clockObject", clockPath_);
    v.Field("clockImage", clockImagePath_);
    v.Field("animCurve", animCurve);
}

void DialogueItemView::Awake() { Bind(); }

// The flag is set before the search, so a part that is not found is not looked for again. Parts
// assigned beforehand are kept.
void DialogueItemView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    if (!Selection) Selection = PanelParts::Get<Engine::Button>(go, selectionPath_);
    if (!text) text = PanelParts::Get<Engine::Text>(go, textPath_);
    // An empty path, the default, puts the group on the slot's own object and adds one if it has
    // none; a given path is only looked up.
    if (!canvasGroup)
        canvasGroup = groupPath_.empty() ? go->GetOrAddComponent<Engine::CanvasGroup>() : PanelParts::Get<Engine::CanvasGroup>(go, groupPath_);
    if (!clockObject) clockObject = PanelParts::Get<Engine::GameObject>(go, clockPath_);
    if (!clockImage) clockImage = PanelParts::Get<Engine::Image>(go, clockImagePath_);
    // RunClock widens the bar through its RectTransform, so the object is given one here if it
    // lacks it.
    if (Engine::Image* bar = clockImage.Get()) bar->gameObject()->GetOrAddComponent<Engine::RectTransform>();
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
}

// Interpolates linearly between neighbouring samples. With 0, 1, 0 and t = 0.25, `at` is 0.5 and i
// is 0, which gives 0.5. Without samples the result is t itself.
float DialogueItemView::CurveAt(float t) const {
    if (animCurve.empty()) return t;
    if (animCurve.size() == 1) return animCurve.front();
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(animCurve.size() - 1);
    // At t = 1 `at` falls on the last sample; holding i one below it keeps i + 1 inside the list.
    // With three samples i becomes 1 and the fraction 1, which gives the last sample exactly.
    const auto i = std::min(static_cast<std::size_t>(at), animCurve.size() - 2);
    return animCurve[i] + (animCurve[i + 1] - animCurve[i]) * (at - static_cast<float>(i));
}

void DialogueItemView::ShowClock(bool shown) {
    if (Engine::GameObject* clock = clockObject.Get()) clock->SetActive(shown);
}

void DialogueItemView::SetLabel(const std::string& value) {
    if (Engine::Text* label = text.Get()) label->SetText(WithNickname(value, label->supportRichText()));
}

void DialogueItemView::SetData(const Norvane::Comment& comment, int index, const Norvane::Comment* replace,
                               const Character* /*character*/) {
    // The old timer and tweens have to end before the reset below, or a leftover fade or flip
    // would go on changing the opacity, angle or text of the new option.
    if (timer_) StopCoroutine(timer_);
    timer_ = {};
    Engine::Tweens::KillTarget(this);
    ShowClock(false);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
    if (Engine::Button* button = Selection.Get()) button->SetInteractable(true);

    // Both comments are copied, as the timer may need the replacement long after this call has
    // returned.
    _comment = comment;
    _replace = replace ? std::optional<Norvane::Comment>(*replace) : std::nullopt;
    _Index = index;
    transform()->SetLocalEulerAngles({0, 0, 0});
    SetLabel(comment.text);

    if (_replace) {
        _ReplaceIdx = comment.replaceIdx;
        // Written as a negation so that a NaN time is caught as well. The slot then keeps its
        // option, with no timer running.
        if (!(comment.disappearedTime > 0)) {
            Engine::Log::Error("有替换选项的Item配置的消失时间 <=0 !!! --- {}", comment.text);
            return;
        }
        timer_ = StartCoroutine(WaitReplace(gameObject(), comment.disappearedTime));
    } else if (comment.disappearedTime > 0) {
        timer_ = StartCoroutine(HideObject(gameObject(), comment.disappearedTime));
    }
}

void DialogueItemView::Shake() {
    Engine::Transform* t = transform();
    Engine::Ref<DialogueItemView> self(this);
    // The move is linear because CurveAt gives it its shape. With the default curve the angle is 5
    // degrees at k = 0.5 and back to 0 at k = 1.
    Engine::Tweens::To([] { return 0.0f; },
                       [t, self](float k) {
                           if (const DialogueItemView* view = self.Get())
                               t->SetLocalEulerAngles({0, 0, kShakeDegrees * view->CurveAt(k)});
                       },
                       1.0f, kShakeSeconds)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(this);
}

Engine::Routine DialogueItemView::RunClock(float time) {
    ShowClock(true);
    const double start = Engine::Time::realtimeSinceStartup();
    double lastShake = -std::numeric_limits<double>::infinity();  // the first shake comes at once
    auto* bar = clockImage ? dynamic_cast<Engine::RectTransform*>(clockImage->transform()) : nullptr;
    // The elapsed time is taken from the clock each frame rather than summed, so slow frames do
    // not lengthen the wait. A time of 3 s gives a bar of 250 units after 1 s.
    for (double passed = 0; passed < time; passed = Engine::Time::realtimeSinceStartup() - start) {
        if (bar) bar->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                                std::clamp(static_cast<float>(kBarWidth * passed / time), 0.0f, kBarWidth));
        if (passed - lastShake > kShakeEvery) {
            lastShake = passed;
            Shake();
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine DialogueItemView::HideObject(Engine::GameObject* /*obj*/, float time) {
    co_await RunClock(time);
    // Clicks are turned off before the fade begins, so an option that is disappearing can no
    // longer be chosen.
    if (Engine::Button* button = Selection.Get()) button->SetInteractable(false);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) Engine::UiTweens::Fade(group, 0, kFadeSeconds).SetTarget(this);
}

// The swap sits between the two turns, when the slot stands edge-on and the change of text is not
// seen. SelectIndex answers the old position up to that callback and the replacement's from then
// on.
Engine::Routine DialogueItemView::WaitReplace(Engine::GameObject* /*obj*/, float time) {
    co_await RunClock(time);
    Engine::Ref<DialogueItemView> self(this);
    Engine::Sequence flip = Engine::Tweens::NewSequence();
    flip.Append(Engine::Tweens::LocalRotate(transform(), {90, 0, 0}, kFlipSeconds).SetEase(Engine::Ease::InBack))
        .AppendCallback([self] {
            DialogueItemView* view = self.Get();
            if (!view || !view->_replace) return;
            view->_comment = *view->_replace;
            view->SetLabel(view->_comment.text);
            view->_Index = view->_ReplaceIdx;
        })
        .Append(Engine::Tweens::LocalRotate(transform(), {0, 0, 0}, kFlipSeconds).SetEase(Engine::Ease::OutBack))
        .AppendCallback([self] {
            if (DialogueItemView* view = self.Get()) view->ShowClock(false);
        });
    // The target goes on the whole sequence, so that SetData's KillTarget also stops a flip that
    // is half done, with its callbacks.
    flip.SetTarget(this);
}

}  // namespace Norvane
