#pragma once
// The figure viewer's own camera handling, on the viewer's 3D set: one finger turns the figure's
// parent, two fingers zoom (field of view minScale..maxScale, from the pinch start) and pan the
// camera (within minPos..maxPos around staticPos). Once fewer than two fingers are down, a zoom
// in past limitScale and any pan spring back over backTime seconds; touches are not read while
// a spring-back runs. Nothing happens unless the viewer is the top screen.
//
// Template values: the nodes as paths under the component's object ("rotate_transform",
// "model_parent", "camera_transform"; the camera is the one on camera_transform), rotateFactor
// (degrees per pixel), limitScale, minScale, maxScale, staticPos, minPos, maxPos, backTime;
// moveFactor, staticScale and rotateOffset are kept with the configuration but not used.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Norvane {

class ModelDetailPanel;

class ModelCameraController : public Engine::Component {
public:
    static constexpr const char* TypeName = "ModelCameraController";
    // Screen pixels of midpoint movement per unit of pan, across and up.
    static constexpr float kPanPixelsX = 350;
    static constexpr float kPanPixelsY = 667;

    float rotateFactor = 0.2f;
    float limitScale = 60;
    float minScale = 30;
    float maxScale = 60;
    Engine::Vector3 staticPos{};
    Engine::Vector3 minPos{};
    Engine::Vector3 maxPos{};
    float backTime = 0.3f;
    float moveFactor = 0;
    float staticScale = 0;
    float rotateOffset = 0;

    bool isSingleFinger = false;
    Engine::Vector2 startTouchPosition{};
    Engine::Vector3 startModelRotation{};
    Engine::Vector2 multiTouchPosition_1{}, multiTouchPosition_2{};
    float startScale = 0;
    float backScaleSpeed = 0;
    Engine::Vector3 backPosSpeed{};

    Engine::Transform* rotateTransform() const;
    Engine::Transform* modelParent() const;
    Engine::Transform* cameraTransform() const;
    Engine::Camera* camera() const;
    bool springingBack() const;

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Resolve();
    void ReadTouches();
    void SpringBack(float dt);

    std::string rotatePath_ = "rotate", modelParentPath_ = "rotate/model_parent", cameraPath_ = "camera";
    Engine::Ref<Engine::Transform> rotate_, modelParent_, cameraTransform_;
    Engine::Ref<Engine::Camera> camera_;
    Engine::Ref<ModelDetailPanel> panel_;
    bool panelLooked_ = false;
};

}  // namespace Norvane
