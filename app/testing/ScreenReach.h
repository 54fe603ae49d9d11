#pragma once
// Whether a finger can use a screen: a tap at the centre of each shown, interactable control of
// it, and of each picture bound to a tap without being a control (the new-message bar while it
// takes taps), reaches that control (ConsoleFrontEnd::ReachOf), unless the screen means
// something else to lie over it there (a pop-up's box over its close-on-tap backdrop, the
// new-message bar that drops over any screen for a few seconds). A control of a list scrolled
// out of the list's view, or one that follows a scene beyond the screen's edge, is not shown: a
// finger drags it into view first. Nor is one of a view faded out to nothing that lets the taps
// through.
//
//   const ScreenReach reach = ReachOfScreen(*ConsoleFrontEnd::TopScreen());
//   EXPECT_TRUE(reach.unreachable.empty());  // one line per control a tap does not reach
//
// The end-to-end harness checks a road's screen with it (EndToEnd::ExpectAllReachable).
#include <cstddef>
#include <string>
#include <vector>

namespace Norvane {
class UIPanel;
}

namespace norvane {

struct ScreenReach {
    // The shown, interactable controls that were checked (none: a screen without a control,
    // a passing tip, has nothing to tap).
    std::size_t controls = 0;
    // The console's answer for each of them a tap at its centre does not reach.
    std::vector<std::string> unreachable;
};

ScreenReach ReachOfScreen(const Norvane::UIPanel& screen);

}  // namespace norvane
