#pragma once
// Base of the guide's spotlight masks: a full-screen picture that darkens everything but a hole
// over Target and swallows every touch on it, the hole included. The hole is computed in the
// local units of mCanvas and written to the mask's material; with ShowAnim the hole closes in
// from beyond the canvas, otherwise it shows at the target's size at once.
//
//   mask->Target = target;  mask->ShowAnim = false;  mask->Play();   // the hole at once
//
// Made with the UI manager's canvas (error "There is not a Canvas!" without one). Once a frame
// it advances the closing; in developer builds the key A plays the mask again.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class Material;
class RectTransform;
class UiCamera;
}  // namespace Engine

namespace Norvane {

class GuideCtrl : public Engine::Image {
public:
    Engine::Ref<Engine::RectTransform> Target;
    bool ShowAnim = false;
    float ShrinkTime = 0.5f;
    Engine::Ref<Engine::Canvas> mCanvas;
    std::shared_ptr<Engine::Material> mMaterial;
    std::string mShaderName;

    // Every touch on the mask is taken, inside the hole too.
    bool IsRaycastLocationValid(Engine::Vector2 screen, const Engine::UiCamera* camera) const override;
    virtual void SetMatShader();
    virtual void InitData() {}
    virtual void PlayShrinkAnim() {}
    virtual void Play();

    // The world point's x and y taken as a screen point, in the local units of the canvas's
    // rectangle (through the camera on the canvas's object; none: a canvas over the screen).
    static Engine::Vector2 World2CanvasPos(Engine::Canvas* canvas, Engine::Vector3 world);
    // The midpoints of the target's top, right, bottom and left edges, in canvas units.
    std::vector<Engine::Vector2> GetRoundPos() const;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;
    bool WantsFrameUpdates() const override { return true; }

    std::array<Engine::Vector3, 4> _corners{};
};

}  // namespace Norvane
