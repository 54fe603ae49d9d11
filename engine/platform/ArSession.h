#pragma once
// The augmented-reality session: the device camera's picture with tracked planes in the same
// space as the game's objects. This platform has no tracking: the session reports the state
// Unsupported when it is enabled, finds no plane, and placing an object at a screen point
// answers "no plane". The plane notifications and the placement API are there all the same, so
// the camera screens run unchanged: a test can report planes (ReportPlaneAdded), and rays then
// meet those planes.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Camera;
class GameObject;

enum class ArSessionState { None, Unsupported, CheckingAvailability, NeedsInstall, Installing, Ready, SessionInitializing, SessionTracking };
const char* ArSessionStateName(ArSessionState state);

struct ArRaycastHit {
    Vector3 position;
    float distance = 0;     // along the ray
    Ref<GameObject> plane;  // the plane's object
};

struct ArPlacement {
    bool placed = false;
    std::string reason;  // why not: "no plane", "no object", "no camera"
};

class ArSession : public Component {
public:
    static constexpr std::string_view kNoPlane = "no plane";

    // What the device offers: Unsupported here.
    static ArSessionState Availability() { return ArSessionState::Unsupported; }
    static bool PlaneDetectionSupported() { return false; }

    ArSessionState state() const { return state_; }
    // Called when the state changes.
    void SetOnStateChanged(std::function<void(ArSessionState)> handler) { onStateChanged_ = std::move(handler); }

    // Size in pixels of the camera picture.
    Vector2 cameraSize() const { return cameraSize_; }
    void SetCameraSize(Vector2 size) { cameraSize_ = size; }
    // The camera that shows the session (the session origin's camera); null: none set.
    Camera* camera() const;
    void SetCamera(Camera* camera);
    // Resource path of the template made for each detected plane.
    const std::string& planeTemplate() const { return planeTemplate_; }
    void SetPlaneTemplate(std::string path) { planeTemplate_ = std::move(path); }

    // Starts detection again: the planes are forgotten (their objects are left to their owner).
    void Reset();
    int resetCount() const { return resetCount_; }

    // Planes, in the order they were reported; gone objects are skipped.
    std::vector<GameObject*> planes() const;
    void SetOnPlaneAdded(std::function<void(GameObject*)> handler) { onPlaneAdded_ = std::move(handler); }
    void SetOnPlaneRemoved(std::function<void(GameObject*)> handler) { onPlaneRemoved_ = std::move(handler); }
    // A plane was detected / lost. A plane lies in its object's x-z plane (normal: the object's
    // up). Reporting a known plane again, or null, does nothing.
    void ReportPlaneAdded(GameObject* plane);
    void ReportPlaneRemoved(GameObject* plane);

    // Every plane met by the ray from the camera through the screen point, nearest first;
    // false when none is.
    bool Raycast(Vector2 screenPoint, std::vector<ArRaycastHit>& hits) const;
    // Puts the object at the nearest plane point under the screen point.
    ArPlacement PlaceAt(Vector2 screenPoint, GameObject* object) const;

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    void OnEnable() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void SetState(ArSessionState state);

    ArSessionState state_ = ArSessionState::None;
    Vector2 cameraSize_;
    Ref<Camera> camera_;
    std::string planeTemplate_;
    int resetCount_ = 0;
    std::vector<Ref<GameObject>> planes_;
    std::function<void(ArSessionState)> onStateChanged_;
    std::function<void(GameObject*)> onPlaneAdded_;
    std::function<void(GameObject*)> onPlaneRemoved_;
};

}  // namespace Engine
