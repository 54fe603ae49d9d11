/*
 * Turns pointer events on a UI object into scaling, colour fades and queued actions.
 * UIButtonAnimation finds its partner components by interface on its own object and passes itself
 * to them, so they reach the transform to animate through its Transform field. UIScale keeps a
 * single tween handle, and its handlers stop the running tween before starting another.
 * EventTriggerAnimColor works apart from both and hooks into a PointerEventListener instead.
 */
#include "ui/widgets/UIButtonAnimation.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "ui/widgets/PointerEventListener.h"

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(UIButtonAnimation, "UIButtonAnimation")
ENGINE_REGISTER_COMPONENT_AS(UIScale, "UIScale")
ENGINE_REGISTER_COMPONENT_AS(EventTriggerAnimColor, "EventTriggerAnimColor")

template <class I>
I* UIButtonAnimation::Find(Engine::Ref<Engine::Component>& cache) {
    // The interfaces do not derive from Component, so the cache stores the component and each call
    // casts it again. The first match in component order wins. A failed search leaves the cache
    // empty, so the next call scans again.
    if (!cache) {
        for (std::size_t i = 0; i < gameObject()->componentCount(); ++i) {
            Engine::Component* c = gameObject()->GetComponentAt(i);
            if (dynamic_cast<I*>(c)) {
                cache = c;
                break;
            }
        }
    }
    return dynamic_cast<I*>(cache.Get());
}

IActionable* UIButtonAnimation::Actionable() { return Find<IActionable>(_actionable); }
IAnimatable* UIButtonAnimation::Animatable() { return Find<IAnimatable>(_animatable); }

void UIButtonAnimation::OnPointerDown(Engine::PointerEventData&) {
    if (IAnimatable* a = Animatable()) a->OnDown(this);
}
void UIButtonAnimation::OnPointerUp(Engine::PointerEventData&) {
    if (IAnimatable* a = Animatable()) a->OnUp(this);
}
void UIButtonAnimation::OnPointerEnter(Engine::PointerEventData&) {
    if (IAnimatable* a = Animatable()) a->OnEnter(this);
}
void UIButtonAnimation::OnPointerExit(Engine::PointerEventData&) {
    if (IAnimatable* a = Animatable()) a->OnExit(this);
}
void UIButtonAnimation::OnPointerClick(Engine::PointerEventData&) {
    // Actionable() is called first because it fills _actionable, which is what gets queued.
    if (Actionable()) _actionStack.push_back(_actionable);
}

// Runs at most one action per call, newest first: with A then B queued, this call runs B and
// leaves A. Entries whose component has gone cast to null and are dropped on the way.
void UIButtonAnimation::Execute() {
    while (!_actionStack.empty()) {
        Engine::Ref<Engine::Component> top = _actionStack.back();
        // Popped before Do runs, so an action that calls Execute again does not meet itself on the
        // stack.
        _actionStack.pop_back();
        if (auto* a = dynamic_cast<IActionable*>(top.Get())) {
            a->Do(this);
            return;
        }
    }
}

// ---- UIScale ----

void UIScale::Awake() { _siblingIndex = static_cast<int>(transform()->GetSiblingIndex()); }

void UIScale::OnDestroy() {
    if (_tween.IsActive()) _tween.Kill();
}

void UIScale::Grow(Engine::Transform* t) {
    _tween = Engine::Tweens::LocalScale(t, scale, duration).SetEase(Engine::Ease::OutCubic);
}

void UIScale::OnEnter(UIButtonAnimation* b) {
    _isOverButton = true;
    if (_tween.IsActive()) _tween.Kill();
    Engine::Transform* t = b ? b->Transform.Get() : nullptr;
    if (!t) return;
    // Moved last among its siblings so the grown button is drawn over its neighbours; OnExit puts
    // the index from Awake back once the shrink completes.
    t->SetAsLastSibling();
    Grow(t);
}

void UIScale::OnExit(UIButtonAnimation* b) {
    _isOverButton = false;
    _tween.Kill();
    Engine::Transform* t = b ? b->Transform.Get() : nullptr;
    if (!t) return;
    // The callback runs later, so it carries a Ref it can test and a copy of the index instead of
    // touching this component.
    Engine::Ref<Engine::Transform> ref = t;
    int index = _siblingIndex;
    _tween = Engine::Tweens::LocalScale(t, 1.0f, duration).OnComplete([ref, index] {
        if (ref) ref->SetSiblingIndex(static_cast<std::size_t>(index));
    });
}

// While the pointer is over the button, the scale returns to 1 and then grows again, which makes
// the bounce. Execute runs in either case, even without a transform to animate.
void UIScale::OnUp(UIButtonAnimation* b) {
    _tween.Kill();
    Engine::Transform* t = b ? b->Transform.Get() : nullptr;
    if (_isOverButton && t) {
        Engine::Ref<Engine::Transform> ref = t;
        Engine::Ref<UIScale> self = this;
        _tween = Engine::Tweens::LocalScale(t, 1.0f, duration).OnComplete([self, ref] {
            if (self && ref) self->Grow(ref.Get());
        });
    }
    if (b) b->Execute();
}

void UIScale::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("scale", scale);
    visitor.Field("duration", duration);
}

// ---- EventTriggerAnimColor ----

void EventTriggerAnimColor::Awake() {
    _Image = GetComponent<Engine::Image>();
    // The image's colour at Awake is the one a release fades back to, which is why VisitProperties
    // leaves Normal out.
    if (Engine::Image* img = _Image.Get()) Normal = img->color();
    auto* l = EventListener::Get<PointerEventListener>(gameObject(), false);
    if (!l) return;
    _listener = l;
    // Both handlers capture this and are keyed by it, so OnDestroy can remove exactly these two
    // before the pointer goes stale.
    l->onPointerDown.SetKeyedListener(this, [this](Engine::PointerEventData&) { Fade(OnPress); });
    l->onPointerUp.SetKeyedListener(this, [this](Engine::PointerEventData&) { Fade(Normal); });
}

void EventTriggerAnimColor::OnDestroy() {
    if (PointerEventListener* l = _listener.Get()) {
        l->onPointerDown.RemoveListeners(this);
        l->onPointerUp.RemoveListeners(this);
    }
}

void EventTriggerAnimColor::Fade(Engine::Color target) {
    if (Engine::Image* img = _Image.Get()) img->CrossFadeColor(target, duration, true, true);
}

void EventTriggerAnimColor::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("OnPress", OnPress);
    visitor.Field("duration", duration);
}

}  // namespace Norvane
