/*
 * Moves a content rectangle under a viewport in response to drags, the wheel, normalized positions
 * set by code and a per-frame step. Bounds are measured afresh in the viewport's local space, and
 * Offset turns them into the correction that brings the content back inside. Each of these paths
 * ends in SetContentPosition, which respects the axis switches and raises onValueChanged.
 * OnBeginDrag has to succeed before OnDrag does anything, and LateUpdate samples the drag's speed
 * so that the content can glide once OnEndDrag clears dragging_.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {
// In the content's position units: a spring-back that has slowed to zero this close to its bound
// jumps onto it. Without the jump a tiny offset would remain and keep resting_ from being set.
constexpr float kRestDistance = 0.5f;
}  // namespace

RectTransform* ScrollRect::content() const { return content_.Get(); }
// Null when no viewport is set and the object's own transform is not a RectTransform, so callers
// check the result.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    if (!v) return {};
    Rect r = v->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

// Takes the box around all four corners in viewport space, so a content that is scaled or rotated
// against the view is still covered.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* v = viewport();
    RectTransform* c = content_.Get();
    if (!v || !c) return {};
    auto corners = c->GetWorldCorners();
    Bounds b;
    bool first = true;
    for (const auto& w : corners) {
        Vector3 l = v->InverseTransformPoint(w);
        if (first) {
            b.min = b.max = {l.x, l.y};
            first = false;
        } else {
            b.min = {std::min(b.min.x, l.x), std::min(b.min.y, l.y)};
            b.max = {std::max(b.max.x, l.x), std::max(b.max.y, l.y)};
        }
    }
    // Content smaller than the view counts as filling it, around the content's pivot.
    Vector2 pivot = c->pivot();
    Bounds view = ViewBounds();
    Vector2 excess = view.size() - b.size();
    // For a view 100 wide and a content 60 wide with pivot.x 0.25, the excess is 40: min moves
    // left by 10 and max right by 30. The padded box is as wide as the view, so there is nothing
    // to scroll.
    if (excess.x > 0) {
        b.min.x -= excess.x * pivot.x;
        b.max.x += excess.x * (1 - pivot.x);
    }
    if (excess.y > 0) {
        b.min.y -= excess.y * pivot.y;
        b.max.y += excess.y * (1 - pivot.y);
    }
    return b;
}

// The sign is kept and the size shrinks: an overstretch of 100 in a view of 200 shows as (1 - 1 /
// 1.275) * 200, about 43. A view without size returns 0, which also avoids dividing by zero.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float shown = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -shown : shown;
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), c = ContentBounds();
    // delta is the move being considered, not yet applied; the bounds are those of the content
    // where it is now.
    Vector2 min = c.min + delta, max = c.max + delta;
    // ContentBounds pads the content to at least the view's size, so only one edge per axis can be
    // inside the view and the else loses nothing. A switched-off axis is never corrected.
    if (horizontal_) {
        if (min.x > view.min.x) offset.x = view.min.x - min.x;
        else if (max.x < view.max.x) offset.x = view.max.x - max.x;
    }
    if (vertical_) {
        if (max.y < view.max.y) offset.y = view.max.y - max.y;
        else if (min.y > view.min.y) offset.y = view.min.y - min.y;
    }
    return offset;
}

// A switched-off axis keeps its current coordinate. An unchanged position returns before the
// event, so listeners are not called for a move that did not happen; when they are called, the
// content is already in place.
void ScrollRect::SetContentPosition(Vector2 anchored) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal_) anchored.x = cur.x;
    if (!vertical_) anchored.y = cur.y;
    if (anchored == cur) return;
    c->SetAnchoredPosition(anchored);
    onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds view = ViewBounds(), c = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float vmin = axis == 0 ? view.min.x : view.min.y;
        float cmin = axis == 0 ? c.min.x : c.min.y;
        float hidden = (axis == 0 ? c.size().x - view.size().x : c.size().y - view.size().y);
        // With the view starting at 0 and 100 wide, and the content from -50 to 250, hidden is 200
        // and the result is 50 / 200 = 0.25. When nothing is hidden the division has no meaning,
        // so the answer is 0 or 1 by which side the content lies on.
        float v = std::fabs(hidden) < 1e-4f ? (vmin > cmin ? 1.0f : 0.0f) : (vmin - cmin) / hidden;
        (axis == 0 ? out.x : out.y) = v;
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Bounds view = ViewBounds(), b = ContentBounds();
    float hidden = axis == 0 ? b.size().x - view.size().x : b.size().y - view.size().y;
    float vmin = axis == 0 ? view.min.x : view.min.y;
    float cmin = axis == 0 ? b.min.x : b.min.y;
    // The inverse of normalizedPosition: value 0.25 with 200 hidden and the view starting at 0
    // wants the content's minimum at -50.
    float wantMin = vmin - value * hidden;
    float move = wantMin - cmin;
    // The content's local units to the viewport's: the ratio of their world scales.
    RectTransform* v = viewport();
    float ratio = 1;
    if (v && c->parent()) {
        float vs = axis == 0 ? v->lossyScale().x : v->lossyScale().y;
        float ps = axis == 0 ? c->parent()->lossyScale().x : c->parent()->lossyScale().y;
        // With the viewport at world scale 1 and the content's parent at 2, a move of 10 viewport
        // units is 5 in the parent's. A zero scale leaves the ratio at 1 instead of dividing by
        // it.
        if (ps != 0) ratio = vs / ps;
    }
    Vector2 pos = c->anchoredPosition();
    (axis == 0 ? pos.x : pos.y) += move * ratio;
    if (std::fabs(move) < 0.01f) return;
    bool h = horizontal_, vert = vertical_;
    horizontal_ = vertical_ = true;  // setting by code works on either axis
    SetContentPosition(pos);
    horizontal_ = h;
    vertical_ = vert;
}

// The second call measures the bounds again after the first has moved the content, and
// onValueChanged can run once per axis.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

// Measured against the viewport, not the content: the content moves during a drag, and a point in
// its own space would shift along with it.
bool ScrollRect::LocalPoint(const PointerEventData& data, Vector2& local) const {
    RectTransform* v = viewport();
    if (!v) return false;
    Canvas* canvas = Canvas::Of(gameObject());
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, data.position,
                                                                   canvas ? canvas->eventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // Stops a glide as soon as the content is pressed, before it is known whether a drag follows.
    if (data.button == InputButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content_.Get();
    if (data.button != InputButton::Left || !c || !isActiveAndEnabled()) return;
    if (!LocalPoint(data, pointerStart_)) return;
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
    // prevPosition_ is not updated while the content rests, so a speed taken from it on the first
    // frame of the drag would be wrong.
    hasPrev_ = false;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content_.Get();
    if (!dragging_ || !c || data.button != InputButton::Left) return;
    Vector2 local;
    if (!LocalPoint(data, local)) return;
    // Computed from the start of the drag, not added up event by event, so clamping or resistance
    // in one event does not build up into later ones.
    Vector2 pos = contentStart_ + (local - pointerStart_);
    Vector2 offset = Offset(pos - c->anchoredPosition());
    pos += offset;
    if (movementType_ == MovementType::Elastic) {
        // Past the end the content follows the finger with resistance.
        const Vector2 view = ViewBounds().size();
        // pos is on the bound here. With offset -100 in a view of 200, RubberDelta gives about
        // -43, and subtracting it puts the content 43 past the bound, on the side it was dragged
        // to.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.y);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* c = content_.Get();
    if (!c || !isActiveAndEnabled()) return;
    Vector2 delta = data.scrollDelta;
    delta.y = -delta.y;  // the wheel turned up shows what is above
    // With a single axis on, the stronger wheel direction drives it: a vertical view given (3, -1)
    // after the flip scrolls by 3. This lets a sideways wheel move a vertical list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 pos = c->anchoredPosition() + delta * scrollSensitivity_;
    pos += Offset(pos - c->anchoredPosition());
    SetContentPosition(pos);
}

bool ScrollRect::Place(Placement& out) const {
    RectTransform* v = viewport();
    RectTransform* c = content_.Get();
    if (!v || !c) return false;
    // The content's transform relative to the view: its own and those between, multiplied out
    // (a content right below its view, as scroll views have it, is one step).
    Vector3 position = c->localPosition(), scale = c->localScale();
    Quaternion rotation = c->localRotation();
    for (Transform* t = c->parent(); t != v; t = t->parent()) {
        // Reaching the root means the content is not below the view; out is left untouched and the
        // content never counts as resting.
        if (!t) return false;
        // Scale first, then rotation, then translation, as a child's point maps into its parent's
        // space: x 10 under a parent at 5 with scale 2 and no rotation becomes 25.
        position = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), position);
        scale = Vector3::Scale(t->localScale(), scale);
        rotation = t->localRotation() * rotation;
    }
    out = {c->rect(), v->rect(), position, scale, rotation};
    return true;
}

// While dragging it only samples the speed; otherwise it springs, glides or clamps the content. It
// runs on unscaled time, so the motion does not follow the game's time scale.
void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    Placement now;
    const bool placed = Place(now);
    // The placement is compared as well as the flags, so a layout change that moves or resizes the
    // content or the view wakes it.
    if (resting_ && !dragging_ && velocity_ == Vector2{} && placed && now == rest_) return;
    resting_ = false;
    float dt = Time::unscaledDeltaTime();
    Vector2 pos = c->anchoredPosition();
    if (dragging_) {
        if (inertia_ && hasPrev_ && dt > 0) {
            Vector2 v = (pos - prevPosition_) / dt;
            // Blends the newest speed in by dt * 10, a fifth of the way for a 0.02 s frame. One
            // jerky frame counts for little, and a finger held still before release lets the speed
            // die away.
            velocity_ = Vector2::Lerp(velocity_, v, dt * 10);
        }
    } else if (dt > 0) {
        // Outside its bounds (overstretched, or the content or the view changed size) an elastic
        // content springs back and a clamped one is put back; inside, it glides on.
        const Vector2 offset = movementType_ == MovementType::Unrestricted ? Vector2{} : Offset({});
        Vector2 next = pos;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float& at = axis == 0 ? next.x : next.y;
            const float out = axis == 0 ? offset.x : offset.y;
            if (movementType_ == MovementType::Elastic && out != 0) {
                const float bound = at + out;
                // v is both read and updated, so the spring carries on from the release speed and
                // keeps its own between frames.
                at = Mathf::SmoothDamp(at, bound, v, elasticity_, std::numeric_limits<float>::infinity(), dt);
                if (std::fabs(v) < 1) v = 0;
                // The last fraction of a unit is not crept over frame by frame: it comes to rest.
                if (v == 0 && std::fabs(bound - at) < kRestDistance) at = bound;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 is 135 after one second however many frames that took.
                v *= std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1) v = 0;
                at += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Checked again for the position after the glide. An axis that hit its edge loses its
            // speed, or it would keep pushing against the edge.
            const Vector2 back = Offset(next - pos);
            if (back.x != 0) velocity_.x = 0;
            if (back.y != 0) velocity_.y = 0;
            next += back;
        }
        SetContentPosition(next);
        // Nothing moved and nothing will: at rest until something changes.
        resting_ = offset == Vector2{} && next == pos && velocity_ == Vector2{} && Place(rest_);
    }
    // Stored after the move, so the next drag frame measures only what happened since.
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    resting_ = false;
}

void ScrollRect::VisitProperties(PropertyVisitor& v) {
    v.Field("horizontal", horizontal_);
    v.Field("vertical", vertical_);
    v.Enum("movementType", movementType_);
    v.Field("inertia", inertia_);
    v.Field("elasticity", elasticity_);
    v.Field("decelerationRate", decelerationRate_);
    v.Field("scrollSensitivity", scrollSensitivity_);
    // Reading writes the field directly, so the setter is run to bring it into 0..1; a rate above
    // 1 would make a glide speed up.
    if (v.reading()) SetDecelerationRate(decelerationRate_);
}

}  // namespace Engine
