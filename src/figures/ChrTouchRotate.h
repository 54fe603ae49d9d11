#pragma once
// Turns a character model by dragging over a touch area: while pressed, every pixel of
// horizontal movement turns `target` by one degree about its own vertical axis, against the
// drag (a drag to the right turns it by a negative angle). Template value: "target" (path of
// the transform to turn, from this object's scene root).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <string>

namespace Engine {
class BaseEventData;
class Transform;
}  // namespace Engine

namespace Norvane {

class ChrTouchRotate : public Engine::Component,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IDragHandler {
public:
    static constexpr const char* kTypeName = "ChrTouchRotate";
    static void RegisterType();

    Engine::Ref<Engine::Transform> target;
    bool IsDraging = false;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    // The same, for event triggers bound in content (other event data is ignored).
    void StartDragModel(Engine::BaseEventData& data);
    void EndDragModel(Engine::BaseEventData& data);
    void DragModel(Engine::BaseEventData& data);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string targetPath_;
};

}  // namespace Norvane
