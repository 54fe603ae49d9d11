/*
 * Resolves template paths to references on awakening, then reacts to calls from outside. Loading
 * the static scene stores its name, camera and timeline controller and starts a timeline. The
 * stored name later lets the unload handler find that scene again, and the stored controller is
 * what every timeline is played on. Timelines that end on the UI do so through callbacks that
 * switch the overlay canvas. The loading bar is independent of all this.
 */
#include "mainscreen/MainSceneStart.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mainscreen/MainSceneTimelines.h"

#include <cmath>

namespace Norvane {

void MainSceneStart::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<MainSceneStart>(kTypeName);
}

void MainSceneStart::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("LoadingCanvas", loadingCanvasPath_);
    v.Field("loadingSlider", loadingSliderPath_);
    v.Field("loadingText", loadingTextPath_);
    v.Field("overlayCanvas", overlayCanvasPath_);
    v.Field("rtImage", rtImagePath_);
    v.Field("thisSceneCamera", thisSceneCameraPath_);
}

void MainSceneStart::Awake() {
    auto find = [this](const std::string& path) -> Engine::GameObject* {
        if (path.empty()) return nullptr;
        Engine::Transform* t = transform()->Find(path);
        if (!t) Engine::Log::Warn("MainSceneStart: no scene object {}", path);
        return t ? t->gameObject() : nullptr;
    };
    // References set before awakening win over the template paths.
    if (!LoadingCanvas) LoadingCanvas = find(loadingCanvasPath_);
    if (!loadingSlider)
        if (auto* go = find(loadingSliderPath_)) loadingSlider = go->GetComponent<Engine::Slider>();
    if (!loadingText)
        if (auto* go = find(loadingTextPath_)) loadingText = go->GetComponent<Engine::Text>();
    if (!overlayCanvas)
        if (auto* go = find(overlayCanvasPath_)) overlayCanvas = go->GetComponent<Engine::Canvas>();
    if (!rtImage)
        if (auto* go = find(rtImagePath_)) rtImage = go->GetComponent<Engine::RawImage>();
    if (!thisSceneCamera)
        if (auto* go = find(thisSceneCameraPath_)) thisSceneCamera = go->GetComponent<Engine::Camera>();
}

Engine::Scene* MainSceneStart::StaticScene() const {
    // The scene is searched by name at each call and no pointer is kept, so a scene unloaded in
    // the meantime gives null.
    if (MainStaticScene.empty()) return nullptr;
    Engine::Runtime* rt = Engine::Runtime::Current();
    if (!rt) return nullptr;
    for (std::size_t i = 0; i < rt->sceneCount(); ++i)
        if (Engine::Scene* s = rt->GetScene(i); s && s->name() == MainStaticScene) return s;
    return nullptr;
}

void MainSceneStart::OnSceneLoad(Engine::Scene& scene, Engine::LoadSceneMode mode) {
    Engine::Log::Info("MainSceneStart: scene {} loaded", scene.name());
    if (mode != Engine::LoadSceneMode::Additive || scene.name() != kStaticScene) return;
    MainStaticScene = scene.name();
    Engine::SceneManager::SetActiveScene(scene);
    Engine::Log::Info("MainSceneStart: {} is the active scene", scene.name());
    for (Engine::GameObject* root : scene.GetRootGameObjects()) {
        if (!root) continue;
        // The first camera found in root order is kept, and later roots do not replace it. The
        // animator is taken from the camera's own object and may be missing.
        if (!staticSceneCamera) {
            if (auto* camera = root->GetComponentInChildren<Engine::Camera>(true)) {
                staticSceneCamera = camera;
                staticSceneCameraAnimator = camera->gameObject()->GetComponent<Engine::Animator>();
            }
        }
        if (!timelineCtrl)
            if (auto* timelines = Ports::Get<MainSceneTimelines>()) timelineCtrl = timelines->Find(root);
    }
    // The first entry passes no callback and leaves the overlay as it is, whereas the return
    // timeline ends by enabling it.
    if (isFirstEnter) PlayTimeline(kFirstEnterTimeline, nullptr);
    else BackMainScene();
}

void MainSceneStart::OnSceneUnload(Engine::Scene& scene) {
    Engine::Scene* stat = StaticScene();
    if (!stat || scene.name() == "Main") return;
    Engine::SceneManager::SetActiveScene(*stat);
}

void MainSceneStart::OnProgressChanged(float progress) {
    if (Engine::Slider* s = loadingSlider.Get()) s->SetValue(progress);
    // The tolerance spares the caller from hitting 1 exactly: 0.995 is 0.005 away and hides the
    // canvas, 0.98 is 0.02 away and does not.
    if (std::fabs(progress - 1.0f) < 0.01f)
        if (Engine::GameObject* canvas = LoadingCanvas.Get()) canvas->SetActive(false);
}

void MainSceneStart::PlayTimeline(const std::string& name, std::function<void()> done) {
    Engine::Component* controller = timelineCtrl.Get();
    auto* timelines = Ports::Get<MainSceneTimelines>();
    if (!controller || !timelines) {
        Engine::Log::Info("MainSceneStart: no timeline controller to play {}", name);
        return;
    }
    // An empty done is passed on as it is, so an implementation of the port has to check it before
    // calling.
    timelines->Play(controller, name, std::move(done));
}

void MainSceneStart::PlayCameraAnimation(const std::string& animationName, std::function<void()> callback,
                                         bool beforeCameraActive, bool afterCameraActive) {
    SwitchUICamera(beforeCameraActive);
    // The timeline may outlast this component, so the lambda holds a reference it can test instead
    // of a bare this. The caller's callback runs either way, and after the overlay has been
    // switched.
    Engine::Ref<MainSceneStart> self(this);
    PlayTimeline(animationName, [self, callback = std::move(callback), afterCameraActive] {
        if (MainSceneStart* s = self.Get()) s->SwitchUICamera(afterCameraActive);
        if (callback) callback();
    });
}

void MainSceneStart::BackMainScene() {
    Engine::Ref<MainSceneStart> self(this);
    PlayTimeline(kReturnTimeline, [self] {
        if (MainSceneStart* s = self.Get()) s->UIIdleCallback();
    });
}

void MainSceneStart::SwitchUICamera(bool isUICamera) {
    // Despite the name, the flag enables or disables the overlay canvas and touches no camera.
    if (Engine::Canvas* canvas = overlayCanvas.Get()) canvas->SetEnabled(isUICamera);
}

void MainSceneStart::UIIdleCallback() { SwitchUICamera(true); }
void MainSceneStart::EnterSceneCallback() { SwitchUICamera(true); }

}  // namespace Norvane
