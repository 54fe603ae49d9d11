#pragma once
// Whether a finger can use a screen: a tap at each shown, interactable control of it, and at
// each picture bound to a tap without being a control (the new-message bar while it takes taps),
// reaches that control (ConsoleFrontEnd::ReachOf, the console's own rule: at its centre, a
// backdrop beside its pop-up's box), unless the screen means something else to lie over it there
// (the new-message bar that drops over any screen for a few seconds, a dialogue box's tap area
// over its arrow). A control of a list scrolled out of the list's view, or one that follows a
// scene beyond the screen's edge, is not shown: a finger drags it into view first. Nor is one of
// a view faded out to nothing that lets the taps through.
//
//   const ScreenReach reach = ReachOfScreen(*ConsoleFrontEnd::TopScreen());
//   EXPECT_TRUE(reach.unreachable.empty());  // one line per control a tap does not reach
//
// The end-to-end harness checks every screen a road lets settle on top with it.
#include <cstddef>
#include <string>
#include <vector>

namespace Norvane {
class UIPanel;
}

namespace Norvane::App {

struct ScreenReach {
    // The shown, interactable controls that were checked (none: a screen without a control,
    // a passing tip, has nothing to tap).
    std::size_t controls = 0;
    // The console's answer for each of them a tap at its centre does not reach.
    std::vector<std::string> unreachable;
};

ScreenReach ReachOfScreen(const Norvane::UIPanel& screen);

}  // namespace Norvane::App
