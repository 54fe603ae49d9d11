#pragma once
// The transform of a UI object: a rectangle placed relative to its parent's rectangle.
//
//   anchorMin / anchorMax  where the rectangle's corners are tied to the parent's rectangle,
//                          as fractions of it (both equal: a fixed size at a point; apart: it
//                          stretches with the parent)
//   pivot                  the point of the rectangle (fractions of its size) that it is placed
//                          and rotated by
//   anchoredPosition       the pivot's offset from the anchor reference point
//   sizeDelta              the size beyond the anchors' span (the whole size for equal anchors)
//   offsetMin / offsetMax  the lower-left / upper-right corner offsets from their anchors
//
// The local position (the Transform's) is kept in step: changing any of these, or a parent's
// rectangle, moves the children so their anchored values stay. A root rectangle, or one under a
// plain transform, measures from a parent rectangle of size zero at its parent's origin.
//
// A change of size, of parent or of sibling order, and the rectangle shown or hidden, mark the
// layout it takes part in for a rebuild (LayoutRebuilder.h).
//
// Screen points are pixels from the bottom-left of the screen. A canvas drawn over the screen
// has world units equal to screen pixels; one seen through a camera converts through it.
#include "engine/Math.h"
#include "engine/Transform.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Engine {

class UiCamera;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 p);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (its origin is at the pivot).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Ties the rectangle to one edge of the parent: `inset` from it, `size` across.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in local / world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the world corners (x, y only).
    Rect worldRect() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // The parent's rectangle, or a zero rectangle when the parent is not a RectTransform.
    Rect parentRect() const;

    // Whether the object has an enabled layout controller (a group or a fitter), and an enabled
    // layout group, while active (LayoutRebuilder.h).
    bool hasLayoutController() const { return hasLayoutController_; }
    bool hasLayoutGroup() const { return hasLayoutGroup_; }

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeParentChange() override;
    void OnAfterParentChange(bool worldPositionStays) override;
    void OnSiblingIndexChanged() override;

private:
    friend class LayoutRebuilder;
    void CountLayoutControllers();

    // Writes the local position from an anchored position (keeping z), then re-places children.
    void Place(Vector3 anchored3D);
    void PlaceRaw(Vector3 anchored3D);
    static void RestoreSubtree(GameObject* go, const std::vector<Vector3>& saved, std::size_t& at);
    Vector2 AnchorReference(const Rect& parent) const;
    // Runs `change` while keeping every child rectangle's anchored position.
    template <class F> void KeepingChildren(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector3 savedAnchored_;               // across a change of parent
    std::vector<Vector3> savedChildren_;  // likewise, for the rectangles below
    bool hasLayoutController_ = false;
    bool hasLayoutGroup_ = false;
};

// Conversions between screen points and UI rectangles. `camera` is null for canvases drawn over
// the screen.
namespace RectTransformUtility {
Vector2 WorldToScreenPoint(const UiCamera* camera, Vector3 world);
// The point in the rectangle's plane under the screen point; false when the plane cannot be hit.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const UiCamera* camera,
                                        Vector3& world);
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const UiCamera* camera,
                                        Vector2& local);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const UiCamera* camera);
// The screen point of the rectangle's centre.
Vector2 CenterOnScreen(const RectTransform& rect, const UiCamera* camera);
}  // namespace RectTransformUtility

}  // namespace Engine
