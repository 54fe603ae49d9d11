/*
 * Pins a chapter's item of the UI to its sphere in the 3D scene. Init must hand over camera and
 * sphere first; while one of them is missing, Follow leaves the item where it is.
 */
#include "storymodes/deepdiving/ChapterItemControl.h"

#include "storymodes/deepdiving/ChapterBgBallController.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ChapterItemControl::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("offset", offset); }

// Runs its body once, so Awake, Init and an owner that needs the parts early may call it in any
// order.
void ChapterItemControl::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = gameObject();
    detail = PanelParts::Get<Engine::Button>(root, "detail");
    button = PanelParts::Get<Engine::Button>(root, "button");
    name = PanelParts::Get<Engine::Text>(root, "name");
    info = PanelParts::Get<Engine::Text>(root, "info");
    icon = PanelParts::Get<Engine::Image>(root, "icon");
    hint = PanelParts::Get<Engine::Image>(root, "hint");
    bg = PanelParts::Get<Engine::Image>(root, "bg");
    title_bg = PanelParts::Get<Engine::Image>(root, "title_bg");
}

void ChapterItemControl::Init(Engine::Camera* camera, ChapterBgBallController* sphere) {
    Bind();
    renderCamera = camera;
    ball = sphere;
    Engine::Transform* up = transform()->parent();
    parent = up ? dynamic_cast<Engine::RectTransform*>(up) : nullptr;
    if (sphere) sphere->gameObject()->SetActive(true);
}

// Goes from the sphere's world position to screen pixels through the scene's camera, then from
// pixels to the parent's local space through the canvas's own event camera. The offset is added
// last, in that local space: a point at (100, 40) with an offset of (-10, 5) puts the item at (90,
// 45).
void ChapterItemControl::Follow() {
    ChapterBgBallController* sphere = ball.Get();
    Engine::Camera* camera = renderCamera.Get();
    Engine::RectTransform* into = parent.Get();
    auto* own = dynamic_cast<Engine::RectTransform*>(transform());
    if (!sphere || !camera || !into || !own) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(sphere->transform()->position());
    Engine::Canvas* canvas = Engine::Canvas::Of(gameObject());
    const Engine::UiCamera* ui = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    Engine::Vector2 local{};
    if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*into, {screen.x, screen.y}, ui, local))
        own->SetAnchoredPosition({local.x + offset.x, local.y + offset.y});
}

}  // namespace Norvane
