/*
 * Takes nodes from the open list until one lies at the goal's position, then follows the Parent
 * links back to build the path. Costs and parents live in the nodes, not in the lists, so a node's
 * values count only once this search has written them; leftovers of an earlier search are
 * overwritten when the node is first reached.
 */
#include "devtools/framework/pathfinding/AStar.h"

#include "devtools/framework/pathfinding/AStarNode.h"
#include "devtools/framework/pathfinding/GridManager.h"
#include "devtools/framework/pathfinding/PriorityQueue.h"
#include "engine/Log.h"

#include <algorithm>

namespace Norvane {
namespace {

// Compares the squared distance, so 1e-10 means closer than 1e-5. Matching by position lets the
// goal be a node outside the grid, provided it sits at a cell centre.
bool SamePosition(const Engine::Vector3& a, const Engine::Vector3& b) {
    const Engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

float AStar::HeuristicEstimateCost(const AStarNode& curNode, const AStarNode& goalNode) {
    return Engine::Vector3::Distance(curNode.Position, goalNode.Position);
}

std::vector<AStarNode*> AStar::CalculatePath(AStarNode* node) {
    std::vector<AStarNode*> path;
    for (AStarNode* n = node; n; n = n->Parent) path.push_back(n);
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<AStarNode*> AStar::FindPath(AStarNode* start, AStarNode* goal) {
    if (!start || !goal) return {};
    GridManager* grid = GridManager::Instance();
    PriorityQueue openList;
    PriorityQueue closedList;
    // A start left with the parent of an earlier search would lead the path past it (or round
    // in a circle).
    start->Parent = nullptr;
    start->NodeTotalCost = 0.0f;
    start->EstimatedCost = HeuristicEstimateCost(*start, *goal);
    openList.Push(start);

    std::vector<AStarNode*> neighbours;
    while (openList.Length() != 0) {
        AStarNode* node = openList.First();
        if (SamePosition(node->Position, goal->Position)) return CalculatePath(node);
        neighbours.clear();
        if (grid) grid->GetNeighbours(*node, neighbours);
        bool reordered = false;
        for (AStarNode* next : neighbours) {
            // A closed node is final: the straight-line estimate never exceeds the real remaining
            // cost between neighbouring cells, so no cheaper route can turn up later.
            if (closedList.Contains(next)) continue;
            const float cost = node->NodeTotalCost + HeuristicEstimateCost(*node, *next);
            const bool open = openList.Contains(next);
            // An open node keeps the cheaper of its routes.
            if (open && cost >= next->NodeTotalCost) continue;
            next->NodeTotalCost = cost;
            next->Parent = node;
            next->EstimatedCost = cost + HeuristicEstimateCost(*next, *goal);
            if (open) {
                reordered = true;
            } else {
                openList.Push(next);
            }
        }
        // Open nodes had their EstimatedCost changed while queued; one sort after the last
        // neighbour puts them back in order.
        if (reordered) openList.Sort();
        closedList.Push(node);
        openList.Remove(node);
    }
    Engine::Log::Error("Goal Not Found");
    return {};
}

}  // namespace Norvane
