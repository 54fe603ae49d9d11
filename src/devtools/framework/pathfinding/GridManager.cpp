/*
 * Turns positions into cells and back, and owns the nodes that the path search writes to. Awake
 * collects the obstacle objects and CalculateObstacles builds the nodes from the public size
 * fields, marking the blocked ones; neighbour lookups then hand out pointers into that storage.
 * The index arithmetic reads the public fields at each call, while the nodes keep the size they
 * were built with, so a changed size needs CalculateObstacles before the two agree again.
 */
#include "devtools/framework/pathfinding/GridManager.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Gizmos.h"
#include "engine/Properties.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Norvane {

// The check lets this be called repeatedly without adding the type twice.
void GridManager::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<GridManager>(kTypeName);
}

void GridManager::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("NumOfRows", NumOfRows);
    v.Field("NumOfColumns", NumOfColumns);
    v.Field("GridCellSize", GridCellSize);
    v.Field("ShowGrid", ShowGrid);
    v.Field("ShowObstacleBlocks", ShowObstacleBlocks);
}

// The tagged objects are gathered only here. CalculateObstacles reads the positions of these
// objects afresh but does not look for new ones.
void GridManager::Awake() {
    mObstacleList.clear();
    for (Engine::GameObject* go : Engine::GameObject::FindGameObjectsWithTag("Obstacle")) mObstacleList.emplace_back(go);
    CalculateObstacles();
}

void GridManager::CalculateObstacles() {
    // Destroys the nodes, so pointers from NodeAt, GetNeighbours or an earlier path, and the
    // Parent links among them, must not be used after a rebuild.
    nodes_.clear();
    nodeRows_ = nodeColumns_ = 0;
    // Leaves the built size at 0 x 0, for which NodeAt answers null everywhere.
    if (!HasCells()) return;
    nodeRows_ = NumOfRows;
    nodeColumns_ = NumOfColumns;
    nodes_.reserve(static_cast<std::size_t>(nodeRows_) * static_cast<std::size_t>(nodeColumns_));
    for (int r = 0; r < nodeRows_; ++r)
        for (int c = 0; c < nodeColumns_; ++c) nodes_.emplace_back(GetGridCellCenter(r * nodeColumns_ + c));
    // An obstacle blocks the single cell that contains its position, whatever its extent. Objects
    // that no longer exist or stand off the grid are passed over.
    for (const auto& obstacle : mObstacleList) {
        Engine::GameObject* go = obstacle.Get();
        if (!go) continue;
        const int index = GetGridIndex(go->transform()->position());
        if (index < 0) continue;
        if (AStarNode* node = NodeAt(GetRow(index), GetColumn(index))) node->MarkAsObstacle();
    }
}

// Checks against the built size rather than the public fields, which keeps the access inside
// nodes_ even after those fields have changed.
AStarNode* GridManager::NodeAt(int row, int column) {
    if (row < 0 || column < 0 || row >= nodeRows_ || column >= nodeColumns_) return nullptr;
    return &nodes_[static_cast<std::size_t>(row) * static_cast<std::size_t>(nodeColumns_) + static_cast<std::size_t>(column)];
}

// The index is not checked: -1 yields row and column -1, a point one cell before the origin on
// both axes.
Engine::Vector3 GridManager::GetGridCellPosition(int index) const {
    const int row = GetRow(index), col = GetColumn(index);
    return mOrigin + Engine::Vector3{col * GridCellSize, 0.0f, row * GridCellSize};
}

Engine::Vector3 GridManager::GetGridCellCenter(int index) const {
    const float half = GridCellSize / 2.0f;
    return GetGridCellPosition(index) + Engine::Vector3{half, 0.0f, half};
}

int GridManager::GetGridIndex(Engine::Vector3 pos) const {
    // Must come first: it rules out a zero cell size before the division, and negative offsets,
    // which the cast would round towards zero into column or row 0.
    if (!IsInBounds(pos)) return -1;
    const Engine::Vector3 p = pos - mOrigin;
    // A point on the far edge is in bounds and belongs to the last column or row.
    const int col = std::min(static_cast<int>(p.x / GridCellSize), NumOfColumns - 1);
    const int row = std::min(static_cast<int>(p.z / GridCellSize), NumOfRows - 1);
    return row * NumOfColumns + col;
}

int GridManager::GetRow(int index) const { return NumOfColumns > 0 && index >= 0 ? index / NumOfColumns : -1; }

int GridManager::GetColumn(int index) const { return NumOfColumns > 0 && index >= 0 ? index % NumOfColumns : -1; }

bool GridManager::IsInBounds(Engine::Vector3 pos) const {
    if (!HasCells()) return false;
    const float width = NumOfColumns * GridCellSize;
    const float depth = NumOfRows * GridCellSize;
    return pos.x >= mOrigin.x && pos.x <= mOrigin.x + width && pos.z >= mOrigin.z && pos.z <= mOrigin.z + depth;
}

// Works from the node's position, so the node need not belong to the grid. Results are appended; a
// caller that reuses its vector clears it first.
void GridManager::GetNeighbours(const AStarNode& node, std::vector<AStarNode*>& neighbors) {
    const int index = GetGridIndex(node.Position);
    if (index < 0) return;
    const int row = GetRow(index), column = GetColumn(index);
    AssignNeighbour(row - 1, column, neighbors);
    AssignNeighbour(row + 1, column, neighbors);
    AssignNeighbour(row, column + 1, neighbors);
    AssignNeighbour(row, column - 1, neighbors);
}

void GridManager::AssignNeighbour(int row, int column, std::vector<AStarNode*>& neighbors) {
    // Tests the current fields, and NodeAt then tests the built size, so a cell has to lie within
    // both.
    if (row < 0 || column < 0 || row >= NumOfRows || column >= NumOfColumns) return;
    AStarNode* node = NodeAt(row, column);
    if (node && !node->IsObstacle) neighbors.push_back(node);
}

void GridManager::OnDrawGizmos() {
    const Engine::Vector3 at = transform() ? transform()->position() : Engine::Vector3{};
    if (ShowGrid) DebugDrawGrid(at, NumOfRows, NumOfColumns, GridCellSize, Engine::Color{0, 0, 1, 1});
    // Drawn in whatever colour is current, since DebugDrawGrid puts the earlier colour back.
    Engine::Gizmos::DrawSphere(at, 0.5f);
    if (!ShowObstacleBlocks) return;
    const Engine::Vector3 size{GridCellSize, 1.0f, GridCellSize};
    for (const auto& obstacle : mObstacleList) {
        Engine::GameObject* go = obstacle.Get();
        if (!go) continue;
        const int index = GetGridIndex(go->transform()->position());
        if (index >= 0) Engine::Gizmos::DrawCube(GetGridCellCenter(index), size);
    }
}

void GridManager::DebugDrawGrid(Engine::Vector3 origin, int numRows, int numCols, float cellSize, Engine::Color color) {
    const Engine::Color before = Engine::Gizmos::color();
    Engine::Gizmos::SetColor(color);
    const float width = numCols * cellSize;
    const float height = numRows * cellSize;
    // Inclusive, because n rows have n + 1 boundaries; the column loop does the same.
    for (int i = 0; i <= numRows; ++i) {
        const Engine::Vector3 start = origin + Engine::Vector3{0.0f, 0.0f, i * cellSize};
        Engine::Gizmos::DrawLine(start, start + Engine::Vector3{width, 0.0f, 0.0f});
    }
    for (int i = 0; i <= numCols; ++i) {
        const Engine::Vector3 start = origin + Engine::Vector3{i * cellSize, 0.0f, 0.0f};
        Engine::Gizmos::DrawLine(start, start + Engine::Vector3{0.0f, 0.0f, height});
    }
    Engine::Gizmos::SetColor(before);
}

}  // namespace Norvane
