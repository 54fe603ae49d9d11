#pragma once
// The end-to-end roads whose taps cannot all get through yet. On these roads, and only on them,
// the harness lets the console press a covered or unreachable widget directly after a note
// ("note: PATH is covered by PATH; pressed directly (not yet reachable by a tap)"). The list in
// RoadsPressedDirectly.cpp must shrink to nothing: each entry names what stops its tap.
#include <string_view>

namespace norvane {

// True for a road ("Suite.Test", as the test runner names it) on the list.
bool PressesDirectly(std::string_view road);

}  // namespace norvane
