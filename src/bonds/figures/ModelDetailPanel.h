#pragma once
// The figure viewer: one owned figure large in the screen's own 3D set (model_content), rendered
// behind the screen. A drag turns and raises the figure, a pinch zooms (field of view 35..60), the
// two arrows turn it 7 degrees a frame while held; the pose buttons switch between still and
// animated (animated only once the figure's action is unlocked: tens digit of its state). After
// the viewer has been the top screen for constant 3001 seconds one of the figure's dialogues
// plays, picked at random. The card button shows the figure's story card, the camera button the
// figure camera (after the camera permission). The 3D set's ModelCameraController adds its own
// turn, zoom and pan with a spring-back. LoadSceneAsync loads the scene "Photo_ios"; no control
// of the viewer starts it.
//
// Parts: model_texture (RawImage), share, show_static, show_dynamic (Buttons; a child "choose"
// marks the pose), left, right (held arrows), name, rare, detail (Texts), icon, photo (Buttons),
// model_content (the 3D set: rotate/model_parent, camera, its ModelCameraController), touch (FingerController).
#include "bonds/figures/ModelDetailPanelData.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>

namespace Engine {
class Animator;
class Scene;
enum class LoadSceneMode;
class Button;
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
class Text;
class Transform;
}  // namespace Engine

namespace Norvane {

class FingerController;
class ModelCameraController;

class ModelDetailPanel : public UIPanel {
public:
    static constexpr const char* NAME = "ModelDetailPanel";
    static constexpr int kConstDialogueDelay = 3001;
    static constexpr int kDocPercent = 189;
    static constexpr int kDocActionLocked = 191;
    static constexpr int kDocNoCameraPermission = 1701;
    static constexpr int kMusic = 1001;
    static constexpr float kArrowStep = 7.0f;
    static constexpr float kTemplateScale = 10.0f / 1334.0f;
    static constexpr const char* kPhotoScene = "Photo_ios";

    // rare / 100 without trailing zeros: 1250 -> "12.5", 300 -> "3".
    static std::string FormatRare(int rare);

    void OnbackClick();
    void OnshareClick() {}
    void Onshow_staticClick();
    void Onshow_dynamicClick();
    void OniconClick();
    void OnphotoClick();
    void OnDragStart(FingerController* touch);
    void OnDrag(FingerController* touch);
    void OnDrag2FingerStart(FingerController* touch);
    void OnDrag2Finger(FingerController* touch);
    // Loads the scene "Photo_ios" (single, activated); without open data it logs and ends.
    Engine::Routine LoadSceneAsync();
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);

    bool rotateLeft = false;
    bool rotateRight = false;
    float timer = 0;
    bool hasShown = false;
    const ModelDetailPanelData& openData() const { return *mData; }
    Engine::Transform* rotateTransform() const;
    Engine::Camera* camera() const;
    Engine::Animator* animator() const;
    Engine::GameObject* figure() const;
    ModelCameraController* cameraController() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;
    void Update() override;

private:
    void SetChosen(Engine::Button* button, bool on);
    void HoldArrow(bool& flag, bool down);

    std::shared_ptr<ModelDetailPanelData> mData;
    std::shared_ptr<Engine::RenderTexture> texture_;
    Engine::Ref<Engine::RawImage> model_texture_;
    Engine::Ref<Engine::Button> share_, show_static_, show_dynamic_, icon_, photo_;
    Engine::Ref<Engine::GameObject> left_, right_, model_content_, figure_;
    Engine::Ref<Engine::Text> name_, rare_, detail_;
    Engine::Ref<FingerController> touch_;
    Engine::Ref<Engine::Transform> rotate_, model_parent_;
    Engine::Ref<Engine::Camera> camera_;
    Engine::Ref<Engine::Animator> animator_;
    Engine::Ref<ModelCameraController> cameraController_;
    int sceneLoadedListener_ = 0;
    Engine::Vector3 startRotation{}, startPosition{};
    float startField = 60;
};

}  // namespace Norvane
