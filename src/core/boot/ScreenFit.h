#pragma once
// Fitting the device screen to the design width of 750 pixels.
//
// Fit() is the pure rule: given the current resolution and the design resolution computed so far
// (scaleWidth, scaleHeight, both 0 until computed), it computes the design resolution once
// (750 x floor(750 / (width / height))) and the screen scale (width / 750), and says which
// resolution to apply. A screen that is already 750 wide is left alone.
//
// The screen itself belongs to the engine: Current and Apply read and write the screen size of
// the application settings.
#include "core/util/Singleton.h"

#include <optional>

namespace Norvane {

struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

struct ScreenFitState {
    int scaleWidth = 0;
    int scaleHeight = 0;
    float screenScale = 1.0f;
};

class ScreenFit {
public:
    static constexpr int DesignWidth = 750;

    // Updates state and returns the resolution to apply (full screen), or nothing.
    static std::optional<Resolution> Fit(Resolution current, ScreenFitState& state);

    static Resolution Current();
    static void Apply(Resolution resolution, bool fullScreen);
};

}  // namespace Norvane
