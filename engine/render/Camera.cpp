/*
 * Converts points between world, viewport and screen space and keeps the list of enabled cameras.
 * World points go through the camera's local space, are divided by the view's half extents to give
 * viewport values, and are then scaled by the pixel rectangle; the way back undoes these steps in
 * reverse order. The enable and disable hooks maintain the list that main and allCameras read.
 */
#include "engine/render/Camera.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Enabled cameras in the order they were enabled. A camera leaves the list in OnDisable (which
// also runs when it is destroyed) or, at the latest, in its destructor.
std::vector<Camera*>& Enabled() {
    // Never deleted, so a camera destroyed during program exit can still remove itself.
    static auto* list = new std::vector<Camera*>();
    return *list;
}

void Remove(Camera* c) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

}  // namespace

Camera::~Camera() { Remove(this); }

void Camera::OnEnable() {
    // Removing first keeps a camera from being listed twice and moves it to the end.
    Remove(this);
    Enabled().push_back(this);
}

void Camera::OnDisable() { Remove(this); }

void Camera::SetFieldOfView(float degrees) {
    // NaN would pass through the clamp, since its comparisons are false. The upper bound keeps the
    // half angle below 90 degrees, where the tangent has no finite value.
    if (!std::isfinite(degrees)) return;
    fieldOfView_ = std::clamp(degrees, 1e-5f, 179.0f);
}

Rect Camera::pixelRect() const {
    float w, h;
    if (targetTexture_) {
        w = static_cast<float>(targetTexture_->width());
        h = static_cast<float>(targetTexture_->height());
    } else {
        w = static_cast<float>(Application::Settings().screenWidth);
        h = static_cast<float>(Application::Settings().screenHeight);
    }
    // The viewport rectangle, clipped to the target.
    float x0 = std::clamp(rect_.x, 0.0f, 1.0f), y0 = std::clamp(rect_.y, 0.0f, 1.0f);
    // Both edges are clipped, not the width: x 0.5 with width 1 on a target 200 pixels wide gives
    // x 100 and width 100.
    float x1 = std::clamp(rect_.x + rect_.width, 0.0f, 1.0f), y1 = std::clamp(rect_.y + rect_.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// Undoes ToWorld: position first, then rotation. Scale is left out of both, so scaling the object
// does not change the view.
Vector3 Camera::ToLocal(Vector3 world) const {
    const Transform* t = transform();
    if (!t) return world;
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::ToWorld(Vector3 local) const {
    const Transform* t = transform();
    if (!t) return local;
    return t->position() + t->rotation() * local;
}

// A 90 degree field at distance 10 gives a half height of 10 * tan(45) = 10. An orthographic view
// ignores the distance.
Vector2 Camera::Extent(float distance) const {
    float halfHeight = orthographic_ ? orthographicSize_
                                     : distance * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = ToLocal(world);
    // A point in the camera's own plane has no perspective projection; it is taken as a hair
    // in front so the answer stays finite.
    float z = v.z;
    if (!orthographic_ && std::fabs(z) < 1e-6f) z = z < 0 ? -1e-6f : 1e-6f;
    // Behind a perspective camera z is negative and so are the extents, which mirrors the point;
    // callers can tell by the negative z returned.
    Vector2 e = Extent(orthographic_ ? 1.0f : z);
    float ex = e.x != 0 ? e.x : 1e-6f, ey = e.y != 0 ? e.y : 1e-6f;
    return {v.x / ex * 0.5f + 0.5f, v.y / ey * 0.5f + 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
    Vector2 e = Extent(p.z);
    return ToWorld({(p.x - 0.5f) * 2.0f * e.x, (p.y - 0.5f) * 2.0f * e.y, p.z});
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
    Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (p.x - r.x) / r.width : 0.0f, r.height > 0 ? (p.y - r.y) / r.height : 0.0f, p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, near_});
    Vector3 direction;
    if (orthographic_) {
        direction = ToWorld(Vector3::forward()) - ToWorld(Vector3::zero());
    } else {
        // Uses depth 1 instead of the near distance, so a near plane at 0 still gives a direction.
        direction = ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - ToWorld(Vector3::zero());
    }
    return {onNear, direction.normalized()};
}

Camera* Camera::main() {
    // Takes the first match in enabling order; depth plays no part.
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled() && c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Sorts the copy, so the enabling order that main relies on is untouched.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return out;
}

void Camera::VisitProperties(PropertyVisitor& v) {
    v.Field("orthographic", orthographic_);
    v.Field("orthographicSize", orthographicSize_);
    v.Field("fieldOfView", fieldOfView_);
    v.Field("nearClipPlane", near_);
    v.Field("farClipPlane", far_);
    v.Field("depth", depth_);
    v.Field("cullingMask", cullingMask_);
    v.Field("backgroundColor", backgroundColor_);
    v.Field("rect", rect_);
    // Reading writes the field directly, past the setter's limits. The setter ignores a non-finite
    // value, so it is replaced by 60 first.
    if (v.reading()) SetFieldOfView(std::isfinite(fieldOfView_) ? fieldOfView_ : 60.0f);
}

}  // namespace Engine
