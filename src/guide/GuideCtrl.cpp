/*
 * Prepares the mask's canvas and material in Awake and then calls PlayShrinkAnim on every frame.
 * That method and InitData are empty in the base, so a derived mask supplies the hole and its
 * motion, using GetRoundPos for the target's place on the canvas.
 */
#include "guide/GuideCtrl.h"

#include "engine/Developer.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/QUIManager.h"

namespace Norvane {

bool GuideCtrl::IsRaycastLocationValid(Engine::Vector2, const Engine::UiCamera*) const { return true; }

void GuideCtrl::SetMatShader() { mShaderName = "UI/Default"; }

void GuideCtrl::Play() {
    // Set before InitData, so an override of InitData already sees the animation switched on.
    ShowAnim = true;
    InitData();
}

void GuideCtrl::Awake() {
    Image::Awake();
    QUIManager* ui = QUIManager::TryInstance();
    mCanvas = ui ? ui->RootCanvas() : nullptr;
    if (!mCanvas) Engine::Log::Error("There is not a Canvas!");
    // Virtual, and called before the material is made, so the shader name an override chooses is
    // the one used in both lines below.
    SetMatShader();
    mMaterial = std::make_shared<Engine::Material>(mShaderName);
    SetMaterial(mShaderName);
}

void GuideCtrl::Update() {
    if (Engine::kDeveloperBuild && Engine::Input::GetShortcutDown(Engine::KeyCode::A)) Play();
    PlayShrinkAnim();
}

Engine::Vector2 GuideCtrl::World2CanvasPos(Engine::Canvas* canvas, Engine::Vector3 world) {
    auto* rect = canvas ? dynamic_cast<Engine::RectTransform*>(canvas->transform()) : nullptr;
    // Without a canvas rectangle the world x and y are returned unconverted.
    if (!rect) return {world.x, world.y};
    const Engine::UiCamera* camera = canvas->gameObject()->GetComponent<Engine::Camera>();
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {world.x, world.y}, camera, local);
    return local;
}

std::vector<Engine::Vector2> GuideCtrl::GetRoundPos() const {
    Engine::RectTransform* target = Target.Get();
    if (!target) return {};
    const auto corners = target->GetWorldCorners();
    Engine::Canvas* canvas = mCanvas.Get();
    const Engine::Vector2 bl = World2CanvasPos(canvas, corners[0]);
    const Engine::Vector2 tl = World2CanvasPos(canvas, corners[1]);
    const Engine::Vector2 br = World2CanvasPos(canvas, corners[3]);
    // Sizes are measured after conversion, so they are in canvas units. Corners (0,0), (0,50),
    // (100,50), (100,0) that convert unchanged give half sizes 50 and 25 around (50,25), and the
    // result is (50,50), (100,25), (50,0), (0,25).
    const float halfW = (br - bl).magnitude() * 0.5f;
    const float halfH = (tl - bl).magnitude() * 0.5f;
    const Engine::Vector3 mid{corners[0].x + (corners[3].x - corners[0].x) * 0.5f,
                              corners[0].y + (corners[1].y - corners[0].y) * 0.5f, 0};
    const Engine::Vector2 c = World2CanvasPos(canvas, mid);
    return {{c.x, c.y + halfH}, {c.x + halfW, c.y}, {c.x, c.y - halfH}, {c.x - halfW, c.y}};
}

void GuideCtrl::VisitProperties(Engine::PropertyVisitor& visitor) {
    Image::VisitProperties(visitor);
    visitor.Field("ShowAnim", ShowAnim);
    visitor.Field("ShrinkTime", ShrinkTime);
}

}  // namespace Norvane
