/*
 * Collects the map picture, its drag area and the button template once in Awake, then waits on the
 * bus and hands itself to the big map screen whenever that announces its opening. Awake must have
 * run before the screen opens.
 */
#include "navigation/BigMapSceneView.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "navigation/BackgroundDragUI.h"
#include "navigation/MapSceneBtnView.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void BigMapSceneView::RegisterType() {
    // The check makes repeated calls harmless.
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<BigMapSceneView>(kTypeName);
}

void BigMapSceneView::Awake() {
    SceneUIPanel::Awake();
    // The map lies under every screen (the big map's own screen included): its canvas, as every
    // scene's, is put under the screens when the scene has loaded (QUIManager::PutUnderScreens).
    SetUILevel(UILevel::AlwayBottom);
    Engine::GameObject* root = gameObject();
    picture_ = PanelParts::Get<Engine::RectTransform>(root, MapPicture)->gameObject();
    dragUI_ = picture_->GetOrAddComponent<BackgroundDragUI>();
    // The template may be absent; view() then returns null.
    if (Engine::Transform* templ = root->transform()->Find("SceneBtn"))
        view_ = templ->gameObject()->GetComponent<MapSceneBtnView>();
    if (!ParentCanvas) ParentCanvas = GetComponentInParent<Engine::Canvas>(true);
    // A camera already set is kept. The fallback comes from the drag area, so dragUI_ has to be
    // filled first.
    if (!ParentCamera) ParentCamera = dragUI_->mainCamera();
    // Subscribed last, so an answer never carries a half-filled view.
    subscriptions_.Listen<&BigMapSceneView::OnBigMapWndOpen>(GameSystemEvents::OnBigMapWndOpen, this);
}

MapSceneBtnView* BigMapSceneView::view() const { return view_.Get(); }
BackgroundDragUI* BigMapSceneView::dragUI() const { return dragUI_.Get(); }
Engine::GameObject* BigMapSceneView::mapPicture() const { return picture_.Get(); }

void BigMapSceneView::OnBigMapWndOpen(int, const EventArgs&) {
    QEventSystem::SendEvent(GameSystemEvents::OnEnterBigMap, EventArgs{this});
}

}  // namespace Norvane
