#pragma once
// The reward boxes of the running program: the one on screen, closed as a player closes it, and
// those waiting in the (paused) pop-up queue.
#include <map>
#include <string>
#include <vector>

namespace Norvane::App {

class EndToEnd;

// Waits up to `wait` seconds for the reward box, lets its cells come out and closes it by its
// button, as a player does: what the box listed (ConsoleListing.h's RewardsListed reads its
// cells), or empty when no box came.
std::string CloseRewardBox(EndToEnd& e2e, double wait = 5);

// The item counts of each waiting reward box, in queue order.
std::vector<std::vector<int>> WaitingRewardBoxes();

// What the waiting reward boxes show together: the count of each item id.
std::map<int, long long> WaitingRewardTotals();

}  // namespace Norvane::App
