#pragma once
// The open and closed lists of the path search: nodes kept sorted by EstimatedCost, lowest
// first (nodes of equal cost in no particular order). Holds the nodes, does not own them.
#include <cstddef>
#include <vector>

namespace Norvane {

class AStarNode;

class PriorityQueue {
public:
    std::size_t Length() const { return nodes_.size(); }
    bool Contains(const AStarNode* node) const;
    // The node with the lowest estimated cost, or null when empty.
    AStarNode* First() const { return nodes_.empty() ? nullptr : nodes_.front(); }
    void Push(AStarNode* node);
    void Remove(const AStarNode* node);
    // Puts the nodes in order again after costs changed.
    void Sort();

private:
    std::vector<AStarNode*> nodes_;
};

}  // namespace Norvane
