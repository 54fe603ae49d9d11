#pragma once
// The reward boxes waiting in the (paused) pop-up queue of the running program.
#include <map>
#include <vector>

namespace norvane {

// The item counts of each waiting reward box, in queue order.
std::vector<std::vector<int>> WaitingRewardBoxes();

// What the waiting reward boxes show together: the count of each item id.
std::map<int, long long> WaitingRewardTotals();

}  // namespace norvane
