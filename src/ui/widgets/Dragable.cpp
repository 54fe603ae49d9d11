/*
 * Moves an item with the pointer and either hands it to a drop target or returns it home. The
 * listeners set in Awake drive it in the order begin, drag, end, and canDrag, decided at the
 * begin, gates the other two. InitData stores the home parent and sibling index, and each begin
 * stores the local position; PutBack restores all three. A release and an application pause both
 * finish a drag, and whichever comes first clears the flags so that the other does nothing.
 */
#include "ui/widgets/Dragable.h"

#include "engine/Properties.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "ui/widgets/Dropable.h"

namespace Norvane {

void Dropable::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("candrop", candrop); }

void Dragable::Awake() {
    // The listeners are keyed by this so that OnDestroy can remove exactly these.
    onBeginDrag.SetKeyedListener(this, [this](Engine::PointerEventData& d) { BeginDragItem(d); });
    onDrag.SetKeyedListener(this, [this](Engine::PointerEventData& d) { DragItem(d); });
    onEndDrag.SetKeyedListener(this, [this](Engine::PointerEventData& d) { EndDragItem(d); });
}

void Dragable::OnDestroy() {
    onBeginDrag.RemoveListeners(this);
    onDrag.RemoveListeners(this);
    onEndDrag.RemoveListeners(this);
    DragableEventListener::OnDestroy();
}

// Call it while the item sits in its home place: parent and sibling index are read here and not
// again at a drag.
void Dragable::InitData(Engine::Camera* camera, StartCallback start, FinishCallback finish, DragingCallback draging) {
    mainCamera = camera;
    startCallback = std::move(start);
    finishCallback = std::move(finish);
    ondraging = std::move(draging);
    originParent = transform()->parent();
    originSiblingIndex = static_cast<int>(transform()->GetSiblingIndex());
}

void Dragable::BeginDragItem(Engine::PointerEventData&) {
    Engine::Vector3 p = transform()->localPosition();
    // Saved before startCallback runs, so a callback that moves or reparents the item does not
    // change the place it returns to.
    originPos = {p.x, p.y};
    isDraging = true;
    // Without a start callback the drag is refused.
    canDrag = startCallback ? startCallback(this) : false;
}

void Dragable::DragItem(Engine::PointerEventData& data) {
    if (!mainCamera || !canDrag) return;
    Engine::Vector3 world = mainCamera->ScreenToWorldPoint({data.position.x, data.position.y, 0});
    // Keeps the item on the plane z = 0, whatever depth the conversion gives.
    world.z = 0;
    transform()->SetPosition(world);
    if (ondraging) ondraging(this);
}

void Dragable::EndDragItem(Engine::PointerEventData& data) {
    isDraging = false;
    if (!canDrag) return;
    canDrag = false;
    // finishCallback may destroy the item; this reference tells whether members can still be used
    // after the call.
    Engine::Ref<Dragable> self = this;
    for (const auto& hit : Engine::EventSystem::RaycastAll(data.position)) {
        Engine::GameObject* go = hit.gameObject.Get();
        if (!go) continue;
        Dropable* target = go->GetComponent<Dropable>();
        if (!target || !target->candrop) continue;
        bool accepted = finishCallback && finishCallback(true, this, target);
        if (!self) return;
        if (accepted) return;
        // A refusal ends the search: targets further back are not asked. The item goes home and
        // finishCallback is called again, with false and no target.
        break;
    }
    PutBack();
    if (self && finishCallback) finishCallback(false, this, nullptr);
}

void Dragable::OnApplicationPause(bool) {
    // The argument is not looked at; once the drag has ended, a further call stops here.
    if (!isDraging) return;
    isDraging = false;
    // The release that follows must not offer the item a second time.
    canDrag = false;
    PutBack();
    if (finishCallback) finishCallback(false, this, nullptr);
}

// The parent comes first because sibling index and local position are relative to it.
void Dragable::PutBack() {
    Engine::Transform* t = transform();
    t->SetParent(originParent.Get(), false);
    // A negative index would turn into a huge unsigned value, so it is skipped.
    if (originSiblingIndex >= 0) t->SetSiblingIndex(static_cast<std::size_t>(originSiblingIndex));
    t->SetLocalPosition({originPos.x, originPos.y, 0});
}

}  // namespace Norvane
