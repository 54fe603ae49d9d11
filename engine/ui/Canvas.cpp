#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCamera.h"

namespace Engine {

void Canvas::SetScaleFactor(float f) { scaleFactor_ = f >= 0.01f ? f : 0.01f; }

void Canvas::SetWorldCamera(Component* cameraComponent) {
    cameraComponent_ = cameraComponent;
    camera_.reset();
}
void Canvas::SetWorldCamera(std::shared_ptr<const UiCamera> camera) {
    camera_ = std::move(camera);
    cameraComponent_.Reset();
}

const UiCamera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (!root || root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Component* c = root->cameraComponent_.Get()) return dynamic_cast<const UiCamera*>(c);
    return root->camera_.get();
}

Canvas* Canvas::Of(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent()) {
        for (auto* c : o->GetComponents<Canvas>())
            if (c->enabled()) return c;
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
    const UiCamera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? eventCamera() : nullptr;
    Vector3 centre{w / 2, h / 2, 0};
    float unitsPerPixel = 1;
    Quaternion rot = Quaternion::identity();
    if (cam) {
        centre = cam->ScreenToWorldPoint({w / 2, h / 2, planeDistance_});
        Vector3 right = cam->ScreenToWorldPoint({w / 2 + 1, h / 2, planeDistance_});
        unitsPerPixel = (right - centre).magnitude();
    }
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

void Canvas::VisitProperties(PropertyVisitor& v) {
    v.Enum("renderMode", renderMode_);
    v.Field("sortingOrder", sortingOrder_);
    v.Field("overrideSorting", overrideSorting_);
    v.Field("sortingLayerName", sortingLayerName_);
    v.Field("sortingLayerValue", sortingLayerValue_);
    v.Field("planeDistance", planeDistance_);
    v.Field("scaleFactor", scaleFactor_);
    if (v.reading()) SetScaleFactor(scaleFactor_);
}

}  // namespace Engine
