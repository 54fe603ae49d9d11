/*
 * Places root screen-space canvases and answers which canvas, camera and order apply to an object.
 * FitToScreen does the placing with the numbers from FitTarget and records what it fitted to;
 * LateUpdate compares that record with the present state and fits again only on a difference. All
 * canvases share g_treeSerial, so the walk up the parents is repeated only after HierarchyChanged
 * has raised it.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCamera.h"

namespace Engine {
namespace {
// Bumped whenever some canvas may have become a root or stopped being one.
std::uint64_t g_treeSerial = 1;
}  // namespace

void Canvas::HierarchyChanged() { ++g_treeSerial; }

void Canvas::SetScaleFactor(float f) {
    // Written so that NaN also ends up as 0.01. FitToScreen divides by this value, so it must not
    // reach zero.
    scaleFactor_ = f >= 0.01f ? f : 0.01f;
    fitted_ = false;
}

void Canvas::SetWorldCamera(Component* cameraComponent) {
    cameraComponent_ = cameraComponent;
    camera_.reset();
    fitted_ = false;
}
void Canvas::SetWorldCamera(std::shared_ptr<const UiCamera> camera) {
    camera_ = std::move(camera);
    // eventCamera asks the component first, so one left here would hide the new camera.
    cameraComponent_.Reset();
    fitted_ = false;
}

void Canvas::OnEnable() {
    HierarchyChanged();
    FitToScreen();
}

void Canvas::LateUpdate() {
    if (renderMode_ == RenderMode::WorldSpace) return;
    if (treeSerial_ != g_treeSerial) {
        treeSerial_ = g_treeSerial;
        const bool root = isRootCanvas();
        // A change of role makes the last fit worthless: a nested canvas that becomes a root has
        // to be placed even if the screen kept its size.
        if (root != root_) fitted_ = false;
        root_ = root;
    }
    if (!root_) return;
    if (fitted_ && fittedWidth_ == Screen::width() && fittedHeight_ == Screen::height()) {
        if (renderMode_ == RenderMode::ScreenSpaceOverlay) return;
        // A camera's canvas follows its camera.
        Vector3 centre;
        float units = 0;
        FitTarget(centre, units);
        if (centre == fittedCentre_ && units == fittedUnits_) return;
    }
    FitToScreen();
}

const UiCamera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (!root || root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    // A component that does not implement UiCamera gives null here; camera_ is not tried as a
    // substitute.
    if (Component* c = root->cameraComponent_.Get()) return dynamic_cast<const UiCamera*>(c);
    return root->camera_.get();
}

Canvas* Canvas::Of(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent()) {
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            auto* c = dynamic_cast<Canvas*>(o->GetComponentAt(i));
            // Disabled canvases are passed over, so a nested canvas counts as a root while all
            // those above it are disabled.
            if (c && c->enabled()) return c;
        }
    }
    return nullptr;
}

Canvas* Canvas::parentCanvas() const {
    const GameObject* go = gameObject();
    return go && go->parent() ? Of(go->parent()) : nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    Canvas* p = parentCanvas();
    // The recursion ends at the first overriding canvas or at the root. Order 5 without
    // overrideSorting under a root of order 2 is drawn with 2.
    return p ? p->effectiveSortingOrder() : sortingOrder_;
}

int Canvas::effectiveSortingLayerValue() const {
    if (overrideSorting_) return sortingLayerValue_;
    Canvas* p = parentCanvas();
    return p ? p->effectiveSortingLayerValue() : sortingLayerValue_;
}

void Canvas::FitToScreen() {
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    auto w = static_cast<float>(Screen::width());
    auto h = static_cast<float>(Screen::height());
    Vector3 centre;
    float unitsPerPixel = 1;
    FitTarget(centre, unitsPerPixel);
    Quaternion rot = Quaternion::identity();
    root_ = true;
    // The root test above has just been made for this serial, so LateUpdate need not repeat it.
    treeSerial_ = g_treeSerial;
    fitted_ = true;
    fittedWidth_ = Screen::width();
    fittedHeight_ = Screen::height();
    fittedCentre_ = centre;
    fittedUnits_ = unitsPerPixel;
    // A 1920 x 1080 screen with scaleFactor 2 gives a size of 960 x 540, which the scale below
    // brings back to 1920 x 1080 pixels.
    Vector2 size{w / scaleFactor_, h / scaleFactor_};
    if (rt->sizeDelta() != size || rt->anchorMin() != Vector2{0, 0} || rt->anchorMax() != Vector2{0, 0}) {
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta(size);
    }
    float s = scaleFactor_ * unitsPerPixel;
    rt->SetLocalScale({s, s, s});
    rt->SetLocalRotation(rot);
    rt->SetPosition(centre);
}

void Canvas::FitTarget(Vector3& centre, float& unitsPerPixel) const {
    auto w = static_cast<float>(Screen::width());
    auto h = static_cast<float>(Screen::height());
    centre = {w / 2, h / 2, 0};
    unitsPerPixel = 1;
    const UiCamera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? eventCamera() : nullptr;
    // A ScreenSpaceCamera canvas without a camera keeps the overlay placement set above, one unit
    // per pixel.
    if (!cam) return;
    centre = cam->ScreenToWorldPoint({w / 2, h / 2, planeDistance_});
    // The world distance between two neighbouring pixels at planeDistance_ is the size of one
    // pixel there.
    Vector3 right = cam->ScreenToWorldPoint({w / 2 + 1, h / 2, planeDistance_});
    unitsPerPixel = (right - centre).magnitude();
}

void Canvas::VisitProperties(PropertyVisitor& v) {
    v.Enum("renderMode", renderMode_);
    v.Field("sortingOrder", sortingOrder_);
    v.Field("overrideSorting", overrideSorting_);
    v.Field("sortingLayerName", sortingLayerName_);
    v.Field("sortingLayerValue", sortingLayerValue_);
    v.Field("planeDistance", planeDistance_);
    v.Field("scaleFactor", scaleFactor_);
    // Field writes straight into the member, so a value just read goes through the setter to get
    // its lower limit.
    if (v.reading()) SetScaleFactor(scaleFactor_);
}

}  // namespace Engine
