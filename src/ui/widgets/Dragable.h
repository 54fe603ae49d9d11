#pragma once
// An item the player drags and drops on a Dropable. At the start of a drag startCallback says
// whether it may move; while it may, it follows the pointer (through mainCamera). At the release
// the targets under the pointer are offered the item nearest first: a target with candrop off is
// skipped, the first one that accepts drops asks finishCallback(true, item, target), and its
// answer decides. Without an accepted drop the item goes back to its parent, sibling index and
// local position and finishCallback(false, item, null) is told. Pausing the application in the
// middle of a drag ends it the same way.
#include "ui/widgets/DragableEventListener.h"

#include <functional>

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Norvane {

class Dropable;

class Dragable : public DragableEventListener {
public:
    using StartCallback = std::function<bool(Dragable*)>;
    using FinishCallback = std::function<bool(bool dropped, Dragable* item, Dropable* target)>;
    using DragingCallback = std::function<void(Dragable*)>;

    StartCallback startCallback;
    FinishCallback finishCallback;
    DragingCallback ondraging;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Vector2 originPos;
    Engine::Ref<Engine::Transform> originParent;
    int originSiblingIndex = 0;
    bool canDrag = false;
    bool isDraging = false;

    void InitData(Engine::Camera* camera, StartCallback start, FinishCallback finish, DragingCallback draging);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void BeginDragItem(Engine::PointerEventData& data);
    void DragItem(Engine::PointerEventData& data);
    void EndDragItem(Engine::PointerEventData& data);
    void PutBack();
};

}  // namespace Norvane
