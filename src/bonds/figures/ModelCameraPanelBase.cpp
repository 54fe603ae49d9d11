/*
 * Drives a figure camera screen from the frame update. BuildCamera binds the parts and loads the
 * figure template, and has to run before anything else here has something to work on. Update then
 * works in two states told apart by spawnObj_: while it is empty the markers are moved and one
 * touch may place the figure, and once it is set the touches go to SingleTouch or MultiTouch.
 * Those two share start values that a frame without touches resets. DestroyFigure leads back to
 * the first state. The photo runs beside this as a coroutine.
 */
#include "bonds/figures/ModelCameraPanelBase.h"

#include "bonds/figures/GarageKitModel.h"
#include "bonds/figures/ModelCameraModelController.h"
#include "bonds/figures/ModelCameraPlaneTemple.h"
#include "bonds/figures/ModelPhotoConfirmPanel.h"
#include "bonds/figures/ModelPhotoConfirmPanelData.h"
#include "bonds/figures/ModelProxy.h"
#include "bonds/photo/CharactorCameraPanel.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Physics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "tables/TexIconModel.h"
#include "ui/dialogs/EffectPanel.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

namespace {

constexpr const char* kTexture = "model_camera_ar";
constexpr const char* kFigureFolder = "Prefabs/Model/";

Engine::Ray RayThrough(Engine::Camera& camera, Engine::Vector2 screen) {
    return camera.ScreenPointToRay({screen.x, screen.y, 0});
}

// An exact zero stands for "no start point recorded yet"; Update writes it when no finger is down
// and MultiTouch tests for it.
bool IsZero(Engine::Vector2 v) { return v.x == 0 && v.y == 0; }

// The component has to sit on the hit object itself: parents and children are not searched, and a
// hit without an object counts as no surface.
ModelCameraPlaneTemple* SurfaceOf(const Engine::RaycastHit& hit) {
    Engine::GameObject* object = hit.gameObject();
    return object ? object->GetComponent<ModelCameraPlaneTemple>() : nullptr;
}

}  // namespace

Engine::Camera* ModelCameraPanelBase::arCamera() const { return ar_camera_.Get(); }

void ModelCameraPanelBase::SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the whole object that carries the component, not just the component. A part that was
// not found is passed over.
void ModelCameraPanelBase::SetShown(Engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

void ModelCameraPanelBase::ShowLog(std::string_view text) const {
    Engine::Log::Info("[ {0}:]{1}", logName_, text);
}

// A null kit, or one whose icon row is missing, still builds the screen: only the template stays
// empty, which Place later takes as a reason to place nothing.
void ModelCameraPanelBase::BuildCamera(int state, const GarageKit* kit) {
    state_ = state;
    Engine::GameObject* root = gameObject();
    ar_bg_ = PanelParts::Get<Engine::RawImage>(root, "ar_bg");
    top_ = PanelParts::Find<Engine::GameObject>(root, "top");
    back_ = PanelParts::Get<Engine::Button>(root, "top/back");
    description_ = PanelParts::Get<Engine::Button>(root, "top/description");
    bottom_ = PanelParts::Find<Engine::GameObject>(root, "bottom");
    reset_ = PanelParts::Get<Engine::Button>(root, "bottom/reset");
    take_photo_ = PanelParts::Get<Engine::Button>(root, "bottom/take_photo");
    click_screen_ = PanelParts::Find<Engine::GameObject>(root, "click_screen");
    description_panel_ = PanelParts::Find<Engine::GameObject>(root, "description_panel");
    description_cover_ = PanelParts::Get<Engine::Button>(root, "description_panel/description_cover");
    ar_camera_ = PanelParts::Get<Engine::Camera>(root, "ar_set/ar_camera");
    // The set lives in world units: out of the scaled canvas, a root of the scene until the
    // screen goes.
    ar_set_ = PanelParts::Find<Engine::GameObject>(root, "ar_set");
    if (Engine::GameObject* set = ar_set_.Get()) set->transform()->SetParent(nullptr, false);

    const int w = Engine::Screen::width(), h = Engine::Screen::height();
    texture_ = std::make_shared<Engine::RenderTexture>(w, h, 32, Engine::RenderTextureFormat::ARGB32);
    texture_->Create();
    if (Engine::RawImage* image = ar_bg_.Get()) image->SetTexture(kTexture);
    if (Engine::Camera* cam = ar_camera_.Get()) cam->SetTargetTexture(texture_);

    // The kit names its prefab through the icon table: model 601 with picName "kit_rain" loads
    // "Prefabs/Model/kit_rain".
    const TexIcon* icon = kit ? TexIconModel::Instance().GetTexIconById(kit->model) : nullptr;
    figureTemplate_ = icon ? Engine::Resources::LoadTemplate(kFigureFolder + icon->picName) : nullptr;
    if (!figureTemplate_) ShowLog("no figure template for " + std::to_string(kit ? kit->id : 0));

    // In screen pixels, like the touch positions, because both go through RayThrough. The halves
    // are whole numbers: a width of 751 gives 375.
    center = {float(w / 2), float(h / 2)};
    SetShown(description_panel_.Get(), false);
}

// The buttons are those BuildCamera bound, so it has to run first. Back and reset end in the
// derived panel's overrides.
void ModelCameraPanelBase::RegisterUIEvent() {
    UIInput::AddOnClickEvent(back_.Get(), this, [this] { OnbackClick(); });
    UIInput::AddOnClickEvent(reset_.Get(), this, [this] { OnresetClick(); });
    UIInput::AddOnClickEvent(description_.Get(), this, [this] { OndescriptionClick(); });
    UIInput::AddOnClickEvent(take_photo_.Get(), this, [this] { Ontake_photoClick(); });
    UIInput::AddOnClickEvent(description_cover_.Get(), this, [this] { Ondescription_coverClick(); });
}

void ModelCameraPanelBase::ClearUIComponents() {
    // BuildCamera moved the set out of this panel's hierarchy, so it would not go with the panel
    // and has to be destroyed by hand.
    if (Engine::GameObject* set = ar_set_.Get()) Engine::Destroy(set);
    ar_set_ = nullptr;
    ar_bg_ = nullptr;
    top_ = bottom_ = click_screen_ = description_panel_ = nullptr;
    description_ = reset_ = back_ = take_photo_ = description_cover_ = nullptr;
    ar_camera_ = nullptr;
}

void ModelCameraPanelBase::Update() {
    UIPanel::Update();
    // FollowSurface, Place and the one-finger handler all dereference the camera without a check
    // of their own.
    if (!ar_camera_) return;
    if (!spawnObj_) {
        FollowSurface();
        // Exactly one finger places; two at once leave the screen waiting.
        if (Engine::Input::touchCount() == 1) Place();
        return;
    }
    const int touches = Engine::Input::touchCount();
    // With all fingers up, the gesture state goes back to its start. The zeroed pinch points make
    // the next MultiTouch record new ones instead of measuring against the last pinch.
    if (touches == 0) {
        touchInModel = false;
        singleTouching = false;
        singleTouchPosition = {};
        singleTouchRotation = {};
        multiTouchPosition_1 = multiTouchPosition_2 = {};
        modelScale = 1;
    } else if (touches == 1) {
        SingleTouch();
    } else {
        MultiTouch();
    }
}

// Goes through all hits, so surfaces lying behind one another each get their own marker moved. A
// surface the ray misses keeps its marker where it last was.
void ModelCameraPanelBase::FollowSurface() {
    for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(RayThrough(*ar_camera_, center))) {
        ModelCameraPlaneTemple* surface = SurfaceOf(hit);
        if (surface && surface->display) surface->display->transform()->SetPosition(hit.point);
    }
}

void ModelCameraPanelBase::Place() {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(RayThrough(*ar_camera_, Engine::Input::GetTouch(0).position), hit)) return;
    // The one hit Raycast returns must be a surface itself; a hit on something else places
    // nothing, and the next frame tries again.
    if (!SurfaceOf(hit)) return;
    Engine::GameObject* parent = FigureParent();
    if (!figureTemplate_ || !parent) return;
    Engine::GameObject* figure = Engine::Instantiate(*figureTemplate_, parent);
    if (!figure) return;
    Engine::Transform* t = figure->transform();
    t->SetLocalScale({kPlacedScale, kPlacedScale, kPlacedScale});
    t->SetPosition(hit.point);
    // Only the yaw gets the half turn: a surface at yaw 30 gives a figure at 210, with the
    // surface's pitch and roll kept.
    t->SetRotation(Engine::Quaternion::Euler(hit.gameObject()->transform()->eulerAngles() + Engine::Vector3{0, 180, 0}));
    // Speed 0 holds the figure in a still pose while its action is locked.
    if (auto* animator = figure->GetComponentInChildren<Engine::Animator>())
        animator->SetSpeed(ModelProxy::ActionUnlocked(state_) ? 1.0f : 0.0f);
    // Set before the hook, so OnFigurePlaced can already reach the figure through spawnObj().
    spawnObj_ = figure;
    SetShown(reset_.Get(), true);
    SetShown(click_screen_.Get(), false);
    OnFigurePlaced();
    // Without a collider the figure gets no mark: it can still be turned and scaled, but a drag
    // never counts as starting on it.
    if (auto* box = figure->GetComponentInChildren<Engine::Collider>())
        box->gameObject()->AddComponent<ModelCameraModelController>();
}

// Needs a placed figure and one touch. The first contact decides between sliding and turning, and
// the moves that follow keep to that choice.
void ModelCameraPanelBase::SingleTouch() {
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    Engine::Transform* figure = spawnObj_->transform();
    const Engine::Ray ray = RayThrough(*ar_camera_, touch.position);
    if (touch.phase == Engine::TouchPhase::Began) {
        singleTouching = true;
        singleTouchPosition = touch.position;
        singleTouchRotation = figure->eulerAngles();
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(ray, hit))
            touchInModel = hit.gameObject() && hit.gameObject()->GetComponent<ModelCameraModelController>();
    } else if (touch.phase == Engine::TouchPhase::Moved) {
        if (touchInModel) {
            // All hits are needed because the figure's own collider can lie in the ray's way; the
            // first one the derived panel accepts takes the figure.
            for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(ray)) {
                if (!hit.gameObject() || !IsDragSurface(hit.gameObject())) continue;
                figure->SetPosition(hit.point);
                break;
            }
        } else {
            // Reckoned from the start of the drag, not added up frame by frame: a start yaw of 90
            // and a finger going from x 100 to 140 give 50.
            figure->SetRotation(Engine::Quaternion::Euler(
                singleTouchRotation - Engine::Vector3{0, touch.position.x - singleTouchPosition.x, 0}));
        }
    }
}

// Uses the first two touches, however many there are, and needs a placed figure.
void ModelCameraPanelBase::MultiTouch() {
    const Engine::Touch a = Engine::Input::GetTouch(0), b = Engine::Input::GetTouch(1);
    Engine::Transform* figure = spawnObj_->transform();
    // A pinch starts either when a second finger joins a single touch or when two land after a
    // frame without touches. This frame only records the start, so the scale does not jump.
    if (singleTouching || (IsZero(multiTouchPosition_1) && IsZero(multiTouchPosition_2))) {
        multiTouchPosition_1 = a.position;
        multiTouchPosition_2 = b.position;
        modelScale = figure->localScale().x;
    } else if (a.phase == Engine::TouchPhase::Moved || b.phase == Engine::TouchPhase::Moved) {
        const float start = Engine::Vector2::Distance(multiTouchPosition_1, multiTouchPosition_2);
        // Start points that coincide give no ratio: the scale stays.
        if (start > 0) {
            // A start scale of 0.1 with fingers 200 pixels apart becomes 0.15 at 300. It builds on
            // the scale at the start, so frames do not compound.
            const float s = modelScale * (Engine::Vector2::Distance(a.position, b.position) / start);
            figure->SetLocalScale({s, s, s});
        }
    }
    // Cleared so that the next frame measures the pinch instead of recording a new start.
    singleTouching = false;
}

void ModelCameraPanelBase::DestroyFigure() {
    if (Engine::GameObject* figure = spawnObj_.Get()) {
        // Gone for this frame's rays too, not only at the frame's end.
        figure->SetActive(false);
        Engine::Destroy(figure);
    }
    // An empty spawnObj_ sends Update back to following surfaces and placing.
    spawnObj_ = nullptr;
}

void ModelCameraPanelBase::OndescriptionClick() {
    UIBlur::GenerateBlurBackground(description_cover_.Get(), false);
    SetShown(description_panel_.Get(), true);
}

void ModelCameraPanelBase::Ondescription_coverClick() { SetShown(description_panel_.Get(), false); }

void ModelCameraPanelBase::Ontake_photoClick() {
    // Stays off until GetTexture2d has read the picture, so a second tap cannot start another
    // capture meanwhile.
    if (Engine::Button* b = take_photo_.Get()) b->SetInteractable(false);
    StartCoroutine(GetTexture2d());
}

void ModelCameraPanelBase::ShowBars(bool shown) {
    SetShown(back_.Get(), shown);
    SetShown(top_.Get(), shown);
    SetShown(bottom_.Get(), shown);
    // The effect panel is a separate panel that would show up in the photo, so it is switched
    // together with the bars if it exists.
    if (UIPanel* effect = UIMgr::GetPanel(EffectPanel::NAME)) effect->gameObject()->SetActive(shown);
}

// The order matters: hide the bars, let the frame finish drawing without them, read the pixels,
// and only then bring bars and button back. The confirmation opens last, so it is not in the
// picture.
Engine::Routine ModelCameraPanelBase::GetTexture2d() {
    ShowBars(false);
    co_await Engine::EndOfFrame();
    const Engine::Rect rect = CharactorCameraPanel::CaptureRect();
    auto picture = std::make_shared<Engine::Texture2D>(int(rect.width), int(rect.height), Engine::TextureFormat::RGB24, false);
    picture->ReadPixels(rect, 0, 0);
    picture->Compress(true);
    picture->Apply();
    if (Engine::Button* b = take_photo_.Get()) b->SetInteractable(true);
    ShowBars(true);
    auto confirm = std::make_shared<ModelPhotoConfirmPanelData>();
    confirm->texture = picture;
    UIMgr::OpenPanel<ModelPhotoConfirmPanel>(UILevel::Level3, confirm, {}, {}, true);
}

}  // namespace Norvane
