/*
 * Takes the entry's world position through the tree camera to a screen point, and from there into
 * the parent rectangle's local space.
 */
#include "articles/ancestors/AncestorButtonView.h"

#include "articles/ancestors/AncestorEntryView.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Norvane {

void AncestorButtonView::Follow() {
    AncestorEntryView* e = entry.Get();
    Engine::Camera* camera = renderCamera.Get();
    Engine::RectTransform* into = parent.Get();
    auto* own = dynamic_cast<Engine::RectTransform*>(transform());
    // If any of these is gone, the button stays where it was last placed.
    if (!e || !camera || !into || !own) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(e->transform()->position());
    Engine::Canvas* canvas = Engine::Canvas::Of(gameObject());
    // Outside a canvas there is no event camera, and null is passed on.
    const Engine::UiCamera* ui = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    Engine::Vector2 local{};
    if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*into, {screen.x, screen.y}, ui, local))
        own->SetAnchoredPosition(local);
}

}  // namespace Norvane
