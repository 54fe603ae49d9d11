/*
 * Acts out guide steps on nine pictures and tells the caller through the callback when a step is
 * done. The step's id chooses a slide, a colour change or a held fill; other ids may replay an
 * input on the target. The fill is shared work: HandleGuideAction starts or renews the hold, and
 * Update moves the fill each frame and lets the hold lapse. Only a fill still under way returns
 * false, and its callback is not called then.
 */
#include "devtools/gm/TestPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tables/GuideActionModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/PointerEventListener.h"

#include <cmath>

namespace Norvane {
namespace {

// The fill approaches 1 in ever smaller steps, so nearly full has to count: 0.9995 is 0.0005 away
// and passes.
constexpr float kFull = 0.001f;
constexpr float kSlideSeconds = 0.3f;

bool Full(float amount) { return std::abs(amount - 1) < kFull; }

// Replays a click (1), press (2) or long press (3) on the target's pointer listener, a click on
// its button when it has no listener.
void Replay(int actionType, Engine::GameObject* target) {
    if (!target) return;
    auto* listener = target->GetComponent<PointerEventListener>();
    switch (actionType) {
        case 1:
            if (listener) listener->onClick.Invoke();
            else if (auto* button = target->GetComponent<Engine::Button>()) button->onClick.Invoke();
            break;
        case 2:
            if (listener) listener->onPointPress.Invoke();
            break;
        case 3:
            if (listener) listener->onLongPressTrigger.Invoke();
            break;
        default:
            break;
    }
}

}  // namespace

void TestPanel::ShowLog(const std::string& content) const { Engine::Log::Info("[ TestPanel:]{}", content); }

// Pictures count from 1 and the array from 0, so img(6) reads imgs_[5]. Other numbers give null,
// which callers must handle.
Engine::Image* TestPanel::img(int number) const {
    return number >= 1 && number <= 9 ? imgs_[static_cast<std::size_t>(number - 1)].Get() : nullptr;
}

void TestPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<TestPanelData>(data);
    for (std::size_t i = 0; i < imgs_.size(); ++i)
        imgs_[i] = PanelParts::Get<Engine::Image>(this, "img" + std::to_string(i + 1));
}

void TestPanel::ClearUIComponents() {
    Engine::Tweens::KillTarget(this);
    imgs_ = {};
}

// Moves along one axis and keeps the other coordinate. Without a picture the callback runs at
// once, so the guide is not left waiting.
void TestPanel::Slide(int number, bool horizontal, float to, std::function<void()> callback) {
    Engine::Image* picture = img(number);
    if (!picture) {
        if (callback) callback();
        return;
    }
    picture->transform()->SetAsLastSibling();
    Engine::Vector3 end = picture->transform()->localPosition();
    (horizontal ? end.x : end.y) = to;
    // The picture may be gone when the slide ends, not least through the callback, which runs
    // first; the reference is therefore checked again before hiding it.
    Engine::Ref<Engine::Image> ref = picture;
    Engine::Tweens::LocalMove(picture->transform(), end, kSlideSeconds)
        .SetTarget(this)
        .OnComplete([ref, callback = std::move(callback)] {
            if (callback) callback();
            if (Engine::Image* p = ref.Get()) p->gameObject()->SetActive(false);
        });
}

bool TestPanel::HandleGuideAction(const GuideAction* action, Engine::GameObject* target, std::function<void()> callback) {
    const GuideAction* step = action;
    // A null action gets id 0 and ends in the default case, where the callback still runs and the
    // result is true.
    const int id = step ? step->id : 0;
    ShowLog("HandleGuideAction " + std::to_string(id));
    auto colour = [&](int number, Engine::Color c) {
        if (Engine::Image* picture = img(number)) {
            picture->transform()->SetAsLastSibling();
            picture->SetColor(c);
        }
        if (callback) callback();
        return true;
    };
    switch (id) {
        case 100001: Slide(1, true, 118, std::move(callback)); return true;
        case 100002: Slide(2, true, -118, std::move(callback)); return true;
        case 100003: Slide(3, false, 350, std::move(callback)); return true;
        case 100004: Slide(4, false, -350, std::move(callback)); return true;
        case 100005: return colour(5, {1, 0, 0, 1});
        case 100007: return colour(7, {0, 1, 0, 1});
        case 100006: {
            Engine::Image* picture = img(6);
            if (picture) picture->transform()->SetAsLastSibling();
            if (!picture || Full(picture->fillAmount())) {
                if (picture) picture->SetFillAmount(1);
                if (callback) callback();
                return true;
            }
            // Each further call before the picture is full renews the time, so repeated calls keep
            // the hold alive. A call that finds it full finishes the step.
            IsImg6PressHold = true;
            lastPressHoldTime = static_cast<float>(Engine::Time::realtimeSinceStartup());
            return false;
        }
        default:
            if (step && step->type == 2) Replay(step->actionType, target);
            if (callback) callback();
            return true;
    }
}

void TestPanel::Update() {
    const float now = static_cast<float>(Engine::Time::realtimeSinceStartup());
    if (IsImg6PressHold && now - lastPressHoldTime > kHoldSeconds) IsImg6PressHold = false;
    Engine::Image* picture = img(6);
    // A full picture is left alone, so it does not drain when the hold lapses.
    if (!picture || Full(picture->fillAmount())) return;
    const float goal = IsImg6PressHold ? 1.0f : 0.0f;
    // Each frame covers a share of the remaining distance: with a frame of 0.02 seconds the share
    // is 0.2, taking a held fill from 0.5 to 0.6. The cap stops frames longer than 0.1 seconds
    // from overshooting.
    const float t = std::min(1.0f, 10 * Engine::Time::deltaTime());
    picture->SetFillAmount(picture->fillAmount() + (goal - picture->fillAmount()) * t);
}

NORVANE_REGISTER_PANEL(TestPanel)

}  // namespace Norvane
