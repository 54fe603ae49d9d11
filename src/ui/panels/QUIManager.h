#pragma once
// The UI root: a component singleton on the persistent object "UIRoot" that owns the root canvas,
// the 2D and 3D cameras, the registry of live panels by short class name, the layer logic
// (QLayerLogic, a sibling component), the panel stack (QUIPanelStack) and the blur snapshots.
//
// What happens on an open (typed form):
//   1. the template name defaults to "Resources/Blueprints/UI/<ShortName>"
//   2. with blur, the rest waits for the blur snapshot (on this platform the capture answers at
//      once with none, so it never waits)
//   3. a registered panel is brought back from the hidden layer; otherwise it is created: loaded
//      from its template (or made on an empty object), placed on its layer, named after the last
//      piece of the template path, registered and initialised (InitUI once per lifetime)
//   4. blur texture handed over, UILevel set, Show(data), optional fade-in, the stack told, the
//      layers marked dirty
// A close takes the panel out of the registry, the stack and the layer lists at once (a fading
// close fades for 0.15 s first, but GetPanel answers none from the start and a new open makes a
// new panel). Layer re-sorting is lazy: operations mark the layers dirty and the per-frame and
// late per-frame hooks re-sort at most once each.
//
// On a restart UnInit disposes the panel stack and the root object is destroyed with every panel
// under it; the next use builds a fresh root.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/panels/QMgrBehaviour.h"
#include "ui/panels/UILevel.h"
#include "ui/panels/UIPanel.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class Scene;
class Texture;
class Transform;
}  // namespace Engine

namespace Norvane {

class QLayerLogic;
class QUIPanelStack;

class QUIManager : public QMgrBehaviour {
public:
    static constexpr const char* kRootName = "UIRoot";
    static constexpr const char* kRootTemplate = "UIRoot";
    static constexpr const char* kTemplatePrefix = "Resources/Blueprints/UI/";
    static constexpr float kFadeSeconds = 0.15f;

    QUIManager();
    ~QUIManager() override;

    // The UI root, made on first use (from the built-in template "UIRoot" when the content has
    // one, else built in code). nullptr only without a runtime.
    static QUIManager* Instance();
    // The live root without making one.
    static QUIManager* TryInstance();

    // ---- opening ----
    using TextureCallback = std::function<void(std::shared_ptr<Engine::Texture>)>;
    // The typed open (key = short class name; factory makes the panel component).
    void OpenPanelTyped(const std::string& key, PanelFactory factory, UILevel level, UIDataPtr data,
                        std::string bundle, std::string templateName, bool fade, bool blur);
    UIPanel* OpenUI(const std::string& key, PanelFactory factory, UILevel level, UIDataPtr data,
                    const std::string& bundle, std::string templateName, bool fade,
                    std::shared_ptr<Engine::Texture> texture);
    // Open by template path (key = last piece of the path).
    UIPanel* OpenUI(const std::string& uiBehaviourName, UILevel level, UIDataPtr data, const std::string& bundle,
                    bool fade, bool blur);
    UIPanel* OpenUI(const std::string& uiBehaviourName, UILevel level, bool fade);

    // ---- closing, hiding, showing, finding ----
    void CloseUI(const std::string& behaviourName, bool fade);
    void CloseUI(UIPanel* panel, bool fade);
    void HideUI(const std::string& name);
    void HideUI(UIPanel* panel);
    void ShowUI(const std::string& name);
    UIPanel* GetUI(const std::string& name) const;
    UIPanel* GetLastPanel(UILevel level);
    void CloseAllUI();
    void BackToMain();

    void RegisterPanel(const std::string& panelName, UIPanel* panel);
    void UnregisterPanel(const std::string& panelName);

    // ---- layers ----
    void ReSetLayerIndexDirty() { mReSetLayerIndexDirty = true; }
    bool LayerIndexDirty() const { return mReSetLayerIndexDirty; }
    void ReSortUILayer();
    void HideLevel(int level);
    std::vector<UIPanel*> GetPanels(UILevel level) const;
    UIPanel* FindPanel(UILevel level, const std::function<bool(UIPanel&)>& test) const;
    int GetPanelCount(int level) const;
    UIPanel* GetTopPanel() const;
    QLayerLogic* LayerLogic() const;
    void SwitchSortLayer(bool sort);
    void HideAll() {}
    void RefreshTopUI() {}

    // ---- blur, cameras, screen geometry ----
    // With the 3D camera: at once with none; otherwise a screen capture (which on this platform
    // answers at once with none).
    void GetBlurTexture(const TextureCallback& callback);
    void SwitchCamera(bool to3d, Engine::Transform* ui);
    Engine::Camera* UICamera() const;
    Engine::Camera* GetUICamera() const { return UICamera(); }
    Engine::Camera* mCamera2D() const;
    Engine::Camera* mCamera3D() const;
    Engine::Canvas* RootCanvas() const;
    Engine::Canvas* mCanvas() const { return RootCanvas(); }
    Engine::RectTransform* PadPadding() const;
    // A scene's own canvas lies under every screen (a map's picture and its place buttons, the
    // coffee house's places, the garden's buttons): one drawn over the screen is seen through the
    // UI's camera instead, so its sorting order ranks it with the screens, for taps as for drawing
    // (a canvas over the screen ranks above every camera canvas). The UI root does so for every
    // canvas of each scene loaded while it lives; a scene's place answers a tap only where no
    // screen shows over it. Nothing happens without the UI root.
    static void PutUnderScreens(Engine::Canvas* canvas);
    static void PutUnderScreens(Engine::Scene& scene);

    bool IsPad() const;
    float GetPadPaddingWidth(bool deviceResolution) const;
    Engine::Rect GetDisplayRect() const;
    Engine::Vector2 GetReferenceResolution() const { return referenceResolution_; }
    void SetResolution(int width, int height);
    void SetMatchOnWidthOrHeight(float heightPercent) { matchWidthOrHeight_ = heightPercent; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }

    // Restart: disposes the panel stack.
    void UnInit();
    // Restart step: UnInit, then the root object is destroyed.
    static void TearDown();

    void OnSingletonInit() override;

protected:
    void Awake() override;
    void OnBeforeDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    UIPanel* CreateUI(const std::string& name, UILevel level, const UIDataPtr& data, const std::string& bundle,
                      const std::string& key, PanelFactory factory);
    UIPanel* CreateUIObj(const std::string& name, UILevel level, const std::string& bundle, PanelFactory factory);
    void PanelFadeIn(UIPanel* panel);
    void SetUp();
    static std::string LastPiece(const std::string& path);

    std::unordered_map<std::string, Engine::Ref<UIPanel>> mAllUI;
    bool mReSetLayerIndexDirty = false;
    bool setUp_ = false;
    int sceneLoaded_ = 0;
    Engine::Ref<QLayerLogic> mLayerLogic;
    Engine::Ref<Engine::Camera> mUICamera, camera2D_, camera3D_;
    Engine::Ref<Engine::Canvas> canvas_;
    Engine::Ref<Engine::RectTransform> padPadding_;
    Engine::Vector2 referenceResolution_{750, 1334};
    float matchWidthOrHeight_ = 0;
};

}  // namespace Norvane
