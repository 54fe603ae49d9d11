/*
 * Carries a panel from creation to destruction. Load makes the object and its component, Init
 * gives it a canvas and runs InitUI and the event subscriptions, Show and Hide may then alternate,
 * and Close runs the callbacks and gives back what the loader holds. OnAfterDestroy cleans up
 * panels that go without a Close. The class also answers guide steps, tells whether the panel is
 * on top, and asks for the hidden objects in it to be placed again as dialogues come and go.
 */
#include "ui/panels/UIPanel.h"

#include "core/events/GameSystemEvents.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/DefaultUIPanelLoader.h"
#include "ui/panels/GuideDefaultAction.h"
#include "ui/panels/HiddenObjects.h"
#include "ui/panels/QLayerLogic.h"
#include "ui/panels/QUIManager.h"

#include <charconv>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace Norvane {
namespace {

constexpr int kUILayer = 5;  // the render layer "UI"

// Works depth first through the children present now; an object added under the panel later is not
// reached and needs its layer set separately.
void SetLayerRecursively(Engine::GameObject* go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    for (std::size_t i = 0; i < go->childCount(); ++i) SetLayerRecursively(go->GetChild(i), layer);
}

std::string LastPiece(const std::string& path) {
    std::size_t at = path.rfind('/');
    return at == std::string::npos ? path : path.substr(at + 1);
}

}  // namespace

UIPanel::UIPanel() = default;
UIPanel::~UIPanel() = default;

UIPanel* UIPanel::Load(const std::string& panelName, const std::string& assetBundleName, PanelFactory factory) {
    auto loader = std::make_unique<DefaultUIPanelLoader>();
    std::shared_ptr<const Engine::Template> tpl;
    const std::string_view prefix = "Resources/";
    const bool builtIn = panelName.compare(0, prefix.size(), prefix) == 0;
    // "Resources/" is cut off before the lookup, so "Resources/Blueprints/UI/MailPanel" is
    // searched as "Blueprints/UI/MailPanel". Without a factory the loader is asked in any case,
    // because an empty object could not become a panel.
    if (builtIn && factory && !Engine::Resources::HasTemplate(panelName.substr(prefix.size()))) {
        // Screens run without hand-made templates: the panel is made on an empty object.
        Engine::LogDebugOnce("panel-template:" + panelName,
                             "No template " + panelName + "; the panel is built from an empty object");
    } else {
        tpl = assetBundleName.empty() ? loader->LoadPanelTemplate(panelName)
                                      : loader->LoadPanelTemplate(assetBundleName, panelName);
    }

    Engine::GameObject* go = nullptr;
    if (tpl) go = Engine::Instantiate(*tpl, static_cast<Engine::GameObject*>(nullptr));
    // Reached with no template or after a failed instantiation; a factory can rescue both.
    if (!go) {
        if (!factory) {
            Engine::Log::Error("Cannot open panel {0}: no template and no panel class", panelName);
            return nullptr;
        }
        go = Engine::GameObject::Create(LastPiece(panelName));
        if (!go) return nullptr;
        go->AddComponent<Engine::RectTransform>();
    }
    // A template root may come with a plain transform, for which rectTransform() would answer
    // null.
    if (!dynamic_cast<Engine::RectTransform*>(go->transform())) go->AddComponent<Engine::RectTransform>();
    UIPanel* panel = go->GetComponent<UIPanel>();
    // A panel component already on the template wins, and the factory runs only when there is
    // none. The cast is unchecked, so a factory must make a UIPanel.
    if (!panel && factory) panel = static_cast<UIPanel*>(go->AddComponent(std::unique_ptr<Engine::Component>(factory())));
    if (!panel) {
        Engine::Log::Error("The template {0} has no panel component", panelName);
        // The object already exists at this point and would otherwise stay behind without a panel.
        Engine::Destroy(go);
        return nullptr;
    }
    // The panel owns the loader from here on, so what was loaded stays until Close or
    // OnAfterDestroy unloads it.
    panel->loader_ = std::move(loader);
    return panel;
}

void UIPanel::Init(const UIDataPtr& data) {
    Engine::GameObject* go = gameObject();
    if (!go) return;
    auto* canvas = go->GetOrAddComponent<Engine::Canvas>();
    // With its own sorting the panel is ranked by layerSortIndex_ and not by its parent canvas.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(layerSortIndex_);
    SetLayerRecursively(go, kUILayer);
    InnerInit(data);
    RegisterUIEvent();
}

void UIPanel::InnerInit(const UIDataPtr& data) {
    // InitUI comes before the subscriptions, so no event handler runs on a panel that is not yet
    // set up, and before the first refresh, which may need what it made.
    InitUI(data);
    subscriptions_.Listen<&UIPanel::OnHideAndSeekDataUpdate>(GameSystemEvents::OnHideAndSeekDataUpdate, this);
    subscriptions_.Listen<&UIPanel::OnPanelShowInnerListener>(GameSystemEvents::OnPanelShow, this);
    subscriptions_.Listen<&UIPanel::OnPanelCloseInnerListener>(GameSystemEvents::OnPanelClose, this);
    RefreshInnerData(-1);
}

void UIPanel::Show(const UIDataPtr& data) { QBehaviour::Show(data); }

void UIPanel::Hide() { QBehaviour::Hide(); }

void UIPanel::OnHide() {
    QBehaviour::OnHide();
    // The hide callback is kept and runs on every hide until Close drops it, while the closed
    // callback is used up by one run.
    if (onPanelHide_) onPanelHide_();
}

void UIPanel::Close(bool destroyed) {
    // Tweens are stopped before OnClose and the destruction, so none goes on driving the transform
    // of a closed panel.
    if (Engine::Runtime::Current()) Engine::Tweens::KillTarget(transform(), true);
    OnClose();
    // Members are still used below, so this relies on Destroy not freeing the panel during the
    // call. With `destroyed` false the object stays and only the closing work is done.
    if (destroyed && gameObject()) Engine::Destroy(gameObject());
    if (onPanelClosed_) {
        // The callback is moved out and the member emptied before the call, so a callback that
        // closes the panel again does not run twice.
        std::function<void()> closed = std::move(onPanelClosed_);
        onPanelClosed_ = nullptr;
        closed();
    }
    if (loader_) {
        loader_->Unload();
        // Dropping the loader keeps OnAfterDestroy from unloading a second time.
        loader_.reset();
    }
    onPanelHide_ = nullptr;
}

void UIPanel::CloseSelf(bool fade) {
    // The panel is found by its object name, so that name has to match its key in the registry.
    if (QUIManager* ui = QUIManager::Instance()) ui->CloseUI(name(), fade);
}

void UIPanel::HideSelf() {
    if (QUIManager* ui = QUIManager::Instance()) ui->HideUI(name());
}

bool UIPanel::HandleGuideStart(const GuideAction* /*step*/) { return true; }
bool UIPanel::HandleGuideStepOver(const GuideAction* /*step*/) { return true; }

bool UIPanel::HandleGuideAction(const GuideAction* action, Engine::GameObject* target, std::function<void()> callback) {
    if (auto* guide = Ports::Get<GuideDefaultAction>()) guide->Run(action, target, std::move(callback));
    return true;
}

Engine::RectTransform* UIPanel::HandleGuideUIData(const GuideAction* /*step*/, const std::string& uidata) {
    int id = 0;
    const char* begin = uidata.data();
    const char* end = begin + uidata.size();
    auto [ptr, ec] = std::from_chars(begin, end, id);
    // The whole text must be a number: "12" gives id 12, while "", "12a" and " 12" all answer
    // null.
    if (uidata.empty() || ec != std::errc() || ptr != end) return nullptr;
    return GetListItemById(id);
}

// The base has no list; a panel whose items the guide should find overrides this.
Engine::RectTransform* UIPanel::GetListItemById(int /*id*/) { return nullptr; }

bool UIPanel::IsTop() {
    QUIManager* ui = QUIManager::TryInstance();
    if (!ui) return false;
    // An active loading panel covers everything, whatever its level.
    if (UIPanel* loading = ui->GetUI("LoadingPanel"))
        if (loading->gameObject() && loading->gameObject()->activeInHierarchy()) return false;
    // A panel on the next level up is enough to say no: Level3 for a Level2 panel, Level2 for a
    // Level1 panel.
    if (uiLevel_ == UILevel::Level2 && ui->GetPanelCount(static_cast<int>(UILevel::Level3)) > 0) return false;
    if (uiLevel_ == UILevel::Level1 && ui->GetPanelCount(static_cast<int>(UILevel::Level2)) >= 1) return false;
    Engine::GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
    if (!parent) return true;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Engine::GameObject* sibling = parent->GetChild(i);
        // Any other active object under the same parent counts, whatever its sibling position. One
        // being destroyed is passed over, as it may still be among the children.
        if (sibling && sibling != gameObject() && sibling->activeSelf() && !sibling->IsDestroying()) return false;
    }
    return true;
}

void UIPanel::ReleaseBlurTexture() {
    if (!blurTexture_) return;
    Engine::Log::Info("release rt : {0}", name());
    // Only a render texture is released explicitly; for any other kind, giving up the shared
    // pointer is enough.
    if (auto* rt = dynamic_cast<Engine::RenderTexture*>(blurTexture_.get())) rt->Release();
    blurTexture_.reset();
}

void UIPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    // The previous snapshot is let go first, so passing null simply clears it.
    ReleaseBlurTexture();
    blurTexture_ = std::move(texture);
}

Engine::Canvas* UIPanel::RootCanvas() {
    // The canvas is looked up on first use and again whenever the reference has gone empty; one
    // set through SetRootCanvas is kept while it lives.
    if (!rootCanvas_.Get())
        if (QUIManager* ui = QUIManager::Instance()) rootCanvas_ = ui->RootCanvas();
    return rootCanvas_.Get();
}
void UIPanel::SetRootCanvas(Engine::Canvas* canvas) { rootCanvas_ = canvas; }

Engine::Camera* UIPanel::RootCamera() {
    if (!rootCamera_.Get())
        if (QUIManager* ui = QUIManager::Instance()) rootCamera_ = ui->mCamera2D();
    return rootCamera_.Get();
}
void UIPanel::SetRootCamera(Engine::Camera* camera) { rootCamera_ = camera; }

Engine::RectTransform* UIPanel::rectTransform() const { return dynamic_cast<Engine::RectTransform*>(transform()); }

Engine::CanvasGroup* UIPanel::canvasGroup() { return GetOrAddComponent<Engine::CanvasGroup>(); }

void UIPanel::SetSiblingIndexAndNewLayerIndex(int siblingIndex, int /*layerIndex*/) {
    // A negative index means the order stays as it is; the cast to an unsigned type would turn -1
    // into a huge position.
    if (transform() && siblingIndex >= 0) transform()->SetSiblingIndex(static_cast<std::size_t>(siblingIndex));
}

void UIPanel::RefreshInnerData(int state) {
    // A scene id of -1 marks a panel without place objects. The state passed on is -1 after init
    // or a data update, 0 when a dialogue appears and 1 when it closes.
    if (mainmapSceneId == -1) return;
    if (auto* items = Ports::Get<HiddenObjects>()) items->Place(*this, state);
}

void UIPanel::OnHideAndSeekDataUpdate(int /*key*/, const EventArgs& /*args*/) { RefreshInnerData(-1); }

void UIPanel::OnPanelShowInnerListener(int /*key*/, const EventArgs& args) {
    const std::string* name = EventArg::Get<std::string>(args, 0);
    QUIManager* ui = QUIManager::TryInstance();
    UIPanel* shown = name && ui ? ui->GetUI(*name) : nullptr;
    if (!shown || !shown->HidesPlaceObjects()) return;
    // The name is remembered because the close event can no longer look the panel up to ask
    // HidesPlaceObjects.
    placeDialogue_ = *name;
    RefreshInnerData(0);
}

void UIPanel::OnPanelCloseInnerListener(int /*key*/, const EventArgs& args) {
    // The closed panel has left the registry: the dialogue is known by the name it was shown by.
    const std::string* name = EventArg::Get<std::string>(args, 0);
    if (!name || placeDialogue_.empty() || *name != placeDialogue_) return;
    placeDialogue_.clear();
    RefreshInnerData(1);
}

std::string UIPanel::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc, hence free; after a failure the pointer is
    // null, which free accepts.
    std::free(demangled);
    std::size_t at = full.rfind("::");
    return at == std::string::npos ? full : full.substr(at + 2);
}

void UIPanel::ShowLog(std::string_view content) const { Engine::Log::Info("[ {0}:]{1}", ClassName(), content); }

void UIPanel::ProcessMsg(int /*eventId*/, QMsg* /*msg*/) {}

void UIPanel::SetupMgr() { SetMgr(QUIManager::Instance()); }

void UIPanel::OnAfterDestroy() {
    ReleaseBlurTexture();
    // Still set only when the panel was destroyed without a Close, for example together with its
    // parent.
    if (loader_) {
        loader_->Unload();
        loader_.reset();
    }
    isDestroyed_ = true;
}

}  // namespace Norvane
