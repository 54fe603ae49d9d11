#pragma once
// What the two figure cameras share: the chosen figure in the augmented-reality camera picture.
// The screen's set (`ar_set`, with its camera `ar_camera`) is taken out of the scaled canvas into
// world units while the screen is open and renders into a full-screen picture (`ar_bg`). While no
// figure stands, the marker of every surface under the screen centre follows that point and a
// one-finger touch on a surface (an object carrying ModelCameraPlaneTemple) places the figure
// there: scale 0.1, turned by 180 degrees from the surface to face the viewer, moving only once
// its action is unlocked, its collider object marked ModelCameraModelController. A placed figure
// turns with a one-finger drag (a degree a pixel), slides along the surfaces when the drag starts
// on it, and scales with two fingers. The description layer opens and closes; the photo hides the
// bars, reads the screen (on a tablet the centred 750 x 1334 strip) and hands the picture to the
// figure photo confirmation.
//
// The cameras differ in where the figure goes, which surfaces it slides over, what a placement
// hides, and what back and reset do: those are the hooks below.
//
// Common parts: ar_bg (RawImage), top (back, description), bottom (reset, take_photo),
// click_screen, description_panel (description_cover), ar_set (ar_camera).
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Button;
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
class Template;
}  // namespace Engine

namespace Norvane {

struct GarageKit;

class ModelCameraPanelBase : public UIPanel {
public:
    static constexpr float kPlacedScale = 0.1f;

    virtual void OnbackClick() = 0;
    virtual void OnresetClick() = 0;
    void OndescriptionClick();
    void Ontake_photoClick();
    void Ondescription_coverClick();

    Engine::GameObject* spawnObj() const { return spawnObj_.Get(); }
    Engine::Camera* arCamera() const;

    // Logs the text prefixed "[ <log name>:]".
    void ShowLog(std::string_view text) const;

    Engine::Vector2 center;
    bool touchInModel = false;
    bool singleTouching = false;
    Engine::Vector2 singleTouchPosition;
    Engine::Vector3 singleTouchRotation;
    Engine::Vector2 multiTouchPosition_1, multiTouchPosition_2;
    float modelScale = 1;

protected:
    explicit ModelCameraPanelBase(std::string logName) : logName_(std::move(logName)) {}

    // The common part of building the screen: binds the common parts, takes the set out of the
    // canvas, makes the camera picture, loads the figure's template ("Prefabs/Model/" + the
    // picName of its TexIcon row `model`), computes `center` and hides the description layer.
    void BuildCamera(int state, const GarageKit* kit);
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    void Update() override;

    // Where a placed figure goes.
    virtual Engine::GameObject* FigureParent() const = 0;
    // After a placement: hide the markers.
    virtual void OnFigurePlaced() = 0;
    // Whether a drag on the figure may move it onto this object's surface.
    virtual bool IsDragSurface(const Engine::GameObject* object) const = 0;

    // Destroys the placed figure at once and forgets it (none: nothing happens).
    void DestroyFigure();
    static void SetShown(Engine::GameObject* object, bool shown);
    static void SetShown(Engine::Component* component, bool shown);

    Engine::Ref<Engine::GameObject> ar_set_, click_screen_;
    Engine::Ref<Engine::Button> reset_;
    Engine::Ref<Engine::Camera> ar_camera_;

private:
    Engine::Routine GetTexture2d();
    void FollowSurface();
    void Place();
    void SingleTouch();
    void MultiTouch();
    void ShowBars(bool shown);

    std::string logName_;
    int state_ = 0;
    std::shared_ptr<Engine::RenderTexture> texture_;
    std::shared_ptr<const Engine::Template> figureTemplate_;
    Engine::Ref<Engine::GameObject> spawnObj_;
    Engine::Ref<Engine::RawImage> ar_bg_;
    Engine::Ref<Engine::GameObject> top_, bottom_, description_panel_;
    Engine::Ref<Engine::Button> description_, back_, take_photo_, description_cover_;
};

}  // namespace Norvane
