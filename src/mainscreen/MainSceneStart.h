#pragma once
// The stage controller of the 3D static scene behind the main screen: it takes over the scene
// "Indoor_01" when that scene has been loaded additively (makes it the active scene, finds its
// camera and timeline controller, plays its entry timeline), plays the scene's camera timelines
// with the UI overlay canvas switched around them, and drives a loading bar of its own.
//
// Nothing subscribes OnSceneLoad and OnSceneUnload to scene loading: the scene content wires
// them (scene events, timeline or animation signals) when it wants them; the main screen works
// without this component.
//
// Template values (paths below this object): "LoadingCanvas", "loadingSlider", "loadingText",
// "overlayCanvas", "rtImage", "thisSceneCamera". Timelines are named "0" (first entry) and "1"
// (return); the timeline controller belongs to the story layer (the port MainSceneTimelines).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
class Camera;
class Canvas;
class GameObject;
class RawImage;
class Scene;
class Slider;
class Text;
}  // namespace Engine

namespace Norvane {

class MainSceneStart : public Engine::Component {
public:
    static constexpr const char* kTypeName = "MainSceneStart";
    static constexpr const char* kStaticScene = "Indoor_01";
    static constexpr const char* kFirstEnterTimeline = "0";
    static constexpr const char* kReturnTimeline = "1";
    static void RegisterType();

    // True when the program starts; nothing clears it.
    static inline bool isFirstEnter = true;

    Engine::Ref<Engine::Camera> staticSceneCamera;
    Engine::Ref<Engine::Animator> staticSceneCameraAnimator;
    Engine::Ref<Engine::Camera> thisSceneCamera;
    Engine::Ref<Engine::GameObject> LoadingCanvas;
    Engine::Ref<Engine::Slider> loadingSlider;
    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::Canvas> overlayCanvas;
    Engine::Ref<Engine::RawImage> rtImage;
    // The name of the static scene once it has loaded (empty before).
    std::string MainStaticScene;
    Engine::Ref<Engine::Component> timelineCtrl;

    void OnSceneLoad(Engine::Scene& scene, Engine::LoadSceneMode mode);
    void OnSceneUnload(Engine::Scene& scene);
    void OnProgressChanged(float progress);
    void PlayCameraAnimation(const std::string& animationName, std::function<void()> callback, bool beforeCameraActive,
                             bool afterCameraActive);
    void BackMainScene();
    void SwitchUICamera(bool isUICamera);
    void UIIdleCallback();
    void EnterSceneCallback();

    // The static scene while it is loaded, or null.
    Engine::Scene* StaticScene() const;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void PlayTimeline(const std::string& name, std::function<void()> done);

    std::string loadingCanvasPath_, loadingSliderPath_, loadingTextPath_, overlayCanvasPath_, rtImagePath_,
        thisSceneCameraPath_;
};

}  // namespace Norvane
