#include "engine/ui/TapReach.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Collider.h"
#include "engine/render/PhysicsRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

// Points a backdrop is tried at, each way across the screen.
constexpr int kGrid = 16;

bool IsSelfOrBelow(const GameObject* go, const GameObject* ancestor) {
    for (const GameObject* o = go; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

GameObject* FirstHit(Vector2 point) {
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width()) && p.y <= static_cast<float>(Screen::height());
}

// Whether the point lies beyond the view of a scroll view the object is part of the content of.
bool BeyondAListsView(const GameObject& object, Vector2 p, const Canvas& canvas) {
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        const auto* scroll = o->GetComponent<ScrollRect>();
        if (!scroll || !scroll->enabled() || !scroll->content() || !IsSelfOrBelow(&object, scroll->content()->gameObject()))
            continue;
        const RectTransform* view = scroll->viewport() ? scroll->viewport() : dynamic_cast<const RectTransform*>(o->transform());
        if (view && !RectTransformUtility::RectangleContainsScreenPoint(*view, p, canvas.eventCamera())) return true;
    }
    return false;
}

// A part of a backdrop: the backdrop itself, or an object below it that a tap there reaches it
// through (a decoration: it has no click handler of its own).
bool PartOf(const GameObject* o, const GameObject& backdrop) {
    auto* self = const_cast<GameObject*>(&backdrop);
    return o && IsSelfOrBelow(o, &backdrop) &&
           ExecuteEvents::GetEventHandler<IPointerClickHandler>(const_cast<GameObject*>(o)) ==
               ExecuteEvents::GetEventHandler<IPointerClickHandler>(self);
}

// Whether a backdrop shows at the point: nothing but its own parts is drawn over its picture there
// (a box's background that takes no taps still covers it) and a tap there meets one of its parts.
bool Clear(const GameObject& backdrop, Vector2 p) {
    if (!PartOf(FirstHit(p), backdrop)) return false;
    for (const RaycastResult& over : EventSystem::DrawnOver(backdrop, p))
        if (!PartOf(over.gameObject.Get(), backdrop)) return false;
    return true;
}

// A clear point of a backdrop: the point of the grid nearest `centre` where it shows. False when
// there is none.
bool ClearPointOf(const GameObject& backdrop, Vector2 centre, const GameObject* cover, Vector2& point) {
    // Nothing of the backdrop shows inside what lies over its centre: those points need no cast.
    auto* coverRect = cover ? dynamic_cast<const RectTransform*>(cover->transform()) : nullptr;
    const Canvas* coverCanvas = coverRect ? Canvas::Of(cover) : nullptr;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    std::vector<Vector2> grid;
    grid.reserve(kGrid * kGrid);
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) grid.push_back({w * (i + 0.5f) / kGrid, h * (j + 0.5f) / kGrid});
    const auto distance = [&](Vector2 p) { return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y); };
    std::stable_sort(grid.begin(), grid.end(), [&](Vector2 a, Vector2 b) { return distance(a) < distance(b); });
    for (Vector2 p : grid) {
        if (coverCanvas && RectTransformUtility::RectangleContainsScreenPoint(*coverRect, p, coverCanvas->eventCamera()))
            continue;
        if (Clear(backdrop, p)) {
            point = p;
            return true;
        }
    }
    return false;
}

}  // namespace

bool TapReach::IsBackdrop(const GameObject& object) {
    auto* rect = dynamic_cast<RectTransform*>(object.transform());
    Canvas* canvas = Canvas::Of(&object);
    const auto* picture = object.GetComponent<Graphic>();
    if (!rect || !canvas || !picture || !picture->enabled() || !picture->raycastTarget()) return false;
    canvas->rootCanvas()->FitToScreen();
    const UiCamera* camera = canvas->eventCamera();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (Vector2 corner : {Vector2{1, 1}, Vector2{w - 1, 1}, Vector2{1, h - 1}, Vector2{w - 1, h - 1}})
        if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, corner, camera)) return false;
    return true;
}

TapReach TapReach::Of(const GameObject& object) {
    TapReach reach;
    Canvas* canvas = Canvas::Of(&object);
    const Collider* collider = object.GetComponent<Collider>();
    if (!canvas && collider && collider->isActiveAndEnabled() && !collider->isTrigger()) {
        // A scene object: a tap meets it where a casting camera shows its collider's centre.
        if (!PhysicsRaycaster::ScreenPointOf(*collider, reach.centre)) {
            reach.miss = Miss::NoCamera;
            return reach;
        }
    } else {
        auto* rect = dynamic_cast<RectTransform*>(object.transform());
        if (!rect) {
            reach.miss = Miss::NoPlace;
            return reach;
        }
        if (rect->size().x <= 0 || rect->size().y <= 0) {
            reach.miss = Miss::NoSize;
            return reach;
        }
        if (!canvas) {
            reach.miss = Miss::NoCanvas;
            return reach;
        }
        canvas->rootCanvas()->FitToScreen();
        reach.centre = RectTransformUtility::CenterOnScreen(*rect, canvas->eventCamera());
    }
    reach.point = reach.centre;
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(reach.centre);
    reach.onTop = hits.empty() ? nullptr : hits.front().gameObject.Get();
    const bool centreOnScreen = OnScreen(reach.centre);
    reach.backdrop = IsBackdrop(object);
    if (reach.backdrop) {
        // Where it shows: at its centre only when nothing is drawn over it there.
        if (centreOnScreen && Clear(object, reach.centre)) return reach;
        reach.cover = reach.onTop;
        if (PartOf(reach.onTop, object) || !reach.onTop)
            for (const RaycastResult& over : EventSystem::DrawnOver(object, reach.centre))
                if (!PartOf(over.gameObject.Get(), object)) {
                    reach.cover = over.gameObject.Get();
                    break;
                }
        if (ClearPointOf(object, reach.centre, reach.cover, reach.point)) {
            reach.beside = true;
            return reach;
        }
        reach.point = reach.centre;
        reach.miss = reach.cover ? Miss::Covered : Miss::NoGraphic;
        return reach;
    }
    if (centreOnScreen && reach.onTop && IsSelfOrBelow(reach.onTop, &object)) return reach;
    // A row of a list beyond the list's view, whether on the screen or not.
    if (canvas && BeyondAListsView(object, reach.centre, *canvas)) {
        reach.miss = Miss::OutOfView;
        return reach;
    }
    // A finger only touches the glass: a centre beyond the screen's edge is not tapped, even
    // though the object's graphic would take a ray cast there.
    if (!centreOnScreen) {
        reach.miss = Miss::OffScreen;
        return reach;
    }
    const bool hitBelow = std::any_of(hits.begin(), hits.end(), [&](const RaycastResult& hit) {
        const GameObject* go = hit.gameObject.Get();
        return go && IsSelfOrBelow(go, &object);
    });
    reach.miss = hitBelow ? Miss::Covered : Miss::NoGraphic;
    if (hitBelow) reach.cover = reach.onTop;
    return reach;
}

std::string TapReach::Problem(const GameObject& object, const std::function<std::string(const GameObject*)>& nameOf) const {
    const std::string name = nameOf(&object);
    switch (miss) {
        case Miss::None: return {};
        case Miss::Covered:
            return name + " is covered by " + nameOf(cover) + (backdrop ? " and shows nowhere beside it" : "");
        case Miss::NoPlace: return name + " cannot be hit: it has no place on the screen";
        case Miss::NoSize: return name + " cannot be hit: its rectangle has no size";
        case Miss::NoCanvas: return name + " cannot be hit: it is on no canvas and has no collider";
        case Miss::NoCamera: return name + " cannot be hit: no camera that takes taps shows it";
        case Miss::OffScreen:
            return fmt::format("{} cannot be hit: its centre ({:.0f}, {:.0f}) is off the {}x{} screen", name, centre.x,
                               centre.y, Screen::width(), Screen::height());
        case Miss::OutOfView: return name + " cannot be hit: its centre lies beyond its list's view (drag the list)";
        case Miss::NoGraphic: return name + " cannot be hit: no graphic of it takes a tap at its centre";
    }
    return {};
}

}  // namespace Engine
