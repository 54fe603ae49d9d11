#pragma once
// A cell of the path-finding grid as the search sees it: its centre, whether it is blocked, the
// cheapest route found so far and the node it came from. Nodes are compared by identity; only
// the open list orders them, by EstimatedCost.
#include "engine/Math.h"

namespace Norvane {

class AStarNode {
public:
    AStarNode() = default;
    explicit AStarNode(Engine::Vector3 position) : Position(position) {}

    void MarkAsObstacle() { IsObstacle = true; }
    // -1, 0 or 1 as EstimatedCost is below, equal to or above the other's.
    int CompareTo(const AStarNode& other) const {
        if (EstimatedCost < other.EstimatedCost) return -1;
        if (EstimatedCost > other.EstimatedCost) return 1;
        return 0;
    }

    float NodeTotalCost = 1.0f;  // the cheapest route from the start found so far
    float EstimatedCost = 0.0f;  // NodeTotalCost plus the straight-line rest to the goal
    bool IsObstacle = false;
    AStarNode* Parent = nullptr;
    Engine::Vector3 Position;
};

}  // namespace Norvane
