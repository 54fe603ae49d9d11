#pragma once
// The layer a panel is opened on. Callers use Level1 (screens), Level2 (pop-ups over a screen),
// Level3 and AlwayTop (loading screens, message boxes, toasts, the guide); the other values are
// declared for completeness.
namespace Norvane {

enum class UILevel : int {
    AlwayBottom = -3,
    Bg = -2,
    AnimationUnderPage = -1,
    Level1 = 0,
    Level2 = 1,
    TopMenu = 2,
    Level3 = 3,
    Guide = 4,
    Toast = 5,
    Forward = 6,
    AlwayTop = 7,
};

}  // namespace Norvane
