/*
 * Sets up a room scene's door and carries out requests on its camera, figure and drag area. Awake
 * runs Setup, which resolves the template paths, publishes the door as the current one and starts
 * the cover's fade; OnDestroy withdraws the door and ends the fade. The pan and zoom calls work
 * through the references Setup filled and do nothing when the drag area is missing. The angle
 * helpers are static and use no door state.
 */
#include "rooms/PlayerDoor.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "navigation/BackgroundDragUI.h"
#include "rooms/RoomInteractionItem.h"

#include <algorithm>

namespace Norvane {
namespace {

// The single slot behind Instance(); the latest door to run Setup takes it over.
Engine::Ref<PlayerDoor>& Current() {
    static Engine::Ref<PlayerDoor> door;
    return door;
}

}  // namespace

PlayerDoor* PlayerDoor::Instance() { return Current().Get(); }

void PlayerDoor::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("ChrId", ChrId);
    v.Field("dragUI", dragPath_);
    v.Field("itemGroup", itemPaths_);
    v.Field("Character", characterPath_);
    v.Field("cameraObj", cameraPath_);
    v.Field("blackFadeOut", fadePath_);
    v.Field("cameraLayer", layerPath_);
    v.Field("cameraVolume", volumePath_);
}

Engine::GameObject* PlayerDoor::Resolve(const std::string& path) const {
    if (path.empty()) return nullptr;
    if (Engine::Transform* t = transform()->Find(path)) return t->gameObject();
    if (Engine::Transform* t = transform()->root()->Find(path)) return t->gameObject();
    return nullptr;
}

void PlayerDoor::Setup() {
    // The pointer argument is only there to carry the type: T is deduced from it, so the callers
    // pass a typed null.
    auto component = [this]<class T>(const std::string& path, T*) -> T* {
        Engine::GameObject* go = Resolve(path);
        return go ? go->GetComponent<T>() : nullptr;
    };
    if (!dragUI) dragUI = component(dragPath_, static_cast<BackgroundDragUI*>(nullptr));
    if (!Character) Character = Resolve(characterPath_);
    if (!cameraObj) cameraObj = component(cameraPath_, static_cast<Engine::Camera*>(nullptr));
    if (!blackFadeOut) blackFadeOut = component(fadePath_, static_cast<Engine::Image*>(nullptr));
    if (!cameraLayer) cameraLayer = component(layerPath_, static_cast<Engine::PostProcessLayer*>(nullptr));
    if (!cameraVolume) cameraVolume = component(volumePath_, static_cast<Engine::PostProcessVolume*>(nullptr));
    // A button that is not found still takes a slot as an empty reference, so indexes keep
    // matching the template: if the second of three paths fails, index 2 still means the third
    // button.
    if (itemGroup.empty())
        for (const std::string& path : itemPaths_)
            itemGroup.emplace_back(component(path, static_cast<Engine::Button*>(nullptr)));

    Current() = this;
    // This also switches the camera effect on, so it has to come after the camera, layer and
    // volume lookups.
    SetCharacterActive(false);
    if (BackgroundDragUI* drag = dragUI.Get()) drag->SetMainCamera(cameraObj.Get());
    if (Engine::Image* cover = blackFadeOut.Get()) {
        Engine::Log::Debug("fade time is {0}", 2);
        Engine::Ref<Engine::Image> held(cover);
        Engine::UiTweens::Fade(cover, 0, kFadeSeconds)
            .SetEase(Engine::Ease::InExpo)
            .SetId(kFadeTweenId)
            .SetTarget(cover)
            .OnComplete([held] {
                // At zero alpha the cover would still catch taps meant for the room, so it stops
                // being a raycast target once the fade ends. The Ref is checked because the image
                // may be gone by then.
                if (Engine::Image* c = held.Get()) c->SetRaycastTarget(false);
            });
    }
}

void PlayerDoor::OnDestroy() {
    if (Current().Get() == this) Current() = nullptr;
    Engine::Tweens::Kill(kFadeTweenId);
}

void PlayerDoor::SetCameraEffect(bool on) {
    // Records the request even when there is no layer or volume to switch.
    cameraEffect_ = on;
    if (Engine::Camera* camera = cameraObj.Get()) {
        if (!cameraLayer) cameraLayer = camera->gameObject()->GetComponent<Engine::PostProcessLayer>();
        if (!cameraVolume) cameraVolume = camera->gameObject()->GetComponent<Engine::PostProcessVolume>();
    }
    if (auto* layer = cameraLayer.Get()) layer->SetEnabled(on);
    if (auto* volume = cameraVolume.Get()) volume->SetEnabled(on);
}

void PlayerDoor::SetCharacterActive(bool active) {
    if (Engine::GameObject* figure = Character.Get()) figure->SetActive(active);
    SetCameraEffect(true);
}

void PlayerDoor::LocatedPosition(int itemIdx, std::function<void()> callback) {
    if (itemIdx < 0 || itemIdx >= static_cast<int>(itemGroup.size())) return;
    Engine::Button* target = itemGroup[static_cast<std::size_t>(itemIdx)].Get();
    BackgroundDragUI* drag = dragUI.Get();
    if (!target || !drag) return;
    drag->LocatedPosition(target->transform(), std::move(callback));
}

void PlayerDoor::ZoomToTargetArea(int itemIdx, std::function<void()> callback) {
    if (itemIdx < 0 || itemIdx >= static_cast<int>(itemGroup.size())) return;
    Engine::Button* target = itemGroup[static_cast<std::size_t>(itemIdx)].Get();
    if (target) ZoomToTargetArea(target->gameObject(), std::move(callback));
}

void PlayerDoor::ZoomToTargetArea(Engine::GameObject* item, std::function<void()> callback) {
    BackgroundDragUI* drag = dragUI.Get();
    if (!item || !drag) return;
    drag->ZoomToTargetArea(item->transform(), std::move(callback));
}

// Without a drag area the callback is dropped, so a caller must not rely on it to continue.
void PlayerDoor::RecoveryCameraArea(std::function<void()> callback) {
    if (BackgroundDragUI* drag = dragUI.Get()) drag->RecoveryCameraArea(std::move(callback));
}

void PlayerDoor::ClearRoomPop() {
    Engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    for (Engine::GameObject* root : scene->GetRootGameObjects())
        for (RoomInteractionItem* item : root->GetComponentsInChildren<RoomInteractionItem>(true)) item->ShowPop(false);
}

void PlayerDoor::InitAvatarSystem(int /*chrId*/, const std::vector<int>& /*fashions*/) {}

// Moves the value by one turn when it lies more than 180 beyond a limit, then clamps. For -30 to
// 30, 350 exceeds 210 and becomes -10, which is kept, while 100 stays as it is and clamps to 30.
// min must not exceed max.
float PlayerDoor::AngelClamp(float value, float min, float max) {
    if (value > max + 180) value -= 360;
    if (value < min - 180) value += 360;
    return std::clamp(value, min, max);
}

// Looks for the same angle inside the range, first as given, then one turn up, then one turn down.
// For 350 to 370, 5 becomes 365; for -30 to 30, 350 becomes -10. For 0 to 90, 200 fits in none of
// these forms and is clamped to 90.
float PlayerDoor::Convert2Range(float value, float min, float max) {
    if (IsInRange(value, min, max)) return value;
    if (IsInRange(value + 360, min, max)) return value + 360;
    if (IsInRange(value - 360, min, max)) return value - 360;
    return AngelClamp(value, min, max);
}

}  // namespace Norvane
