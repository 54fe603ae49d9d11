/*
 * Tests the grid's cell arithmetic, the search over it, the component that repeats the search, and
 * the gizmo drawing. Each test builds its scene through MakeGrid, which places the walls first and
 * then wakes a configured grid. Paths are checked as lists of cells or by their length, and on
 * random grids a breadth-first search over the same neighbours supplies the expected length.
 */
#include "devtools/framework/pathfinding/AStar.h"

#include "devtools/framework/pathfinding/AStarNode.h"
#include "devtools/framework/pathfinding/GridManager.h"
#include "devtools/framework/pathfinding/TestAStar.h"
#include "engine/GameObject.h"
#include "engine/Gizmos.h"
#include "engine/Transform.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using Engine::Vector3;

class AStarTest : public testkit::WorldTest {
protected:
    // A grid as a scene would hold it: its values set before it awakes; `walls` lists the cells
    // ("row,column") that get an obstacle object.
    GridManager* MakeGrid(int rows, int cols, float cell, const std::vector<std::pair<int, int>>& walls = {}) {
        // The walls must exist before the grid awakes, because it collects the tagged objects only
        // then. Each stands at its cell's centre: cell 1,2 with size 1 gives x 2.5 and z 1.5.
        for (auto [r, c] : walls) {
            Engine::GameObject* wall = Engine::GameObject::Create("wall");
            wall->SetTag("Obstacle");
            wall->transform()->SetPosition({(c + 0.5f) * cell, 0.0f, (r + 0.5f) * cell});
        }
        Engine::GameObject* go = Engine::GameObject::Create("Grid");
        // Keeps Awake from running on the default 0 x 0 size; activating the object below builds
        // the nodes from the values set in between.
        go->SetActive(false);
        auto* grid = go->AddComponent<GridManager>();
        grid->NumOfRows = rows;
        grid->NumOfColumns = cols;
        grid->GridCellSize = cell;
        go->SetActive(true);
        EXPECT_EQ(GridManager::Instance(), grid);
        return grid;
    }
    // Lists nodes as "row,column" separated by spaces. The cell comes from the node's position, so
    // a node that the grid does not own is printed as well.
    static std::string Cells(GridManager& grid, const std::vector<AStarNode*>& nodes) {
        std::string out;
        for (const AStarNode* n : nodes) {
            const int i = grid.GetGridIndex(n->Position);
            out += (out.empty() ? "" : " ") + std::to_string(grid.GetRow(i)) + "," + std::to_string(grid.GetColumn(i));
        }
        return out;
    }
};

// With cells of size 2, the point (5, 0, 3) falls in column 5 / 2 = 2 and row 3 / 2 = 1, which
// gives index 1 * 4 + 2 = 6.
TEST_F(AStarTest, CellsIndicesAndBounds) {
    GridManager* grid = MakeGrid(3, 4, 2.0f);  // x 0..8, z 0..6
    struct Case {
        const char* name;
        Vector3 pos;
        int index;
    } cases[] = {
        {"first cell", {0.1f, 0, 0.1f}, 0},
        {"the height plays no part", {3.0f, 50, 1.0f}, 1},
        {"row 1, column 2", {5.0f, 0, 3.0f}, 6},
        {"on the far x edge: last column", {8.0f, 0, 1.0f}, 3},
        {"on the far corner: last cell", {8.0f, 0, 6.0f}, 11},
        {"left of the origin", {-0.01f, 0, 1.0f}, -1},
        {"beyond the far z edge", {1.0f, 0, 6.01f}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(grid->GetGridIndex(c.pos), c.index) << c.name;
    EXPECT_EQ(grid->GetRow(6), 1);
    EXPECT_EQ(grid->GetColumn(6), 2);
    EXPECT_EQ(grid->GetGridCellPosition(6), (Vector3{4.0f, 0, 2.0f}));
    EXPECT_EQ(grid->GetGridCellCenter(6), (Vector3{5.0f, 0, 3.0f}));
    EXPECT_TRUE(grid->IsInBounds({8.0f, 0, 6.0f}));

    // A grid without cells answers -1 and has no nodes.
    grid->NumOfColumns = 0;
    // Needed before the NodeAt check: NodeAt goes by the size of the last build, while the index
    // functions read NumOfColumns directly.
    grid->CalculateObstacles();
    EXPECT_EQ(grid->GetGridIndex({0, 0, 0}), -1);
    EXPECT_EQ(grid->GetRow(5), -1);
    EXPECT_EQ(grid->NodeAt(0, 0), nullptr);
}

TEST_F(AStarTest, NeighboursBelowAboveRightLeftSkipTheBorderAndTheWalls) {
    GridManager* grid = MakeGrid(3, 3, 1.0f, {{1, 2}});
    std::vector<AStarNode*> around;
    grid->GetNeighbours(*grid->NodeAt(1, 1), around);
    // The candidates come in the order 0,1 then 2,1 then 1,2 then 1,0, and the wall drops the
    // third. The comparison is on text, so a change of that order fails here too.
    EXPECT_EQ(Cells(*grid, around), "0,1 2,1 1,0") << "the wall on the right is left out";
    EXPECT_TRUE(grid->NodeAt(1, 2)->IsObstacle);
    around.clear();
    grid->GetNeighbours(*grid->NodeAt(0, 0), around);
    EXPECT_EQ(Cells(*grid, around), "1,0 0,1");
    around.clear();
    grid->GetNeighbours(*grid->NodeAt(2, 2), around);
    EXPECT_EQ(Cells(*grid, around), "2,1") << "the wall below is left out";
    around.clear();
    // Only the position of the node is used, so a temporary one will do; off the grid nothing is
    // appended.
    grid->GetNeighbours(AStarNode(Vector3{-5, 0, -5}), around);
    EXPECT_TRUE(around.empty());
}

// The drawing has row 4 on top, so S is cell 0,0 and the walled-in G is cell 2,2, index 2 * 5 + 2
// = 12.
TEST_F(AStarTest, PathsFromTheSameCellAroundWallsAndToAWalledInGoal) {
    // . . . . .
    // . # # # .
    // . # G # .
    // . # # # .
    // S . . . .
    GridManager* grid = MakeGrid(5, 5, 1.0f, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}});
    AStarNode start(grid->GetGridCellCenter(0));
    // The first node taken already lies at the goal's position, so the path is the start node
    // itself, not the grid's node of that cell.
    auto same = AStar::FindPath(&start, grid->NodeAt(0, 0));
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0], &start);

    auto around = AStar::FindPath(&start, grid->NodeAt(4, 4));
    ASSERT_FALSE(around.empty());
    EXPECT_EQ(around.front(), &start);
    EXPECT_EQ(around.back(), grid->NodeAt(4, 4));
    // Four steps along x and four along z make eight moves, hence nine nodes.
    EXPECT_EQ(around.size(), 9u) << Cells(*grid, around);

    // Leaves only messages of the next search for the check below.
    world.ClearLogs();
    AStarNode goal(grid->GetGridCellCenter(12));
    EXPECT_TRUE(AStar::FindPath(&start, &goal).empty());
    EXPECT_TRUE(world.LogContains("Goal Not Found"));
}

// Breadth-first steps from one cell to every cell (-1: unreachable).
std::vector<int> Steps(GridManager& grid, int from) {
    // Doubles as the visited mark: a cell still at -1 has not been reached.
    std::vector<int> steps(static_cast<std::size_t>(grid.NumOfRows * grid.NumOfColumns), -1);
    std::deque<int> todo{from};
    steps[static_cast<std::size_t>(from)] = 0;
    while (!todo.empty()) {
        const int i = todo.front();
        todo.pop_front();
        std::vector<AStarNode*> next;
        // Blocked cells are never returned here, so walls keep their -1. The starting cell is not
        // tested; the caller has to free it.
        grid.GetNeighbours(*grid.NodeAt(grid.GetRow(i), grid.GetColumn(i)), next);
        for (AStarNode* n : next) {
            const int j = grid.GetGridIndex(n->Position);
            if (steps[static_cast<std::size_t>(j)] < 0) {
                steps[static_cast<std::size_t>(j)] = steps[static_cast<std::size_t>(i)] + 1;
                todo.push_back(j);
            }
        }
    }
    return steps;
}

// Each move costs the same 1.5, so the cheapest path is also the one with the fewest steps, and
// the breadth-first count is a valid yardstick. The fixed seed makes a failure repeatable with the
// same standard library.
TEST_F(AStarTest, OnRandomGridsNoPathIsLongerThanABreadthFirstSearchFinds) {
    std::mt19937 random(20240611);
    GridManager* grid = MakeGrid(12, 12, 1.5f);
    int found = 0, unreachable = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Makes all nodes anew, which removes the walls of the previous round. Node pointers from
        // that round are invalid afterwards, so each round fetches its own.
        grid->CalculateObstacles();
        std::bernoulli_distribution wall(0.3);
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 12; ++c)
                if (wall(random)) grid->NodeAt(r, c)->MarkAsObstacle();
        std::uniform_int_distribution<int> cell(0, 143);
        const int from = cell(random);
        // The draw may have put a wall on the start cell; it must be free before the steps are
        // counted, because both searches begin there.
        grid->NodeAt(grid->GetRow(from), grid->GetColumn(from))->IsObstacle = false;
        const std::vector<int> steps = Steps(*grid, from);
        // Several searches on one grid, from the grid's own start node: what one search leaves
        // in the nodes must not lead the next astray.
        for (int k = 0; k < 4; ++k) {
            const int to = cell(random);
            AStarNode* goal = grid->NodeAt(grid->GetRow(to), grid->GetColumn(to));
            if (goal->IsObstacle) continue;
            AStarNode* start = grid->NodeAt(grid->GetRow(from), grid->GetColumn(from));
            const auto path = AStar::FindPath(start, goal);
            const int best = steps[static_cast<std::size_t>(to)];
            if (best < 0) {
                EXPECT_TRUE(path.empty());
                ++unreachable;
                continue;
            }
            // The path counts nodes and the steps count moves, so a goal three moves away needs
            // four nodes.
            ASSERT_EQ(static_cast<int>(path.size()), best + 1) << Cells(*grid, path);
            EXPECT_EQ(path.front(), start);
            EXPECT_EQ(path.back(), goal);
            for (std::size_t i = 1; i < path.size(); ++i) {
                EXPECT_FALSE(path[i]->IsObstacle);
                // Neighbouring centres are one cell size apart; a larger gap would mean a skipped
                // cell or a diagonal move.
                EXPECT_NEAR(Vector3::Distance(path[i - 1]->Position, path[i]->Position), 1.5f, 1e-4f);
            }
            ++found;
        }
    }
    // Guards against a run that passes without testing much: of at most 40 * 4 = 160 searches,
    // more than 40 must succeed and at least one must meet an unreachable goal.
    EXPECT_GT(found, 40);
    EXPECT_GT(unreachable, 0);
}

TEST_F(AStarTest, TheTestComponentSearchesBetweenTheMarkersEverySecondAndDrawsThePath) {
    // Row 1 is open only at column 3. From 0,0 to 3,0 the route takes three moves right, three up
    // and three back, so nine moves and ten nodes.
    GridManager* grid = MakeGrid(4, 4, 1.0f, {{1, 0}, {1, 1}, {1, 2}});
    Engine::GameObject* from = Engine::GameObject::Create("from");
    from->SetTag("Start");
    from->transform()->SetPosition({0.2f, 0, 0.3f});
    Engine::GameObject* to = Engine::GameObject::Create("to");
    to->SetTag("End");
    // x 0.9 is column 0 and z 3.9 is row 3: a marker may stand anywhere within its cell.
    to->transform()->SetPosition({0.9f, 0, 3.9f});
    auto* test = Engine::GameObject::Create("test")->AddComponent<TestAStar>();
    world.StepFrames(1);
    const auto& path = test->PathArray();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), test->StartNode()) << "a node of its own, at the centre of the start cell";
    EXPECT_EQ(path.front()->Position, (Vector3{0.5f, 0, 0.5f}));
    EXPECT_EQ(path.back(), grid->NodeAt(3, 0)) << "the grid's node of the goal cell";
    EXPECT_EQ(path.size(), 10u) << "round the wall: " << Cells(*grid, path);

    Engine::Gizmos::Clear();
    test->OnDrawGizmos();
    // One line joins each pair of consecutive nodes, so ten nodes give nine lines.
    ASSERT_EQ(Engine::Gizmos::Calls().size(), path.size() - 1);
    EXPECT_EQ(Engine::Gizmos::Calls()[0].color, (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(Engine::Gizmos::Calls()[0].to, path[1]->Position);

    // The markers move; the next search comes after a second.
    to->transform()->SetPosition({3.5f, 0, 0.5f});
    // Still within the second, so the old ten-node path has to remain; the next 0.2 seconds cross
    // the interval.
    world.Step(0.9);
    EXPECT_EQ(test->PathArray().size(), 10u);
    world.Step(0.2);
    // The goal is now in row 0, on the near side of the wall, and the path runs straight along
    // that row.
    EXPECT_EQ(Cells(*grid, test->PathArray()), "0,0 0,1 0,2 0,3");
    to->transform()->SetPosition({9.0f, 0, 0.5f});  // off the grid
    world.Step(1.0);
    EXPECT_TRUE(test->PathArray().empty());
}

TEST_F(AStarTest, TheGridDrawsItsLinesMarkerAndBlockedCells) {
    GridManager* grid = MakeGrid(2, 3, 2.0f, {{1, 1}});
    // The lines and the marker are drawn from the object's position, whereas the cubes use the
    // grid's own cell centres; the expected coordinates below differ for that reason.
    grid->transform()->SetPosition({10, 0, 20});
    Engine::Gizmos::Clear();
    grid->OnDrawGizmos();
    ASSERT_EQ(Engine::Gizmos::Calls().size(), 1u) << "only the marker by default";
    EXPECT_EQ(Engine::Gizmos::Calls()[0].shape, Engine::Gizmos::Shape::Sphere);
    EXPECT_EQ(Engine::Gizmos::Calls()[0].radius, 0.5f);

    grid->ShowGrid = grid->ShowObstacleBlocks = true;
    Engine::Gizmos::Clear();
    grid->OnDrawGizmos();
    const auto& calls = Engine::Gizmos::Calls();
    // Two rows need three lines, three columns need four, and then come the marker and one cube.
    ASSERT_EQ(calls.size(), 3u + 4u + 1u + 1u);
    const Engine::Color blue{0, 0, 1, 1};
    // Calls 0 to 2 run along x, 3 * 2 = 6 long; calls 3 to 6 run along z, 2 * 2 = 4 long.
    EXPECT_EQ(calls[0].from, (Vector3{10, 0, 20}));
    EXPECT_EQ(calls[0].to, (Vector3{16, 0, 20}));
    EXPECT_EQ(calls[2].from, (Vector3{10, 0, 24}));
    EXPECT_EQ(calls[3].to, (Vector3{10, 0, 24}));
    EXPECT_EQ(calls[6].from, (Vector3{16, 0, 20}));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(calls[static_cast<std::size_t>(i)].color, blue);
    EXPECT_EQ(calls[8].shape, Engine::Gizmos::Shape::Cube);
    // Cell 1,1 spans 2 to 4 on both axes, so its centre is at 3; for a cube the second vector is
    // its size.
    EXPECT_EQ(calls[8].from, (Vector3{3, 0, 3}));
    EXPECT_EQ(calls[8].to, (Vector3{2, 1, 2}));
}

}  // namespace
}  // namespace Norvane
