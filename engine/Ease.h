#pragma once
// Easing curves for tweens: Evaluate maps progress t in [0, 1] to eased progress; every curve
// gives exactly 0 at t = 0 and exactly 1 at t = 1 (Back curves overshoot in between).
namespace Engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    OutBounce,
    Flash,  // on, off, on: reaches 1 at a third, 0 at two thirds, 1 at the end
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBounce, InOutBounce,
    InFlash,     // Flash whose swings grow towards the end
    OutFlash,    // Flash whose swings die down around 1
    InOutFlash,  // InFlash over the first half, OutFlash over the second
};

float EaseEvaluate(Ease ease, float t);

}  // namespace Engine
