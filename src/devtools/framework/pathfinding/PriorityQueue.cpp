/*
 * Sorts the whole vector again after each push or successful removal; a cost changed from outside
 * takes effect only at the next Sort.
 */
#include "devtools/framework/pathfinding/PriorityQueue.h"

#include "devtools/framework/pathfinding/AStarNode.h"

#include <algorithm>

namespace Norvane {

// Compares pointers, so a different node with equal contents does not count as contained.
bool PriorityQueue::Contains(const AStarNode* node) const {
    return std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end();
}

void PriorityQueue::Push(AStarNode* node) {
    nodes_.push_back(node);
    Sort();
}

void PriorityQueue::Remove(const AStarNode* node) {
    auto it = std::find(nodes_.begin(), nodes_.end(), node);
    if (it == nodes_.end()) return;
    nodes_.erase(it);
    Sort();
}

void PriorityQueue::Sort() {
    std::sort(nodes_.begin(), nodes_.end(), [](const AStarNode* a, const AStarNode* b) { return a->CompareTo(*b) < 0; });
}

}  // namespace Norvane
