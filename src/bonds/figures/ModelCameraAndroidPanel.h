#pragma once
// The figure camera: the chosen figure in the augmented-reality camera picture. The session's
// set (ar_camera, the tracked surface ar_panel, model_content) renders into a full-screen
// picture; while no figure stands, the surface's marker follows the point under the screen
// centre and a one-finger touch on the surface places the figure there (scale 0.1, turned to
// face the viewer, moving only once its action is unlocked). A placed figure turns with a
// one-finger drag (a degree a pixel), slides along the surface when the drag starts on it, and
// scales with two fingers. Reset removes it; the photo hides the bars, reads the screen (on a
// tablet the centred 750 x 1334 strip) and hands the picture to the figure photo confirmation.
//
// Parts: ar_bg (RawImage), top (back, description), bottom (reset, take_photo), click_screen,
// description_panel (description_cover), ar_set (aRSession with the session, ar_camera, ar_panel
// with its collider and display, model_content; taken out of the canvas into world units while
// the screen is open).
#include "bonds/figures/ModelCameraAndroidPanelData.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"

#include <memory>

namespace Engine {
class ArSession;
class Button;
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
class Template;
}  // namespace Engine

namespace Norvane {

class ModelCameraPlaneTemple;

class ModelCameraAndroidPanel : public UIPanel {
public:
    static constexpr const char* NAME = "ModelCameraAndroidPanel";
    static constexpr float kPlacedScale = 0.1f;

    void OnbackClick();
    void OnresetClick();
    void OndescriptionClick();
    void Ontake_photoClick();
    void Ondescription_coverClick();

    Engine::GameObject* spawnObj() const { return spawnObj_.Get(); }
    Engine::Camera* arCamera() const;
    ModelCameraPlaneTemple* arPanel() const;
    const ModelCameraAndroidPanelData& openData() const { return *mData; }

    Engine::Vector2 center;
    bool touchInModel = false;
    bool singleTouching = false;
    Engine::Vector2 singleTouchPosition;
    Engine::Vector3 singleTouchRotation;
    Engine::Vector2 multiTouchPosition_1, multiTouchPosition_2;
    float modelScale = 1;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    void Update() override;

private:
    Engine::Routine GetTexture2d();
    void FollowSurface();
    void Place();
    void SingleTouch();
    void MultiTouch();
    void ShowBars(bool shown);

    std::shared_ptr<ModelCameraAndroidPanelData> mData;
    std::shared_ptr<Engine::RenderTexture> texture_;
    std::shared_ptr<const Engine::Template> figureTemplate_;
    Engine::Ref<Engine::GameObject> spawnObj_;
    Engine::Ref<Engine::RawImage> ar_bg_;
    Engine::Ref<Engine::GameObject> ar_set_, top_, bottom_, click_screen_, description_panel_, model_content_;
    Engine::Ref<Engine::Button> description_, reset_, back_, take_photo_, description_cover_;
    Engine::Ref<Engine::Camera> ar_camera_;
    Engine::Ref<Engine::ArSession> aRSession_;
    Engine::Ref<ModelCameraPlaneTemple> ar_panel_;
};

}  // namespace Norvane
