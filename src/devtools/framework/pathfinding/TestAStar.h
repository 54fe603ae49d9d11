#pragma once
// A developer's check of the path search: every second it searches a path between the objects
// tagged "Start" and "End" (found when it starts) over GridManager's grid, from the centre of
// the start marker's cell to the centre of the end marker's cell, and draws the path in the
// editor. A marker outside the grid gives no path. Built in developer builds only.
#include "devtools/framework/pathfinding/AStarNode.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Norvane {

class TestAStar : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "TestAStar";
    static void RegisterType();

    // One search now.
    void FindPath();
    // The editor's drawing: a green line from each node of the path to the next.
    void OnDrawGizmos();

    const std::vector<AStarNode*>& PathArray() const { return pathArray_; }
    const AStarNode* StartNode() const { return startNode_.get(); }
    const AStarNode* GoalNode() const { return goalNode_.get(); }
    float mIntervalTime = 1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> mObjStartCube, mObjEndCube;
    std::unique_ptr<AStarNode> startNode_, goalNode_;
    std::vector<AStarNode*> pathArray_;
    float mElapsedTime = 0.0f;
};

}  // namespace Norvane
