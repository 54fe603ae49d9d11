/*
 * Works out a 750-wide resolution in the screen's own proportions, remembers it in the caller's
 * state, and reads or writes the engine's screen settings.
 */
#include "core/boot/ScreenFit.h"

#include "engine/Application.h"

#include <cmath>

namespace Norvane {

// For 1500 x 3000 the scale is 2 and the height 750 / 0.5 = 1500, so 750 x 1500 is returned. Later
// calls return that stored size whatever the current one is, unless the width is already 750.
std::optional<Resolution> ScreenFit::Fit(Resolution current, ScreenFitState& state) {
    if (current.width == DesignWidth) return std::nullopt;
    if (state.scaleWidth == 0) {
        if (state.scaleHeight != 0) return std::nullopt;
        if (current.width <= 0 || current.height <= 0) return std::nullopt;  // no screen to fit
        float w = static_cast<float>(current.width);
        float h = static_cast<float>(current.height);
        state.screenScale = w / static_cast<float>(DesignWidth);
        state.scaleWidth = DesignWidth;
        state.scaleHeight = static_cast<int>(std::floor(static_cast<float>(DesignWidth) / (w / h)));
    } else if (state.scaleWidth < 0) {
        return std::nullopt;
    }
    // An extremely wide screen can floor to height 0: 1000 x 1 gives 0.75, so nothing is applied.
    if (state.scaleHeight > 0) return Resolution{state.scaleWidth, state.scaleHeight};
    return std::nullopt;
}

Resolution ScreenFit::Current() {
    const auto& s = Engine::Application::Settings();
    return {s.screenWidth, s.screenHeight};
}

void ScreenFit::Apply(Resolution resolution, bool fullScreen) {
    auto& s = Engine::Application::Settings();
    s.screenWidth = resolution.width;
    s.screenHeight = resolution.height;
    s.isFullScreen = fullScreen;
}

}  // namespace Norvane
