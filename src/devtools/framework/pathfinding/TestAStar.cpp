/*
 * Looks up the two markers once at start, then repeats the search on a timer and keeps the last
 * path for drawing. The path is a list of bare pointers, and the start and goal nodes handed to
 * the search are owned here.
 */
#include "devtools/framework/pathfinding/TestAStar.h"

#include "devtools/framework/pathfinding/AStar.h"
#include "devtools/framework/pathfinding/GridManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Gizmos.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Norvane {

void TestAStar::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<TestAStar>(kTypeName);
}

void TestAStar::Start() {
    mObjStartCube = Engine::GameObject::FindWithTag("Start");
    mObjEndCube = Engine::GameObject::FindWithTag("End");
    pathArray_.clear();
    FindPath();
}

void TestAStar::Update() {
    mElapsedTime += Engine::Time::deltaTime();
    if (mElapsedTime >= mIntervalTime) {
        // Starts again from zero, so a single frame of 2.5 s gives one search, not two.
        mElapsedTime = 0.0f;
        FindPath();
    }
}

void TestAStar::FindPath() {
    // Emptied before the early returns and before the old nodes are replaced, so a failed search
    // leaves no path to draw.
    pathArray_.clear();
    Engine::GameObject* from = mObjStartCube.Get();
    Engine::GameObject* to = mObjEndCube.Get();
    GridManager* grid = GridManager::Instance();
    if (!from || !to || !grid) return;
    const int startIndex = grid->GetGridIndex(from->transform()->position());
    const int goalIndex = grid->GetGridIndex(to->transform()->position());
    if (startIndex < 0 || goalIndex < 0) return;
    startNode_ = std::make_unique<AStarNode>(grid->GetGridCellCenter(startIndex));
    goalNode_ = std::make_unique<AStarNode>(grid->GetGridCellCenter(goalIndex));
    pathArray_ = AStar::FindPath(startNode_.get(), goalNode_.get());
}

void TestAStar::OnDrawGizmos() {
    if (pathArray_.size() < 2) return;
    const Engine::Color before = Engine::Gizmos::color();
    Engine::Gizmos::SetColor(Engine::Color{0, 1, 0, 1});
    for (std::size_t i = 0; i + 1 < pathArray_.size(); ++i)
        Engine::Gizmos::DrawLine(pathArray_[i]->Position, pathArray_[i + 1]->Position);
    // The gizmo colour is shared, so the previous one is put back.
    Engine::Gizmos::SetColor(before);
}

}  // namespace Norvane
