#pragma once
// A* over the grid of GridManager (its single instance): four neighbours per cell, costs and the
// estimate are straight-line distances. One search runs at a time, on the main thread.
//
//   std::vector<AStarNode*> path = AStar::FindPath(start, goal);   // start ... goal, or empty
//
// The path runs from `start` to the grid's node at the goal's position; it is empty ("Goal Not
// Found" is logged) when the goal cannot be reached. The start may be a node of its own or one
// of the grid's; the search writes costs and parents into the nodes it reaches.
#include <vector>

namespace Norvane {

class AStarNode;

class AStar {
public:
    static std::vector<AStarNode*> FindPath(AStarNode* start, AStarNode* goal);
    static float HeuristicEstimateCost(const AStarNode& curNode, const AStarNode& goalNode);
    // The Parent links from the node back to the node without a parent, start first.
    static std::vector<AStarNode*> CalculatePath(AStarNode* node);
};

}  // namespace Norvane
