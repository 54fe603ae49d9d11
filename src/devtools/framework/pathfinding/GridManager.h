#pragma once
// The grid that the path search walks: NumOfRows x NumOfColumns square cells of GridCellSize in
// the x-z plane, from Origin; columns run along x, rows along z, heights play no part. The cells
// under the scene objects tagged "Obstacle" (found when the component awakes) are blocked.
//
//   cell index = row * NumOfColumns + column; its lower corner is
//   Origin + (column * GridCellSize, 0, row * GridCellSize), its centre half a cell further.
//
// A position counts as inside when Origin.x <= x <= Origin.x + NumOfColumns * GridCellSize and
// the same for z; a point on the far edge belongs to the last column or row. A grid without rows,
// columns or a positive cell size has no cells. The nodes live until the grid is built again
// (CalculateObstacles). The scene places the component (its values are template fields); the
// single instance is found there or made empty. Built in developer builds only.
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "devtools/framework/pathfinding/AStarNode.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Norvane {

class GridManager : public Engine::Component, public ISingleton {
public:
    static constexpr std::string_view kTypeName = "GridManager";
    static void RegisterType();
    static GridManager* Instance() { return ComponentSingletonProperty<GridManager>::Instance(); }

    int NumOfRows = 0;
    int NumOfColumns = 0;
    float GridCellSize = 0.0f;
    bool ShowGrid = false;
    bool ShowObstacleBlocks = false;

    Engine::Vector3 Origin() const { return mOrigin; }

    // Makes the nodes of every cell anew and blocks the cells of the obstacles.
    void CalculateObstacles();
    // The node of a cell, or null outside the grid.
    AStarNode* NodeAt(int row, int column);

    Engine::Vector3 GetGridCellPosition(int index) const;
    Engine::Vector3 GetGridCellCenter(int index) const;
    // -1 outside the grid.
    int GetGridIndex(Engine::Vector3 pos) const;
    int GetRow(int index) const;
    int GetColumn(int index) const;
    bool IsInBounds(Engine::Vector3 pos) const;
    // Appends the free neighbours of the node's cell: the row below, the row above, the column
    // to the right, the column to the left.
    void GetNeighbours(const AStarNode& node, std::vector<AStarNode*>& neighbors);
    void AssignNeighbour(int row, int column, std::vector<AStarNode*>& neighbors);

    // The editor's drawing: grid lines (ShowGrid), a marker at the object, the blocked cells
    // (ShowObstacleBlocks), as Engine::Gizmos calls.
    void OnDrawGizmos();
    static void DebugDrawGrid(Engine::Vector3 origin, int numRows, int numCols, float cellSize, Engine::Color color);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;
    void OnSingletonInit() override {}

protected:
    void Awake() override;

private:
    bool HasCells() const { return NumOfRows > 0 && NumOfColumns > 0 && GridCellSize > 0; }

    Engine::Vector3 mOrigin;
    std::vector<Engine::Ref<Engine::GameObject>> mObstacleList;
    std::vector<AStarNode> nodes_;  // row by row
    int nodeRows_ = 0, nodeColumns_ = 0;
};

}  // namespace Norvane
