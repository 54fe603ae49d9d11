#pragma once
// The reward boxes waiting in the (paused) pop-up queue of the running program.
#include <vector>

namespace norvane {

// The item counts of each waiting reward box, in queue order.
std::vector<std::vector<int>> WaitingRewardBoxes();

}  // namespace norvane
