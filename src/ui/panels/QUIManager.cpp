/*
 * Opens, shows, hides and closes panels by key, and owns the UI root with its cameras and screen
 * geometry. Opening looks the key up in mAllUI; if nothing live is there, the template is loaded,
 * placed in a layer, registered and initialised, and then the panel is shown and recorded in
 * QUIPanelStack. mAllUI, the layer lists and the stack describe the same panels, so code that
 * opens or closes one has to update all three. Sibling order is not fixed on the spot: changes
 * mark it dirty, and Update or LateUpdate re-sorts.
 */
#include "ui/panels/QUIManager.h"

#include "core/util/ComponentSingletonProperty.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/MainScreenOpener.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/QLayerLogic.h"
#include "ui/panels/QUIPanelStack.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {
namespace {

// One Ref shared by TryInstance, Instance, Awake and TearDown. As a function-local static it is
// made on first use, so it does not depend on the order in which globals are initialised.
Engine::Ref<QUIManager>& RootRef() {
    static Engine::Ref<QUIManager> root;
    return root;
}

// A panel can still be reachable through a Ref while its destruction is under way. Code that looks
// panels up must treat it as gone, otherwise it would show or reuse an object that is about to
// disappear.
bool Live(const UIPanel* p) { return p && !p->IsDestroying() && !p->IsDestroyed(); }

// The UI root made in code when the content has no "UIRoot" template: the root with the 2D and
// 3D cameras, the canvas and the padding rectangle; the manager and the layer logic wake last,
// when the tree is complete.
Engine::GameObject* BuildRoot() {
    Engine::GameObject* go = Engine::GameObject::Create(QUIManager::kRootName);
    if (!go) return nullptr;
    go->SetActive(false);
    Engine::GameObject* cam2d = Engine::GameObject::Create("Camera2D", go);
    auto* camera2D = cam2d->AddComponent<Engine::Camera>();
    camera2D->SetOrthographic(true);
    Engine::GameObject* cam3d = Engine::GameObject::Create("Camera3D", go);
    // Starts disabled because the canvas draws through the 2D camera; SwitchCamera(true) turns
    // this one on and the other off.
    cam3d->AddComponent<Engine::Camera>()->SetEnabled(false);
    Engine::GameObject* canvasGo = Engine::GameObject::Create("Canvas", go);
    canvasGo->AddComponent<Engine::RectTransform>();
    auto* canvas = canvasGo->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera2D);
    Engine::GameObject* pad = Engine::GameObject::Create("PadPadding", canvasGo);
    pad->AddComponent<Engine::RectTransform>();
    go->AddComponent<QLayerLogic>();
    go->AddComponent<QUIManager>();
    // Activation wakes the manager, whose Awake runs SetUp. SetUp finds the cameras, the canvas
    // and the padding by the names given above, so a child renamed here must be renamed there too.
    go->SetActive(true);
    return go;
}

}  // namespace

QUIManager::QUIManager() : QMgrBehaviour(QMgrID::UI) {}
QUIManager::~QUIManager() = default;

// Never creates a root, and reports none while the current one is being destroyed. Callers that
// must not bring the UI into being, such as PutUnderScreens and TearDown, use this instead of
// Instance.
QUIManager* QUIManager::TryInstance() {
    QUIManager* root = RootRef().Get();
    return root && !root->IsDestroying() ? root : nullptr;
}

// Tries the cheapest source first: the stored root, then an active QUIManager already in the
// scenes, then the template, and last BuildRoot. The result is nullptr when no engine runtime
// exists or the root cannot be created, so callers have to check it.
QUIManager* QUIManager::Instance() {
    if (QUIManager* root = TryInstance()) return root;
    if (!Engine::Runtime::Current()) return nullptr;
    if (Engine::Component* found = ComponentSingletonCreator::FindActive(
            [](Engine::Component* c) { return dynamic_cast<QUIManager*>(c) != nullptr; })) {
        RootRef() = static_cast<QUIManager*>(found);
        return RootRef().Get();
    }
    Engine::GameObject* go = nullptr;
    if (auto tpl = Engine::Resources::LoadTemplate(kRootTemplate)) {
        go = Engine::Instantiate(*tpl, static_cast<Engine::GameObject*>(nullptr));
        if (go && !go->GetComponent<QUIManager>()) {
            Engine::Log::Error("The UIRoot template has no QUIManager; the root is built in code");
            Engine::Destroy(go);
            go = nullptr;
        }
    }
    if (!go) {
        go = BuildRoot();
        if (!go) return nullptr;
        if (QUIManager* made = go->GetComponent<QUIManager>()) made->OnSingletonInit();
    }
    go->SetName(kRootName);
    Engine::DontDestroyOnLoad(go);
    RootRef() = go->GetComponent<QUIManager>();
    return RootRef().Get();
}

void QUIManager::OnSingletonInit() { Engine::Log::Info("QUIManager Init"); }

void QUIManager::Awake() {
    QMgrBehaviour::Awake();
    // Awake can run while Instance is still creating the root and has not stored it yet. Setting
    // the Ref before SetUp lets code reached from there find this root instead of building a
    // second one. A root that is already stored is not replaced.
    if (!RootRef().Get()) RootRef() = this;
    SetUp();
}

void QUIManager::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    Engine::GameObject* root = gameObject();
    camera2D_ = PanelParts::Get<Engine::Camera>(root, "Camera2D");
    camera3D_ = PanelParts::Get<Engine::Camera>(root, "Camera3D");
    Engine::GameObject* canvasGo = PanelParts::Get<Engine::GameObject>(root, "Canvas");
    if (!dynamic_cast<Engine::RectTransform*>(canvasGo->transform())) canvasGo->AddComponent<Engine::RectTransform>();
    canvas_ = canvasGo->GetOrAddComponent<Engine::Canvas>();
    Engine::GameObject* padGo = PanelParts::Get<Engine::GameObject>(canvasGo, "PadPadding");
    padPadding_ = dynamic_cast<Engine::RectTransform*>(padGo->transform());
    if (!padPadding_.Get()) padPadding_ = padGo->AddComponent<Engine::RectTransform>();
    mUICamera = camera2D_;

    QLayerLogic* logic = root->GetComponent<QLayerLogic>();
    if (!logic) logic = root->AddComponent<QLayerLogic>();
    mLayerLogic = logic;
    logic->InitLayer(canvasGo->transform());
    QUIPanelStack::Instance();
    // The listener captures nothing and reaches the root through TryInstance. Its id is kept so
    // that OnBeforeDestroy can remove it; there the id is set to 0, which makes a second removal a
    // no-op.
    sceneLoaded_ = Engine::SceneManager::AddSceneLoaded(
        [](Engine::Scene& scene, Engine::LoadSceneMode) { PutUnderScreens(scene); });

    if (Engine::GameObject* padBlack = PanelParts::Find<Engine::GameObject>(root, "PadBlack")) padBlack->SetActive(false);
    if (Engine::GameObject* padBlack = PanelParts::Find<Engine::GameObject>(canvasGo, "PadBlack")) padBlack->SetActive(false);
    if (IsPad()) {
        padGo->SetActive(true);
        matchWidthOrHeight_ = 1;
        // The offsets are in reference units, like the canvas content, hence false. The same width
        // is taken from the left and the right edge, which leaves a centred column of the
        // reference width.
        const float p = GetPadPaddingWidth(false);
        Engine::RectTransform* pad = padPadding_.Get();
        pad->SetAnchors({0, 0}, {1, 1});
        pad->SetOffsetMin({p, 0});
        pad->SetOffsetMax({-p, 0});
    } else {
        padGo->SetActive(false);
    }
}

void QUIManager::OnBeforeDestroy() {
    if (sceneLoaded_) Engine::SceneManager::RemoveListener(sceneLoaded_);
    sceneLoaded_ = 0;
    QMgrBehaviour::OnBeforeDestroy();
}

QLayerLogic* QUIManager::LayerLogic() const { return mLayerLogic.Get(); }

// "Shop/ItemPanel" gives "ItemPanel" and a name without a slash comes back whole. A path that ends
// in a slash gives an empty string.
std::string QUIManager::LastPiece(const std::string& path) {
    std::size_t at = path.rfind('/');
    return at == std::string::npos ? path : path.substr(at + 1);
}

// ---- opening ----

void QUIManager::OpenPanelTyped(const std::string& key, PanelFactory factory, UILevel level, UIDataPtr data,
                                std::string bundle, std::string templateName, bool fade, bool blur) {
    if (templateName.empty()) {
        templateName = kTemplatePrefix + key;
        Engine::Log::Debug("{0}", templateName);
    }
    if (!blur) {
        OpenUI(key, factory, level, std::move(data), bundle, std::move(templateName), fade, nullptr);
        return;
    }
    // With blur the panel is opened only from the callback, so it cannot appear in its own
    // background picture. The capture may finish later, so every argument is copied into the
    // lambda, and the Ref turns the call into nothing if the manager is gone by then.
    Engine::Ref<QUIManager> self = this;
    GetBlurTexture([self, key, factory, level, data, bundle, templateName, fade](std::shared_ptr<Engine::Texture> tex) {
        if (QUIManager* ui = self.Get()) ui->OpenUI(key, factory, level, data, bundle, templateName, fade, std::move(tex));
    });
}

UIPanel* QUIManager::OpenUI(const std::string& key, PanelFactory factory, UILevel level, UIDataPtr data,
                            const std::string& bundle, std::string templateName, bool fade,
                            std::shared_ptr<Engine::Texture> texture) {
    if (templateName.empty()) templateName = key;
    UIPanel* panel = GetUI(key);
    // A panel that already exists is put back into its layer and does not get Init again; a new
    // one is placed and initialised inside CreateUI. Both then go through the same Show, so a new
    // panel receives the data twice, in Init and in Show.
    if (panel) {
        if (QLayerLogic* logic = LayerLogic()) logic->OnUIPanelShow(panel);
    } else {
        panel = CreateUI(templateName, level, data, bundle, key, factory);
    }
    if (!panel) return nullptr;
    if (texture) panel->InitBlurTexture(std::move(texture));
    panel->SetUILevel(level);
    panel->Show(data);
    if (fade) PanelFadeIn(panel);
    QUIPanelStack::Instance().OnShowUI(static_cast<int>(level), panel, key);
    ReSetLayerIndexDirty();
    return panel;
}

UIPanel* QUIManager::OpenUI(const std::string& uiBehaviourName, UILevel level, UIDataPtr data, const std::string& bundle,
                            bool fade, bool blur) {
    // For "Shop/ItemPanel" the key is "ItemPanel" and the template path stays as given; for plain
    // "ItemPanel" the key is the same and kTemplatePrefix is put in front for the template.
    const std::string key = LastPiece(uiBehaviourName);
    // A bare class name means the panel's default template.
    const std::string templateName =
        uiBehaviourName.find('/') == std::string::npos ? kTemplatePrefix + uiBehaviourName : uiBehaviourName;
    if (!GetUI(key)) CreateUI(templateName, level, data, bundle, key, PanelRegistry::Find(key));
    // Looked up again rather than taken from CreateUI, so a failed load and a panel destroyed
    // during its own Init both end in nullptr here.
    UIPanel* panel = GetUI(key);
    if (!panel) return nullptr;
    if (blur) {
        panel->gameObject()->SetActive(false);
        // The callback can run at once with a null texture, when the 3D camera is in use, or later
        // with the picture. The panel may have been closed in between, so it is held by Ref and
        // tested with Live before it is touched.
        Engine::Ref<UIPanel> ref = panel;
        GetBlurTexture([ref](std::shared_ptr<Engine::Texture> tex) {
            UIPanel* p = ref.Get();
            if (!Live(p)) return;
            p->gameObject()->SetActive(true);
            p->InitBlurTexture(std::move(tex));
        });
    }
    panel->SetUILevel(level);
    panel->Show(data);
    if (fade) PanelFadeIn(panel);
    QUIPanelStack::Instance().OnShowUI(static_cast<int>(level), panel, key);
    ReSetLayerIndexDirty();
    return panel;
}

UIPanel* QUIManager::OpenUI(const std::string& uiBehaviourName, UILevel level, bool fade) {
    const std::string key = LastPiece(uiBehaviourName);
    const std::string templateName =
        uiBehaviourName.find('/') == std::string::npos ? kTemplatePrefix + uiBehaviourName : uiBehaviourName;
    if (!GetUI(key)) CreateUI(templateName, level, nullptr, {}, key, PanelRegistry::Find(key));
    UIPanel* panel = GetUI(key);
    if (!panel) return nullptr;
    panel->SetUILevel(level);
    panel->Show(nullptr);
    if (fade) PanelFadeIn(panel);
    QUIPanelStack::Instance().OnShowUI(static_cast<int>(level), panel, uiBehaviourName);
    ReSetLayerIndexDirty();
    return panel;
}

UIPanel* QUIManager::CreateUIObj(const std::string& name, UILevel level, const std::string& bundle,
                                 PanelFactory factory) {
    if (UIPanel* existing = GetUI(name)) {
        Engine::Log::Warn("{0}: already exist", name);
        return existing;
    }
    UIPanel* panel = UIPanel::Load(name, bundle, factory);
    if (!panel) return nullptr;
    // Placement has to come before CreateUI calls Init: the panel's canvas takes its order at Init
    // and keeps it, so the LayerSortIndex that SetLayer hands out must be known by then.
    if (QLayerLogic* logic = LayerLogic()) logic->SetLayer(static_cast<int>(level), panel);
    ReSetLayerIndexDirty();
    panel->gameObject()->SetName(LastPiece(name));
    return panel;
}

UIPanel* QUIManager::CreateUI(const std::string& name, UILevel level, const UIDataPtr& data, const std::string& bundle,
                              const std::string& key, PanelFactory factory) {
    UIPanel* panel = CreateUIObj(name, level, bundle, factory);
    if (!panel) return nullptr;
    // Known by its key, also on a template it shares with other screens: it closes and hides
    // itself by that name.
    panel->gameObject()->SetName(key);
    // Registered before Init, so code that runs during Init can already find the panel by its key.
    // An entry left by a destroyed panel of the same key is overwritten.
    mAllUI[key] = panel;
    panel->Init(data);
    return panel;
}

// Sets alpha to 0 and tweens it up to 1. A panel without a CanvasGroup is left as it is and
// appears at once. The tween reads and writes through a Ref, and the getter answers with the end
// value 1 once the group is gone, so closing the panel mid-fade does no harm.
void QUIManager::PanelFadeIn(UIPanel* panel) {
    Engine::CanvasGroup* group = panel ? panel->canvasGroup() : nullptr;
    if (!group) return;
    group->SetAlpha(0);
    Engine::Ref<Engine::CanvasGroup> ref = group;
    Engine::Tweens::To([ref] { return ref.Get() ? ref->alpha() : 1.0f; },
                       [ref](float a) {
                           if (auto* g = ref.Get()) g->SetAlpha(a);
                       },
                       1.0f, kFadeSeconds)
        .SetTarget(group);
}

// ---- closing, hiding, showing, finding ----

void QUIManager::CloseUI(const std::string& behaviourName, bool fade) {
    auto it = mAllUI.find(behaviourName);
    if (it == mAllUI.end()) return;
    UIPanel* panel = it->second.Get();
    // The entry goes before the panel is closed. The name is free at once, so reopening it during
    // a fade builds a new panel, and a nested CloseUI for the same name finds nothing and returns.
    mAllUI.erase(it);
    if (!panel) return;
    if (fade) {
        Engine::CanvasGroup* group = panel->canvasGroup();
        Engine::Log::Info("CanvasGroup DOFade {0}", behaviourName);
        Engine::Ref<Engine::CanvasGroup> groupRef = group;
        Engine::Ref<UIPanel> panelRef = panel;
        // With a fade the panel object lives on until the tween completes, and only then is Close
        // called. The Refs cover the case that the panel is destroyed earlier, for example by its
        // parent.
        Engine::Tweens::To([groupRef] { return groupRef.Get() ? groupRef->alpha() : 0.0f; },
                           [groupRef](float a) {
                               if (auto* g = groupRef.Get()) g->SetAlpha(a);
                           },
                           0.0f, kFadeSeconds)
            .SetId(behaviourName)
            .SetTarget(group)
            .OnComplete([panelRef] {
                if (UIPanel* p = panelRef.Get()) p->Close(true);
            });
    } else {
        panel->Close(true);
    }
    // Not delayed by a fade: the panel leaves the stack and the layer lists now, while its alpha
    // is still falling, so GetTopPanel and GetLastPanel no longer count it.
    QUIPanelStack::Instance().RemoveUI(behaviourName, panel);
    if (QLayerLogic* logic = LayerLogic()) logic->RemoveUILayer(panel, UIPanel::kNeverPlacedLayer);
    ReSetLayerIndexDirty();
}

void QUIManager::CloseUI(UIPanel* panel, bool fade) {
    if (!panel) return;
    for (const auto& [name, ref] : mAllUI)
        if (ref.Get() == panel) {
            // The copy is needed because name lives inside the map entry that CloseUI erases, and
            // CloseUI still uses its argument afterwards. The erase also invalidates the loop's
            // iterator, hence the immediate return.
            const std::string key = name;
            CloseUI(key, fade);
            return;
        }
}

void QUIManager::HideUI(const std::string& name) {
    UIPanel* panel = GetUI(name);
    if (!panel) return;
    panel->Hide();
    // Hiding keeps the entry in mAllUI and only moves the panel to the hidden layer. ShowUI, or
    // opening the same key, brings back the same object without another Init; CloseUI is the call
    // that forgets it.
    if (QLayerLogic* logic = LayerLogic()) logic->OnUIPanelHide(panel);
    ReSetLayerIndexDirty();
    QUIPanelStack::Instance().OnHideUI(name, panel);
}

void QUIManager::HideUI(UIPanel* panel) {
    if (!panel) return;
    for (const auto& [name, ref] : mAllUI)
        if (ref.Get() == panel) {
            // HideUI uses the name again after panel->Hide(). If hiding ends in closing the panel,
            // the map entry that owns name is erased, and the copy stays valid.
            const std::string key = name;
            HideUI(key);
            return;
        }
}

void QUIManager::ShowUI(const std::string& name) {
    UIPanel* panel = GetUI(name);
    if (!panel) return;
    panel->Show(nullptr);
    if (QLayerLogic* logic = LayerLogic()) logic->OnUIPanelShow(panel);
    ReSetLayerIndexDirty();
    // No level is passed in, so the stack records the panel under the layer type it already has.
    QUIPanelStack::Instance().OnShowUI(panel->UILayerType(), panel, name);
}

UIPanel* QUIManager::GetUI(const std::string& name) const {
    auto it = mAllUI.find(name);
    if (it == mAllUI.end()) return nullptr;
    UIPanel* panel = it->second.Get();
    // Entries are not removed when a panel is destroyed by other means, so a stale one can remain
    // in the map. It is reported as absent, which lets the opening methods create the panel anew.
    return Live(panel) ? panel : nullptr;
}

UIPanel* QUIManager::GetLastPanel(UILevel level) { return QUIPanelStack::Instance().GetLastUI(static_cast<int>(level)); }

void QUIManager::CloseAllUI() {
    // Destroys the objects directly, since CloseUI would erase from mAllUI while this loop walks
    // it. The map, the stack and the layer lists are then emptied as a whole.
    for (auto& [name, ref] : mAllUI)
        if (UIPanel* p = ref.Get()) Engine::Destroy(p->gameObject());
    mAllUI.clear();
    QUIPanelStack::Instance().ClearStack();
    if (QLayerLogic* logic = LayerLogic()) logic->ClearUILayerMap();
}

void QUIManager::BackToMain() {
    auto* opener = Ports::Get<MainScreenOpener>();
    // The main screen is opened first so that the loop below can recognise and spare it. Without
    // an opener main is nullptr and every live panel on the three levels is closed; the other
    // layers are not touched.
    UIPanel* main = opener ? opener->Open() : nullptr;
    for (UILevel level : {UILevel::Level3, UILevel::Level2, UILevel::Level1}) {
        // Closing a panel can destroy others that were listed with it, so the list is copied into
        // Refs and each one is tested again just before its turn.
        std::vector<Engine::Ref<UIPanel>> snapshot;
        for (UIPanel* p : GetPanels(level)) snapshot.emplace_back(p);
        for (const auto& ref : snapshot) {
            UIPanel* p = ref.Get();
            if (!Live(p) || p == main) continue;
            CloseUI(p, false);
        }
    }
    bool mainLoaded = false;
    for (std::size_t i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene) continue;
        Engine::Log::Info("Scene : {0}", scene->name());
        if (scene->name() == "Main") mainLoaded = true;
    }
    if (!mainLoaded) Engine::SceneManager::LoadScene("Main", Engine::LoadSceneMode::Single);
    // Names are gathered before anything is unloaded, because unloading can change the scene count
    // and the indexes this loop relies on.
    std::vector<std::string> toUnload;
    for (std::size_t i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene) continue;
        Engine::Log::Info("Scene : {0}", scene->name());
        if (scene->name() != "Main") toUnload.push_back(scene->name());
    }
    for (const std::string& name : toUnload) Engine::SceneManager::UnloadSceneAsync(name);
}

void QUIManager::RegisterPanel(const std::string& panelName, UIPanel* panel) {
    // Only a live panel blocks the name; a stale entry is replaced. Registering fills mAllUI
    // alone, so the panel is neither placed in a layer nor put on the stack here.
    if (GetUI(panelName)) {
        Engine::Log::Error(" Panel({0}) alreay exist ", panelName);
        return;
    }
    if (panel) mAllUI[panelName] = panel;
}

void QUIManager::UnregisterPanel(const std::string& panelName) {
    auto it = mAllUI.find(panelName);
    if (it == mAllUI.end()) {
        Engine::Log::Error(" Panel({0}) not exist ", panelName);
        return;
    }
    // Forgets the name only. The panel itself is not closed and keeps its place in the layer
    // lists.
    mAllUI.erase(it);
}

// ---- layers ----

void QUIManager::ReSortUILayer() {
    // Cleared before the sort, so a change marked while sorting is kept for the next pass instead
    // of being lost.
    mReSetLayerIndexDirty = false;
    if (QLayerLogic* logic = LayerLogic()) logic->SortAllUIPanel();
}

void QUIManager::Update() {
    if (mReSetLayerIndexDirty) ReSortUILayer();
}

// Catches panels opened or closed after this component's Update in the same frame, so they are
// ordered without waiting for the next one. If nothing changed since, the flag is clear and this
// does nothing.
void QUIManager::LateUpdate() {
    if (mReSetLayerIndexDirty) ReSortUILayer();
}

void QUIManager::HideLevel(int level) {
    if (QLayerLogic* logic = LayerLogic()) logic->HideAllPanelByLevel(level);
}

std::vector<UIPanel*> QUIManager::GetPanels(UILevel level) const {
    QLayerLogic* logic = LayerLogic();
    return logic ? logic->GetPanels(level) : std::vector<UIPanel*>{};
}

UIPanel* QUIManager::FindPanel(UILevel level, const std::function<bool(UIPanel&)>& test) const {
    QLayerLogic* logic = LayerLogic();
    return logic ? logic->FindPanel(level, test) : nullptr;
}

int QUIManager::GetPanelCount(int level) const {
    QLayerLogic* logic = LayerLogic();
    return logic ? logic->GetPanelCount(level) : 0;
}

UIPanel* QUIManager::GetTopPanel() const {
    QLayerLogic* logic = LayerLogic();
    return logic ? logic->GetTopPanel() : nullptr;
}

void QUIManager::SwitchSortLayer(bool sort) {
    if (QLayerLogic* logic = LayerLogic()) logic->SwitchSortLayer(sort);
}

// ---- blur, cameras, screen geometry ----

void QUIManager::GetBlurTexture(const TextureCallback& callback) {
    if (!callback) return;
    // While the 3D camera is in use no picture is taken, and the callback runs with nullptr before
    // this method returns. Callers must cope with both an immediate call and a null texture.
    if (mUICamera.Get() && mUICamera.Get() == camera3D_.Get()) {
        callback(nullptr);
        return;
    }
    Engine::ScreenCapture::CaptureScreenshotAsTexture(
        [callback](std::shared_ptr<Engine::Texture2D> texture, const std::string& /*reason*/) {
            callback(std::static_pointer_cast<Engine::Texture>(texture));
        });
}

void QUIManager::SwitchCamera(bool to3d, Engine::Transform* /*ui*/) {
    Engine::Camera* cam2d = camera2D_.Get();
    Engine::Camera* cam3d = camera3D_.Get();
    if (!to3d) {
        // mUICamera also steers GetBlurTexture, which compares it with the 3D camera, so it has to
        // change together with the enabled camera and the canvas's world camera.
        mUICamera = cam2d;
        if (cam2d) cam2d->SetEnabled(true);
        if (cam3d) cam3d->SetEnabled(false);
        if (Engine::Canvas* canvas = canvas_.Get()) canvas->SetWorldCamera(cam2d);
        SwitchSortLayer(true);
        return;
    }
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // The taller the screen is for its width, the further back the camera moves: 1000 x 2000 gives
    // about -1299 and 1000 x 1500 about -974. On a pad the distance is fixed.
    const float z = IsPad() ? -1155.2778f : -750.0f / w * h * 0.5f * 1.7320508f;
    if (cam3d) cam3d->transform()->SetLocalPosition({0, 0, z});
    mUICamera = cam3d;
    if (cam2d) cam2d->SetEnabled(false);
    if (cam3d) cam3d->SetEnabled(true);
    if (Engine::Canvas* canvas = canvas_.Get()) canvas->SetWorldCamera(cam3d);
    SwitchSortLayer(false);
}

Engine::Camera* QUIManager::UICamera() const { return mUICamera.Get(); }
Engine::Camera* QUIManager::mCamera2D() const { return camera2D_.Get(); }
Engine::Camera* QUIManager::mCamera3D() const { return camera3D_.Get(); }
Engine::Canvas* QUIManager::RootCanvas() const { return canvas_.Get(); }
Engine::RectTransform* QUIManager::PadPadding() const { return padPadding_.Get(); }

void QUIManager::PutUnderScreens(Engine::Scene& scene) {
    for (std::size_t r = 0; r < scene.rootCount(); ++r)
        for (Engine::Canvas* canvas : scene.GetRoot(r)->GetComponentsInChildren<Engine::Canvas>(true))
            if (canvas->isRootCanvas()) PutUnderScreens(canvas);
}

void QUIManager::PutUnderScreens(Engine::Canvas* canvas) {
    Engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    QUIManager* ui = TryInstance();
    // Overlay canvases are drawn over everything a camera renders, so a scene's own canvas would
    // cover the panels. Only root canvases in that mode are moved to the 2D camera; without a live
    // root nothing changes.
    if (!root || !ui || !ui->mCamera2D() || root->renderMode() != Engine::RenderMode::ScreenSpaceOverlay) return;
    root->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    root->SetWorldCamera(ui->mCamera2D());
}

// True when the screen is wider in proportion than the reference: with a reference of 800 x 1600,
// a 1500 x 2000 screen counts (0.5 < 0.75) and a 1000 x 2500 one does not (0.5 > 0.4).
bool QUIManager::IsPad() const {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    if (h <= 0 || referenceResolution_.y <= 0) return false;
    return referenceResolution_.x / referenceResolution_.y < w / h;
}

// Width of one side margin. With a reference of 800 x 1600 and a 1500 x 2000 screen it is (0.75 *
// 1600 - 800) / 2 = 200 reference units, or 200 * 2000 / 1600 = 250 device pixels. It is 0 when
// the screen is not a pad.
float QUIManager::GetPadPaddingWidth(bool deviceResolution) const {
    if (!IsPad()) return 0;
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    const float rw = referenceResolution_.x;
    const float rh = referenceResolution_.y;
    float p = (w / h * rh - rw) * 0.5f;
    if (deviceResolution) p = p * h / rh;
    return p;
}

Engine::Rect QUIManager::GetDisplayRect() const {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    const float rw = referenceResolution_.x;
    const float rh = referenceResolution_.y;
    if (IsPad()) {
        const float width = w / h * rh;
        return Engine::Rect{(width - rw) * 0.5f, 0, width, rh};
    }
    // The reference width is kept and the height follows the screen: 1000 x 2500 with an 800-wide
    // reference gives 800 x 2000. A zero width falls back to the reference height instead of
    // dividing by it.
    return Engine::Rect{0, 0, rw, w > 0 ? h / w * rw : rh};
}

void QUIManager::SetResolution(int width, int height) {
    // Later calls of IsPad, GetPadPaddingWidth and GetDisplayRect use the new size. The padding
    // rectangle was laid out in SetUp and is not recalculated here.
    referenceResolution_ = {static_cast<float>(width), static_cast<float>(height)};
}

void QUIManager::UnInit() { QUIPanelStack::Uninit(); }

void QUIManager::TearDown() {
    QUIManager* root = TryInstance();
    if (!root) {
        // The panel stack is a separate singleton and can exist without a live root, so it is
        // released on this path as well.
        QUIPanelStack::Uninit();
        return;
    }
    root->UnInit();
    Engine::Destroy(root->gameObject());
    // Forgetting the root right away means a later Instance call starts its search from the
    // beginning.
    RootRef().Reset();
}

}  // namespace Norvane
