#pragma once
// The screen base. Every screen X derives from UIPanel, has an XData derived from UIPanelData, is
// registered once by class name (NORVANE_REGISTER_PANEL(X), see PanelRegistry.h) and is opened,
// hidden, shown and closed through UIMgr.
//
// Life of a panel, as the manager drives it:
//   created      from the template "Resources/Blueprints/UI/X" (or, without one, an empty object
//                with the X component), placed on its layer (UILayerType, LayerSortIndex, parent)
//   Init(data)   once: canvas with its own sorting order = LayerSortIndex, then InitUI(data), the
//                inner listeners, RefreshInnerData(-1), RegisterUIEvent()
//   Show(data)   on every open: activated, OnShow(data) (the base posts OnPanelShow)
//   Hide()       OnHide, deactivated, OnPanelHide posted
//   Close(true)  tweens on the transform completed, OnClose, object destroyed, loader released
//   destruction  ClearUIComponents, every listener removed, OnPanelClose posted, blur released
//
// Screens override InitUI, RegisterUIEvent, OnShow (calling the base first), OnHide, OnClose and
// ClearUIComponents. A sort index set in InitUI does not reach the canvas (Init set it before).
#include "core/services/BadgeContext.h"
#include "engine/Ref.h"
#include "ui/panels/GuideAction.h"
#include "ui/panels/QBehaviour.h"
#include "ui/panels/UILevel.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
class Texture;
}  // namespace Engine

namespace Norvane {

class DefaultUIPanelLoader;
class UIPanel;

// Makes the component of one panel class (the registry's factories).
using PanelFactory = std::unique_ptr<UIPanel> (*)();

class UIPanel : public QBehaviour {
public:
    static constexpr int kNeverPlacedLayer = -10000;
    static constexpr int kNeverPlacedIndex = -10;

    UIPanel();
    ~UIPanel() override;

    // Loads the template `panelName` (through a panel loader; the bundle name is kept for the
    // bundle form), builds it and returns its panel. Without a template (or when the template
    // has no panel component) the panel is made by `factory` on an empty object; nullptr when
    // neither gives a panel. The loader is stored in the panel.
    static UIPanel* Load(const std::string& panelName, const std::string& assetBundleName = {},
                         PanelFactory factory = nullptr);

    // ---- driven by the manager ----
    virtual void Init(const UIDataPtr& data);
    void Show(const UIDataPtr& data) override;
    void Hide() override;
    virtual void Close(bool destroyed);
    void OnClosed(std::function<void()> callback) { onPanelClosed_ = std::move(callback); }
    void OnPanelHide(std::function<void()> callback) { onPanelHide_ = std::move(callback); }

    // Closes / hides this panel through the manager by its object name.
    void CloseSelf(bool fade = false);
    void HideSelf();

    // ---- guide hooks (screens point the guide at their widgets) ----
    virtual bool HandleGuideStart(const GuideAction* action);
    virtual bool HandleGuideStepOver(const GuideAction* action);
    virtual bool HandleGuideAction(const GuideAction* action, Engine::GameObject* target, std::function<void()> callback);
    // GetListItemById of `uidata` when it reads as an integer, else none.
    virtual Engine::RectTransform* HandleGuideUIData(const GuideAction* action, const std::string& uidata);
    virtual Engine::RectTransform* GetListItemById(int id);
    // The default runs the guide's default step action (the port GuideDefaultAction).

    // Whether the panel is the one the player is looking at: false while the loading screen is
    // shown, for a Level2 panel while a Level3 panel is shown, for a Level1 panel while a Level2
    // panel is shown, and while any other panel under the same layer root is active.
    virtual bool IsTop();
    // Whether the panel stands over the screen below it. A notice that only lets bars come and go
    // over the screen and passes every other tap through answers false: whoever looks for the
    // screen the player is on (the console) looks past it.
    virtual bool CoversScreen() const { return true; }
    // What a screen is to the layers that cannot name it, answered by the screen itself:
    // the guide's pointer layer lies over the screens of its level (hiding the level keeps it, and
    // it is not counted among the level's screens);
    virtual bool IsGuideLayer() const { return false; }
    // the feedback badge is polled while such a screen is on top (the main screen, the login
    // screen, the settings);
    virtual bool ShowsFeedbackBadge() const { return false; }
    // the hidden objects of a place make way while such a dialogue is shown, and come back
    // when it closes;
    virtual bool HidesPlaceObjects() const { return false; }
    // the new-message bar does not drop over such a screen.
    virtual bool KeepsMessageBarAway() const { return false; }

    // The blur snapshot shown behind the panel (may be none); a held one is released first.
    virtual void InitBlurTexture(std::shared_ptr<Engine::Texture> texture);
    const std::shared_ptr<Engine::Texture>& blurTexture() const { return blurTexture_; }

    // ---- canvas, camera, rectangle, alpha group ----
    virtual Engine::Canvas* RootCanvas();
    void SetRootCanvas(Engine::Canvas* canvas);
    virtual Engine::Camera* RootCamera();
    void SetRootCamera(Engine::Camera* camera);
    Engine::RectTransform* rectTransform() const;
    // The panel's alpha group, added on first use.
    Engine::CanvasGroup* canvasGroup();

    // ---- placement ----
    UILevel uiLevel() const { return uiLevel_; }
    void SetUILevel(UILevel level) { uiLevel_ = level; }
    int UILayerType() const { return uiLayerType_; }
    void SetUILayerType(int level) { uiLayerType_ = level; }
    int LayerSortIndex() const { return layerSortIndex_; }
    void SetLayerSortIndex(int index) { layerSortIndex_ = index; }
    void SetSiblingIndexAndNewLayerIndex(int siblingIndex, int layerIndex);

    bool IsDestroyed() const { return isDestroyed_; }

    // Place-scene panels: the map scene they show (-1 for every other panel) and the
    // hide-and-seek items they carry (the port HiddenObjects); state 1 shows the items, 0 hides
    // them, any other value rebuilds them.
    int mainmapSceneId = -1;
    void RefreshInnerData(int state);

    // Context the badge system passes to the badge checks of this panel.
    BadgeContext redPointData;

    // Logs "[ ClassName:]" followed by the content.
    void ShowLog(std::string_view content) const;
    // The class name without namespaces ("MailPanel").
    std::string ClassName() const;

    // Framework messages are not used by screens.
    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    // The screen's set-up, once per panel, before its first Show.
    virtual void InitUI(const UIDataPtr& data) { (void)data; }
    // Binds buttons and bus listeners, once, after InitUI.
    virtual void RegisterUIEvent() {}
    virtual void OnClose() {}
    // Drops the widget references (before destruction).
    virtual void ClearUIComponents() {}
    void OnHide() override;

    void SetupMgr() override;
    void OnBeforeDestroy() override { ClearUIComponents(); }
    void OnAfterDestroy() override;

private:
    void InnerInit(const UIDataPtr& data);
    void OnHideAndSeekDataUpdate(int key, const EventArgs& args);
    void OnPanelShowInnerListener(int key, const EventArgs& args);
    void OnPanelCloseInnerListener(int key, const EventArgs& args);
    void ReleaseBlurTexture();

    Engine::Ref<Engine::Canvas> rootCanvas_;
    Engine::Ref<Engine::Camera> rootCamera_;
    int uiLayerType_ = kNeverPlacedLayer;
    int layerSortIndex_ = kNeverPlacedIndex;
    UILevel uiLevel_ = UILevel::Level1;
    bool isDestroyed_ = false;
    std::unique_ptr<DefaultUIPanelLoader> loader_;
    std::shared_ptr<Engine::Texture> blurTexture_;
    std::function<void()> onPanelClosed_;
    std::function<void()> onPanelHide_;
    // The shown dialogue the place's hidden objects make way for (HidesPlaceObjects), by name.
    std::string placeDialogue_;
};

}  // namespace Norvane
