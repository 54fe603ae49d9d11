#include "storymodes/deepdiving/ChapterItemControl.h"

#include "storymodes/deepdiving/ChapterBgBallController.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Norvane {

void ChapterItemControl::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("offset", offset); }

void ChapterItemControl::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = gameObject();
    detail = Engine::Find<Engine::Button>(root, "detail");
    button = Engine::Find<Engine::Button>(root, "button");
    name = Engine::Find<Engine::Text>(root, "name");
    info = Engine::Find<Engine::Text>(root, "info");
    icon = Engine::Find<Engine::Image>(root, "icon");
    hint = Engine::Find<Engine::Image>(root, "hint");
    bg = Engine::Find<Engine::Image>(root, "bg");
    title_bg = Engine::Find<Engine::Image>(root, "title_bg");
}

void ChapterItemControl::Init(Engine::Camera* camera, ChapterBgBallController* sphere) {
    Bind();
    renderCamera = camera;
    ball = sphere;
    Engine::Transform* up = transform()->parent();
    parent = up ? dynamic_cast<Engine::RectTransform*>(up) : nullptr;
    if (sphere) sphere->gameObject()->SetActive(true);
}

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
