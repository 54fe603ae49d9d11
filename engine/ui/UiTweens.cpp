/*
 * Builds every UI tween through one template, which takes a getter and a setter for a single
 * property and hands both to Tweens::To. The public functions differ only in the property they
 * read and write. None of them takes a start value: the tween has the getter to read it from.
 */
#include "engine/ui/UiTweens.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// A getter / setter pair on a component that reads a neutral value once it is gone.
template <class T, class V, class Get, class Set>
TweenRef Make(T* target, V end, float duration, Get get, Set set, const char* what) {
    // A null target logs a warning with the shortcut's name and returns an empty TweenRef, whose
    // IsActive() is false.
    if (!target) {
        Log::Warn("UiTweens::{}: no target", what);
        return {};
    }
    // The lambdas outlive this call, so they hold a Ref instead of the raw pointer. Once the
    // component is gone the getter gives V{} and the setter does nothing.
    Ref<T> ref = target;
    return Tweens::To([ref, get]() -> V { return ref ? get(*ref.Get()) : V{}; },
                      [ref, set](V v) {
                          if (T* t = ref.Get()) set(*t, v);
                      },
                      end, duration)
        .SetTarget(target);
}
}  // namespace

TweenRef UiTweens::Fade(CanvasGroup* group, float end, float duration) {
    return Make(group, end, duration, [](CanvasGroup& g) { return g.alpha(); },
                [](CanvasGroup& g, float v) { g.SetAlpha(v); }, "Fade");
}

TweenRef UiTweens::Fade(Graphic* graphic, float end, float duration) {
    return Make(graphic, end, duration, [](Graphic& g) { return g.color().a; },
                [](Graphic& g, float v) {
                    // The colour is read afresh at each step and only its alpha replaced, so red,
                    // green and blue set by other code during the fade survive. A ColorTo on the
                    // same graphic writes alpha too, and the two would overwrite each other.
                    Color c = g.color();
                    c.a = v;
                    g.SetColor(c);
                },
                "Fade");
}

TweenRef UiTweens::ColorTo(Graphic* graphic, Color end, float duration) {
    return Make(graphic, end, duration, [](Graphic& g) { return g.color(); },
                [](Graphic& g, Color c) { g.SetColor(c); }, "ColorTo");
}

TweenRef UiTweens::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return Make(rect, end, duration, [](RectTransform& r) { return r.anchoredPosition(); },
                [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, "AnchorPos");
}

TweenRef UiTweens::SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return Make(rect, end, duration, [](RectTransform& r) { return r.sizeDelta(); },
                [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, "SizeDelta");
}

TweenRef UiTweens::FillAmount(Image* image, float end, float duration) {
    return Make(image, end, duration, [](Image& i) { return i.fillAmount(); },
                [](Image& i, float v) { i.SetFillAmount(v); }, "FillAmount");
}

}  // namespace Engine
