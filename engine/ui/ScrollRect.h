#pragma once
// A scroll view: dragging inside it moves its content under the viewport (horizontally and / or
// vertically). How far the content may leave its bounds is the movement type: Unrestricted
// anywhere; Clamped never (its edge stops at the view's); Elastic, the default, follows the finger
// past its end with growing resistance (an overstretch of d shows as
// (1 - 1 / (0.55 d / view + 1)) * view, so never a whole view) and springs back once released,
// in about `elasticity` seconds. After a release the content glides on with the release velocity
// (inertia) and slows down by decelerationRate per second. The scroll wheel moves it by
// scrollSensitivity per unit, never past its end. normalizedPosition is (0, 0) at the
// bottom-left of the content and (1, 1) at its top-right (outside 0..1 while overstretched);
// onValueChanged runs with it whenever the content moves. A scroll view at rest (not dragged,
// not gliding, its content inside its bounds) does nothing in a frame until something it reads
// changes: a drag, a scroll, a velocity or setting, or the content's or the view's rectangle or
// the content's place under the view.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

#include <algorithm>

namespace Engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    UiEvent<Vector2> onValueChanged;

    RectTransform* content() const;
    void SetContent(RectTransform* c) {
        content_ = c;
        resting_ = false;
    }
    // The viewport; its own rectangle when not set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) {
        viewport_ = v;
        resting_ = false;
    }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) {
        horizontal_ = on;
        resting_ = false;
    }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) {
        vertical_ = on;
        resting_ = false;
    }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType t) {
        movementType_ = t;
        resting_ = false;
    }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = std::max(0.0f, seconds); }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = Mathf::Clamp01(r); }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content must move to be back inside the bounds after moving by delta.
    Vector2 Offset(Vector2 delta) const;
    // The part of an overstretch that shows while dragging elastically.
    static float RubberDelta(float overStretching, float viewSize);
    void SetContentPosition(Vector2 anchored);
    // What the bounds are made of: the content's and the view's rectangles and the content's
    // place under the view (false when the content is not below the view).
    struct Placement {
        Rect content, view;
        Vector3 position, scale;
        Quaternion rotation;
        bool operator==(const Placement&) const = default;
    };
    bool Place(Placement& out) const;
    void SetNormalizedAxis(int axis, float value);
    bool LocalPoint(const PointerEventData& data, Vector2& local) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    bool inertia_ = true;
    float elasticity_ = 0.1f;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    // At rest with the content placed so (see above).
    bool resting_ = false;
    Placement rest_;
};

}  // namespace Engine
