#pragma once
// The controller every room scene carries: the room screens' handle on the scene. It publishes
// itself as the current door (Instance), owns the room camera and its post-processing, shows or
// hides the character figure, and turns the screens' pans and zooms into calls of the scene's
// drag area. On entry it fades away a black cover over 2 s.
//
// Template values (paths from the door's object, else from the scene root): "ChrId", "dragUI",
// "itemGroup" (the object buttons, indexed from 0), "Character" (the figure; its child "spot" is
// what the greeting zooms onto), "cameraObj", "blackFadeOut" (optional), "cameraLayer",
// "cameraVolume" (taken from cameraObj when unset).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Camera;
class GameObject;
class Image;
class PostProcessLayer;
class PostProcessVolume;
}  // namespace Engine

namespace Norvane {

class BackgroundDragUI;

class PlayerDoor : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.PlayerDoor";
    static constexpr const char* kFadeTweenId = "Room_BlackFadeOut";
    static constexpr float kFadeSeconds = 2.0f;

    // The door of the room scene now loaded, or null.
    static PlayerDoor* Instance();

    int ChrId = 0;
    Engine::Ref<Engine::PostProcessLayer> cameraLayer;
    Engine::Ref<Engine::PostProcessVolume> cameraVolume;
    Engine::Ref<BackgroundDragUI> dragUI;
    std::vector<Engine::Ref<Engine::Button>> itemGroup;
    Engine::Ref<Engine::GameObject> Character;
    Engine::Ref<Engine::Camera> cameraObj;
    Engine::Ref<Engine::Image> blackFadeOut;

    bool CameraEffect() const { return cameraEffect_; }
    void SetCameraEffect(bool on);

    void SetCharacterActive(bool active);
    // With 0 <= index < the number of object buttons: centres that button and calls back when
    // the pan ends; otherwise nothing happens and the callback is never called.
    void LocatedPosition(int itemIdx, std::function<void()> callback);
    void ZoomToTargetArea(int itemIdx, std::function<void()> callback);
    // Nothing happens (no callback) without an item.
    void ZoomToTargetArea(Engine::GameObject* item, std::function<void()> callback);
    void RecoveryCameraArea(std::function<void()> callback);
    // Hides the bubble of every interactive object of the scene.
    void ClearRoomPop();

    // Hooks of the scene kinds; they do nothing here.
    void InitAvatarSystem(int chrId, const std::vector<int>& fashions);
    void InitGraphicsSetting() {}
    void RandomCamera() {}

    // Angles in degrees.
    static bool IsInRange(float value, float min, float max) { return min <= value && value <= max; }
    static float Convert2Range(float value, float min, float max);
    static float AngelClamp(float value, float min, float max);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override { Setup(); }
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }
    // The set-up when the scene object is created (each per-room kind runs this first).
    virtual void Setup();

private:
    Engine::GameObject* Resolve(const std::string& path) const;

    bool cameraEffect_ = false;
    std::string dragPath_, characterPath_, cameraPath_, fadePath_, layerPath_, volumePath_;
    std::vector<std::string> itemPaths_;
};

}  // namespace Norvane
