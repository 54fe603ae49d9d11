/*
 * Works out a UI rectangle from its parent's rectangle, its anchors, pivot and size delta, and
 * converts points between screen, world and local space. Sizes are computed on request by walking
 * up the parents, while the position is stored as the Transform's local position and the anchored
 * position is derived from it. Setters that can alter the rectangle therefore read their anchored
 * position first, then change the fields inside KeepingChildren, which re-places the subtree and
 * reports a changed size to LayoutRebuilder. A change of parent follows the same pattern, split
 * across two callbacks.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

namespace {
// Anchored positions of every rectangle below `go` (through rectangles only), depth first.
void CaptureSubtree(const GameObject* go, std::vector<Vector3>& out) {
    // A child without a RectTransform is skipped with all below it: rectangles there measure from
    // a zero parent rectangle, which no change here affects.
    for (std::size_t i = 0; i < go->childCount(); ++i) {
        const GameObject* child = go->GetChild(i);
        if (auto* rt = dynamic_cast<const RectTransform*>(child->transform())) {
            out.push_back(rt->anchoredPosition3D());
            CaptureSubtree(child, out);
        }
    }
}
}  // namespace

// Must walk in the same order as CaptureSubtree, because saved positions are matched by count
// alone; `at` runs on through the recursion.
void RectTransform::RestoreSubtree(GameObject* go, const std::vector<Vector3>& saved, std::size_t& at) {
    for (std::size_t i = 0; i < go->childCount() && at < saved.size(); ++i) {
        GameObject* child = go->GetChild(i);
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) {
            rt->PlaceRaw(saved[at++]);
            RestoreSubtree(child, saved, at);
        }
    }
}

template <class F>
void RectTransform::KeepingChildren(F&& change) {
    GameObject* go = gameObject();
    // A change of size marks the layouts that read it; those that run now mark nothing.
    const bool watch = go && go->activeInHierarchy() && !LayoutRebuilder::rebuilding();
    const Vector2 before = watch ? size() : Vector2{};
    // The destructor covers both exits and runs after the children are placed again. A change that
    // leaves the size equal, such as a new pivot, marks nothing.
    struct SizeWatch {
        RectTransform& self;
        bool watch;
        Vector2 before;
        ~SizeWatch() {
            if (watch && !(self.size() == before)) LayoutRebuilder::MarkSizeChanged(self.gameObject());
        }
    } sizeWatch{*this, watch, before};
    if (!go || go->childCount() == 0) {
        change();
        return;
    }
    // Children keep their anchored positions relative to this rectangle (and theirs to
    // theirs): read the whole subtree before the change, place it again after. The buffer is
    // reused, so layout passes allocate nothing once warm.
    static std::vector<Vector3> buffer;
    std::vector<Vector3> saved;
    // Taking the storage out of the static leaves a nested call an empty buffer, so it cannot
    // overwrite these positions.
    saved.swap(buffer);
    saved.clear();
    CaptureSubtree(go, saved);
    change();
    std::size_t at = 0;
    RestoreSubtree(go, saved, at);
    saved.swap(buffer);
}

// Example: in a parent rect of x -100, width 200, with both x anchors 0, the reference is -100, so
// an anchored x of 10 gives a local x of -90.
void RectTransform::PlaceRaw(Vector3 anchored) {
    Vector2 ref = AnchorReference(parentRect());
    SetLocalPosition({ref.x + anchored.x, ref.y + anchored.y, anchored.z});
}

Rect RectTransform::parentRect() const {
    const GameObject* go = gameObject();
    if (!go || !go->parent()) return {};
    if (auto* p = dynamic_cast<const RectTransform*>(go->parent()->transform())) return p->rect();
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& p) const {
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {p.x + p.width * ax, p.y + p.height * ay};
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 ref = AnchorReference(parentRect());
    Vector3 lp = localPosition();
    return {lp.x - ref.x, lp.y - ref.y, lp.z};
}
Vector2 RectTransform::anchoredPosition() const {
    Vector3 a = anchoredPosition3D();
    return {a.x, a.y};
}

// Moving alone changes neither size nor pivot, so the children's local positions stay right
// without KeepingChildren.
void RectTransform::Place(Vector3 anchored) { PlaceRaw(anchored); }

void RectTransform::SetAnchoredPosition(Vector2 p) { Place({p.x, p.y, localPosition().z}); }
void RectTransform::SetAnchoredPosition3D(Vector3 p) { Place(p); }

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
// Holds the anchored position and sizeDelta, not the place or size on screen. Under a parent 200
// wide, going from equal x anchors to 0 and 1 with a sizeDelta of 100 widens the rectangle from
// 100 to 300.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Vector3 a = anchoredPosition3D();
    KeepingChildren([&] {
        anchorMin_ = min;
        anchorMax_ = max;
        PlaceRaw(a);
    });
}

// With equal anchors the local position stays and the rectangle shifts around it: at width 100,
// pivot 0.5 to 0 turns x -50..50 into 0..100. The children's references shift too, hence
// KeepingChildren.
void RectTransform::SetPivot(Vector2 v) {
    Vector3 a = anchoredPosition3D();
    KeepingChildren([&] {
        pivot_ = v;
        PlaceRaw(a);
    });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Vector3 a = anchoredPosition3D();
    KeepingChildren([&] {
        sizeDelta_ = v;
        PlaceRaw(a);
    });
}

// Example: parent width 200, anchors 0 and 1, sizeDelta -20 and pivot 0.5 give width 180 and x
// -90.
Rect RectTransform::rect() const {
    Rect p = parentRect();
    float w = p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// Example: anchored x 10, sizeDelta 100 and pivot 0.5 give -40 here and 60 from offsetMax.
Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner and leaves offsetMax as it was. From anchored x 10, sizeDelta 100,
// pivot 0.5, setting -20 gives off 20, sizeDelta 80 and anchored 20, so offsetMax is still 20 + 40
// = 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 off = v - offsetMin();
    Vector3 a = anchoredPosition3D();
    KeepingChildren([&] {
        sizeDelta_ = sizeDelta_ - off;
        PlaceRaw({a.x + off.x * (1 - pivot_.x), a.y + off.y * (1 - pivot_.y), a.z});
    });
}
// The mirror case: the pivot moves by its own share of the shift, which keeps offsetMin fixed.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 off = v - offsetMax();
    Vector3 a = anchoredPosition3D();
    KeepingChildren([&] {
        sizeDelta_ = sizeDelta_ + off;
        PlaceRaw({a.x + off.x * pivot_.x, a.y + off.y * pivot_.y, a.z});
    });
}

// Takes the anchors' span off the wanted size: 150 across a parent 200 wide with anchors 0 and 1
// needs a sizeDelta of -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect p = parentRect();
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal) sd.x = size - p.width * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - p.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_;
    Vector3 a = anchoredPosition3D();
    if (horizontal) {
        amin.x = amax.x = anchor;
        sd.x = size;
        // The offset runs from the edge to the pivot. For inset 10, size 50 and pivot 0.5 it is 35
        // from the left edge and -35 from the right.
        a.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        amin.y = amax.y = anchor;
        sd.y = size;
        a.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    // One change for all the fields, so the children are re-placed once and the size is compared
    // once.
    KeepingChildren([&] {
        anchorMin_ = amin;
        anchorMax_ = amax;
        sizeDelta_ = sd;
        PlaceRaw(a);
    });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order: position, rotation, scale. An axis scaled to zero gives
// 0 through SafeDiv.
Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    Vector3 v = Quaternion::Inverse(rotation()) * (world - position());
    Vector3 s = lossyScale();
    return {SafeDiv(v.x, s.x), SafeDiv(v.y, s.y), SafeDiv(v.z, s.z)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    for (auto& p : c) p = TransformPoint(p);
    return c;
}

Rect RectTransform::worldRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::CountLayoutControllers() {
    // Both flags are cleared first, so an inactive or dying object, or one with no enabled
    // controller, ends with false.
    hasLayoutController_ = false;
    hasLayoutGroup_ = false;
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy() || go->IsDestroying()) return;
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (!c->enabled() || c->IsDestroying() || !dynamic_cast<ILayoutController*>(c)) continue;
        hasLayoutController_ = true;
        if (dynamic_cast<LayoutGroup*>(c)) hasLayoutGroup_ = true;
    }
}

void RectTransform::OnEnable() {
    CountLayoutControllers();
    LayoutRebuilder::MarkLayoutForRebuild(gameObject());
}

void RectTransform::OnDisable() {
    hasLayoutController_ = false;
    hasLayoutGroup_ = false;
    LayoutRebuilder::MarkLeaving(gameObject());
}

void RectTransform::OnSiblingIndexChanged() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

void RectTransform::OnBeforeParentChange() {
    // The layout it leaves.
    LayoutRebuilder::MarkLayoutForRebuild(gameObject());
    // Read while the old parent still applies; afterwards the same local position would be
    // measured from another reference.
    savedAnchored_ = anchoredPosition3D();
    savedChildren_.clear();
    if (gameObject()) CaptureSubtree(gameObject(), savedChildren_);
}

void RectTransform::OnAfterParentChange(bool worldPositionStays) {
    // When the world position stays, the anchored position is left to come out differently under
    // the new parent.
    if (!worldPositionStays) PlaceRaw(savedAnchored_);
    // The rectangles below follow this one's size under its new parent.
    std::size_t at = 0;
    if (gameObject()) RestoreSubtree(gameObject(), savedChildren_, at);
    savedChildren_.clear();
    // The layout it joins, and its size under the new parent; a canvas in it or below may have
    // become a root or stopped being one.
    LayoutRebuilder::MarkSizeChanged(gameObject());
    Canvas::HierarchyChanged();
}

void RectTransform::VisitProperties(PropertyVisitor& v) {
    Vector3 a3 = anchoredPosition3D();
    Vector2 a{a3.x, a3.y};
    Vector3 lr = localEulerAngles();
    Vector3 ls = localScale();
    auto visit = [&] {
        v.Field("anchorMin", anchorMin_);
        v.Field("anchorMax", anchorMax_);
        v.Field("pivot", pivot_);
        v.Field("sizeDelta", sizeDelta_);
        v.Field("anchoredPosition", a);
        v.Field("localEulerAngles", lr);
        v.Field("localScale", ls);
    };
    if (!v.reading()) {
        visit();
        return;
    }
    // Reading overwrites the anchors, pivot and sizeDelta in place, so the position is computed
    // after visit(), from the new values. z is not a visited field and keeps its old value.
    KeepingChildren([&] {
        visit();
        SetLocalEulerAngles(lr);
        SetLocalScale(ls);
        Vector2 ref = AnchorReference(parentRect());
        SetLocalPosition({ref.x + a.x, ref.y + a.y, a3.z});
    });
}

// ---- conversions ----

Vector3 OrthographicUiCamera::WorldToScreenPoint(Vector3 world) const {
    float pw = pixelWidth > 0 ? pixelWidth : static_cast<float>(Screen::width());
    float ph = pixelHeight > 0 ? pixelHeight : static_cast<float>(Screen::height());
    // orthographicSize is half the view's height. Size 5 over 1000 pixels is 0.01 units per pixel,
    // so a point 1 unit right of the camera lands 100 pixels right of centre. With no height the
    // scale is 0 and SafeDiv yields the centre.
    float unitsPerPixel = ph > 0 ? (2 * orthographicSize) / ph : 0;
    float sx = pw / 2 + SafeDiv(world.x - position.x, unitsPerPixel);
    float sy = ph / 2 + SafeDiv(world.y - position.y, unitsPerPixel);
    return {sx, sy, world.z - position.z};
}

Vector3 OrthographicUiCamera::ScreenToWorldPoint(Vector3 screen) const {
    float pw = pixelWidth > 0 ? pixelWidth : static_cast<float>(Screen::width());
    float ph = pixelHeight > 0 ? pixelHeight : static_cast<float>(Screen::height());
    float unitsPerPixel = ph > 0 ? (2 * orthographicSize) / ph : 0;
    return {position.x + (screen.x - pw / 2) * unitsPerPixel, position.y + (screen.y - ph / 2) * unitsPerPixel,
            position.z + screen.z};
}

namespace RectTransformUtility {

Vector2 WorldToScreenPoint(const UiCamera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const UiCamera* camera,
                                        Vector3& world) {
    // A ray from the screen point along the view axis (+z), met with the rectangle's plane.
    Vector3 origin = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3{screen.x, screen.y, -1e4f};
    // Two depths at the same screen point give the ray's direction, whatever kind of camera it is.
    Vector3 dir = camera ? (camera->ScreenToWorldPoint({screen.x, screen.y, 1}) - origin).normalized()
                         : Vector3::forward();
    if (dir == Vector3::zero()) dir = Vector3::forward();
    Vector3 normal = rect.rotation() * Vector3::forward();
    float denom = Vector3::Dot(dir, normal);
    // The ray runs along the plane, as when the rectangle is seen edge-on; dividing would blow up,
    // and `world` is left untouched.
    if (std::fabs(denom) < 1e-6f) return false;
    // Solves for the ray point whose offset from the rectangle's position is perpendicular to the
    // normal: from z -10 along +z to a plane at z 5, t is 15.
    float t = Vector3::Dot(rect.position() - origin, normal) / denom;
    world = origin + dir * t;
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const UiCamera* camera,
                                        Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    Vector3 l = rect.InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

// Testing in local space follows the rectangle's real shape when rotated or scaled, where
// worldRect would also take in the corners around it.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const UiCamera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    Rect r = rect.rect();
    // Edges count as inside on every side, so a point on a shared edge hits both neighbours'
    // top-most one by sort order rather than neither.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 CenterOnScreen(const RectTransform& rect, const UiCamera* camera) {
    // The centre differs from the pivot unless the pivot is 0.5 each way: size 100 by 40 with
    // pivot 0 has it at (50, 20).
    Vector2 c = rect.rect().center();
    return WorldToScreenPoint(camera, rect.TransformPoint({c.x, c.y, 0}));
}

}  // namespace RectTransformUtility
}  // namespace Engine
