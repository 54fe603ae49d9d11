#pragma once
// Tween shortcuts for UI values; the component is the tween's target, so destroying it stops the
// tween, and Tweens::KillTarget(component) finds it.
//
//   UiTweens::Fade(group, 0, 0.15f).OnComplete([] { ... });
//   UiTweens::AnchorPos(rect, {0, -200}, 0.3f).SetEase(Ease::OutBack);
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
public:
    static TweenRef Fade(CanvasGroup* group, float endAlpha, float duration);
    // The alpha of an image's or a label's colour.
    static TweenRef Fade(Graphic* graphic, float endAlpha, float duration);
    static TweenRef ColorTo(Graphic* graphic, Color end, float duration);
    static TweenRef AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static TweenRef SizeDelta(RectTransform* rect, Vector2 end, float duration);
    static TweenRef FillAmount(Image* image, float end, float duration);
};

}  // namespace Engine
