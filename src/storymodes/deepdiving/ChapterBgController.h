#pragma once
// The 3D background of the deep diving chapter page: a column of spheres (one per chapter), a
// model, and a camera on a pivot that scrolling lowers through the column and turns around the
// vertical axis. The camera draws into the page's render texture. One chapter's scroll of the
// page's content lowers the pivot by one sphere step, so each chapter's sphere comes to the
// middle of the screen as its item does.
//
//   bg->Init(texture, chapterScroll);                         // page units per chapter
//   bg->OnVerticalValueChange(content->anchoredPosition().y); // every scroll (0: the top)
//
// Parts: cameraPivot (cameraTransform) with its camera "cameraPivot/camera", model, temple_1 and
// temple_2 (the sphere templates, one step apart), balls (the template's spheres, in chapter order).
// Template property: rotateFactor (degrees of turn per unit of pivot height, default 1).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class RenderTexture;
class Template;
class Transform;
}  // namespace Engine

namespace Norvane {

class ChapterBgBallController;

class ChapterBgController : public Engine::Component {
public:
    static constexpr const char* kTypeName = "ChapterBgController";
    // The sphere bodies by rarity 1 .. 3.
    static constexpr const char* kSphereR = "Prefabs/Depth/Sphere_R";
    static constexpr const char* kSphereSR = "Prefabs/Depth/Sphere_SR";
    static constexpr const char* kSphereSSR = "Prefabs/Depth/Sphere_SSR";
    // The random spread of a made sphere towards the column's axis; small enough that a sphere
    // (and the chapter item following it) stays on the portrait screen.
    static constexpr float kSpread = 1.f;

    Engine::Ref<Engine::Transform> cameraTransform;
    Engine::Ref<Engine::Transform> modelTransform;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<ChapterBgBallController> temple_1, temple_2;
    std::vector<Engine::Ref<ChapterBgBallController>> balls;
    float rotateFactor = 1.f;
    float scale = 1.f;  // model units per unit of the page's scroll
    // The camera's rest point (local position and rotation).
    Engine::Vector3 orgPosition;
    Engine::Quaternion orgRotation;

    void Bind();
    void Init(std::shared_ptr<Engine::RenderTexture> texture, float chapterScroll);
    void OnVerticalValueChange(float y);
    float UIPosition2ModelPosition(float v) const { return -scale * v; }
    float ModelPosition2UIPosition(float v) const { return scale != 0.f ? v / -scale : 0.f; }
    float CameraPostionY2RotationY(float v) const { return rotateFactor * v; }
    // Appends a sphere of a people chapter (rarity 1 .. 3), alternately left and right, one step
    // lower than the last.
    ChapterBgBallController* AddSphere(int rare);
    ChapterBgBallController* ball(int i) const;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
    std::shared_ptr<const Engine::Template> bodies_[3];
};

}  // namespace Norvane
