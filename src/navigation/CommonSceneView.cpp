/*
 * Finds the background picture and its drag area when the scene wakes, then answers every open
 * event by sending itself out, which gives the screen its way to both. The subscription lasts from
 * Awake to OnDestroy.
 */
#include "navigation/CommonSceneView.h"

#include "core/events/GameSystemEvents.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/RawImage.h"
#include "navigation/BackgroundDragUI.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void CommonSceneView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CommonSceneView>(kTypeName);
}

void CommonSceneView::Awake() {
    background_ = PanelParts::Get<Engine::RawImage>(gameObject(), "background");
    // Both references are filled before the subscription starts, so an answer cannot carry a view
    // without them.
    dragUI_ = background_->gameObject()->GetOrAddComponent<BackgroundDragUI>();
    subscriptions_.Listen<&CommonSceneView::OnMapSceneWndOpen>(GameSystemEvents::OnMapSceneWndOpen, this);
}

void CommonSceneView::OnDestroy() { subscriptions_.Clear(); }

BackgroundDragUI* CommonSceneView::dragUI() const { return dragUI_.Get(); }
Engine::RawImage* CommonSceneView::background() const { return background_.Get(); }

void CommonSceneView::OnMapSceneWndOpen(int, const EventArgs&) {
    QEventSystem::SendEvent(GameSystemEvents::OnEnterMapScene, EventArgs{this});
}

}  // namespace Norvane
