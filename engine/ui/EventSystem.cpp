/*
 * Walks the object trees of the loaded scenes to find what lies under a screen point, and turns
 * pointer frames, scrolls and key input into handler calls. ProcessPointer drives the pointer
 * side: it casts at the new position, then passes the front hit to Press, Release, ExitAndEnter
 * and Drag, which share one PointerEventData per pointer id in pointers_. That entry lives until
 * the release, so the press object, drag object and hover list carry over between frames. Handlers
 * can destroy objects or change the selection, so targets are held as Refs and read again between
 * events.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SceneRaycaster.h"
#include "engine/ui/UiCamera.h"

#include <algorithm>

namespace Engine {
namespace {

// Carries the two sort keys that RaycastResult is not used for here: whether the canvas is an
// overlay, and the position in the walk.
struct Hit {
    RaycastResult result;
    bool overlay = false;
    int order = 0;  // depth-first position
};

// State inherited on the way down the tree. CastInto takes it by value, so what an object changes
// reaches its own descendants but not its siblings.
struct CastContext {
    Canvas* canvas = nullptr;
    bool blocks = true;
    // Casting for what is drawn rather than for what takes taps: every graphic that shows,
    // whether it is a hit target or not; `alpha` is the product of the groups above.
    bool drawn = false;
    float alpha = 1;
    const GameObject* keep = nullptr;  // drawn: its graphics count however faint they are
    // The content of a scroll view above and the viewport it shows it through.
    const GameObject* content = nullptr;
    const RectTransform* viewport = nullptr;
};

// Tests one object, then its children. The counter and the hit list are shared by reference across
// the whole cast, while ctx is a private copy. An inactive object, or scroll content whose
// viewport misses the point, ends the walk for its whole subtree.
void CastInto(GameObject* go, CastContext ctx, Vector2 screen, int& counter, std::vector<Hit>& hits) {
    if (!go->activeInHierarchy()) return;
    // A scroll view shows its content only through its viewport: beyond it nothing of the content
    // is drawn or takes a tap.
    if (go == ctx.content && ctx.viewport && ctx.canvas &&
        !RectTransformUtility::RectangleContainsScreenPoint(*ctx.viewport, screen, ctx.canvas->eventCamera()))
        return;
    // This comes after the viewport test above, because content set here is a different object
    // further down, which is checked when the walk reaches it. Without an explicit viewport the
    // scroll view's own rectangle clips.
    if (const auto* scroll = go->GetComponent<ScrollRect>(); scroll && scroll->enabled() && scroll->content()) {
        ctx.content = scroll->content()->gameObject();
        ctx.viewport = scroll->viewport() ? scroll->viewport() : dynamic_cast<const RectTransform*>(go->transform());
    }
    // A canvas on the object takes over (a disabled one shows nothing below it).
    auto canvases = go->GetComponents<Canvas>();
    if (!canvases.empty()) {
        // Cleared first, so an object whose canvases are all disabled leaves null and its graphics
        // are skipped. The walk still goes on, and an enabled canvas deeper down starts hits
        // again.
        ctx.canvas = nullptr;
        for (auto* c : canvases)
            if (c->enabled()) {
                ctx.canvas = c;
                break;
            }
    }
    for (auto* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // Blocking is an AND down the tree and alpha a product, unless a group ignores its parents
        // and starts afresh. Groups of 0.5 and 0.5 give 0.25; if the inner one ignores its
        // parents, the result is 0.5.
        ctx.blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : (ctx.blocks && g->blocksRaycasts());
        ctx.alpha = g->ignoreParentGroups() ? g->alpha() : ctx.alpha * g->alpha();
    }
    // Numbered before the children are visited, and even when the object has no graphic. A child
    // thus always ranks above its parent, and a later sibling above the whole subtree of an
    // earlier one.
    const int depth = counter++;
    if (ctx.canvas && (ctx.blocks || ctx.drawn)) {
        for (auto* g : go->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            // The two modes filter differently: a drawn cast drops graphics whose combined alpha
            // is 0 or less, except on the kept object, while a tap cast looks only at
            // raycastTarget and so still hits a fully transparent graphic.
            if (ctx.drawn ? go != ctx.keep && ctx.alpha * g->color().a * g->canvasRendererColor().a <= 0
                          : !g->raycastTarget())
                continue;
            RectTransform* rt = g->rectTransform();
            if (!rt) continue;
            Canvas* root = ctx.canvas->rootCanvas();
            const UiCamera* cam = ctx.canvas->eventCamera();
            // The plain rectangle test comes before the graphic's own finer test, which therefore
            // runs only for points inside the rectangle.
            if (!RectTransformUtility::RectangleContainsScreenPoint(*rt, screen, cam)) continue;
            if (!g->IsRaycastLocationValid(screen, cam)) continue;
            Hit h;
            h.result.gameObject = go;
            h.result.depth = depth;
            h.result.sortingLayer = ctx.canvas->effectiveSortingLayerValue();
            h.result.sortingOrder = ctx.canvas->effectiveSortingOrder();
            h.result.screenPosition = screen;
            RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screen, cam, h.result.worldPosition);
            // A canvas without an event camera is ranked with the overlays, whatever its render
            // mode.
            h.overlay = root->renderMode() == RenderMode::ScreenSpaceOverlay || !cam;
            h.order = depth;
            hits.push_back(h);
            break;  // one hit per object
        }
    }
    for (std::size_t i = 0; i < go->childCount(); ++i) CastInto(go->GetChild(i), ctx, screen, counter, hits);
}

// Returns the nearest object that is an ancestor of both, where an object counts as its own
// ancestor. For a button and its label child the result is the button, so moving between them
// sends the button no exit or enter. Null when either is null or the trees are separate.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

namespace {

// The canvas hits under the point, nearest first.
std::vector<RaycastResult> CastCanvases(Vector2 screen, bool drawn, const GameObject* keep = nullptr) {
    std::vector<RaycastResult> out;
    Runtime* rt = Runtime::Current();
    if (!rt) return out;
    std::vector<Hit> hits;
    // One counter runs through all roots and scenes, so positions never repeat and a later root or
    // scene ranks above an earlier one when the canvas keys are equal.
    int counter = 0;
    CastContext start;
    start.drawn = drawn;
    start.keep = keep;
    for (std::size_t s = 0; s < rt->sceneCount(); ++s) {
        Scene* scene = rt->GetScene(s);
        if (!scene) continue;
        for (std::size_t r = 0; r < scene->rootCount(); ++r) {
            GameObject* root = scene->GetRoot(r);
            // Enabled canvases on the root are fitted before the walk, since the walk tests
            // rectangles below them.
            for (auto* c : root->GetComponents<Canvas>())
                if (c->enabled()) c->FitToScreen();
            CastInto(root, start, screen, counter, hits);
        }
    }
    // Keys are compared strictly in turn: an overlay canvas with sorting order 0 still beats a
    // camera canvas with order 100. The walk position decides only when all canvas keys match.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.result.sortingLayer != b.result.sortingLayer) return a.result.sortingLayer > b.result.sortingLayer;
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        return a.order > b.order;
    });
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.result);
    return out;
}

}  // namespace

// Uses the object's own hit as the cut: it and what sorts behind it are erased. Passing the object
// as the one to keep makes that cut work even when its graphic is fully transparent. If it has no
// hit, find_if gives end() and nothing is erased.
std::vector<RaycastResult> EventSystem::DrawnOver(const GameObject& object, Vector2 screen) {
    std::vector<RaycastResult> out = CastCanvases(screen, true, &object);
    const auto at = std::find_if(out.begin(), out.end(), [&](const RaycastResult& r) { return r.gameObject.Get() == &object; });
    out.erase(at, out.end());
    for (std::size_t i = 0; i < out.size(); ++i) out[i].index = static_cast<int>(i);
    return out;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<RaycastResult> out = CastCanvases(screen, false);
    // The scene behind the screens: below every canvas hit, the caster on top first.
    std::vector<SceneRaycaster*> casters = SceneRaycaster::Enabled();
    // The sort is stable, so casters of equal priority keep the order in which Enabled() lists
    // them.
    std::stable_sort(casters.begin(), casters.end(),
                     [](const SceneRaycaster* a, const SceneRaycaster* b) { return a->priority() > b->priority(); });
    for (const SceneRaycaster* caster : casters) caster->RaycastScene(screen, out);
    // Numbered last, so that index runs on across canvas and scene hits.
    for (std::size_t i = 0; i < out.size(); ++i) out[i].index = static_cast<int>(i);
    return out;
}

// The old object is told while selected_ still names it, and the new one after selected_ has
// changed. A call made from inside either handler is dropped, not queued. Passing null only
// deselects.
void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selecting_) return;  // a select handler selecting something else would loop
    if (object == selected_.Get()) return;
    selecting_ = true;
    BaseEventData data;
    if (GameObject* old = selected_.Get()) {
        data.selectedObject = old;
        ExecuteEvents::Execute(old, data, &IDeselectHandler::OnDeselect);
    }
    selected_ = object;
    if (object) {
        data.selectedObject = object;
        ExecuteEvents::Execute(object, data, &ISelectHandler::OnSelect);
    }
    selecting_ = false;
}

// Looks at the object each pointer last entered and casts no new ray. A released pointer has no
// entry left and does not count.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, data] : pointers_)
        if ((pointerId < 0 || id == pointerId) && data->pointerEnter.Get()) return true;
    return false;
}

// The pointer returned is owned by pointers_ and ends with the entry, at the release or at Clear,
// so callers should not keep it across frames.
const PointerEventData* EventSystem::pointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

void EventSystem::Clear() {
    pointers_.clear();
    selected_.Reset();
}

// Moves the hover from the old object to newEnter, sending exits upwards and then enters
// downwards, both stopping short of the common ancestor. From A/B/C to A/D, C and B get exit, D
// gets enter, and A hears nothing.
void EventSystem::ExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter.Get()) {
        // With nothing to enter, or the old object gone, there is no old chain to climb, so the
        // hover list tells who still needs an exit. It is copied and cleared first because the
        // handlers receive data itself.
        auto hovered = data.hovered;
        data.hovered.clear();
        for (auto& h : hovered)
            if (GameObject* o = h.Get()) ExecuteEvents::Execute(o, data, &IPointerExitHandler::OnPointerExit);
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    GameObject* oldEnter = data.pointerEnter.Get();
    if (oldEnter == newEnter) return;
    GameObject* common = FindCommonRoot(oldEnter, newEnter);
    for (GameObject* t = oldEnter; t && t != common; t = t->parent()) {
        ExecuteEvents::Execute(t, data, &IPointerExitHandler::OnPointerExit);
        Ref<GameObject> r = t;
        std::erase(data.hovered, r);
    }
    data.pointerEnter = newEnter;
    // Enter from the top-most object down to the one under the pointer.
    std::vector<GameObject*> chain;
    // When there was no old object, common is null and the chain runs up to the root.
    for (GameObject* t = newEnter; t && t != common; t = t->parent()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Ref<GameObject> r = *it;
        if (!r) continue;
        ExecuteEvents::Execute(*it, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(r);
    }
}

// Starts a press: selection, hover, down, then the drag candidate. The press object and the drag
// object are looked up separately and may differ, as with a button inside a scroll view.
void EventSystem::Press(PointerEventData& data, GameObject* current) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Compares the nearest select handler, not the object hit, so pressing a label inside the
    // selected object keeps the selection. It runs before the down event, so an object that
    // selects itself there is not deselected again.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != selected_.Get()) SetSelectedGameObject(nullptr);
    if (data.pointerEnter.Get() != current || !current) ExitAndEnter(data, current);

    // Held as a Ref because a down handler may destroy the object; the lookups below then start
    // from null.
    Ref<GameObject> cur = current;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(cur.Get(), data, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(cur.Get());

    double now = Time::unscaledTime();
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < 0.3) ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = cur.Get();
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(cur.Get());
    // Sent on the press itself, whether or not a drag follows. useDragThreshold was set above, so
    // a handler that turns it off here is obeyed by Drag.
    if (GameObject* d = data.pointerDrag.Get())
        ExecuteEvents::Execute(d, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Ends the press in a fixed order: up, click or drop, end drag, exits. The press and drag objects
// are cleared only after the events that need them.
void EventSystem::Release(PointerEventData& data, GameObject* current) {
    Ref<GameObject> cur = current;
    if (GameObject* p = data.pointerPress.Get()) ExecuteEvents::Execute(p, data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(cur.Get());
    GameObject* press = data.pointerPress.Get();
    // The press object must itself be the nearest click handler under the release. If a child took
    // the down event but only its parent handles clicks, no click follows. A click also rules out
    // the drop, even after a drag of that same object.
    if (press && press == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute(press, data, &IPointerClickHandler::OnPointerClick);
    } else if (data.pointerDrag.Get() && data.dragging) {
        ExecuteEvents::ExecuteHierarchy(cur.Get(), data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    // dragging and pointerDrag are still set during the drop and end-drag events, so their
    // handlers can read them.
    if (GameObject* d = data.pointerDrag.Get(); d && data.dragging)
        ExecuteEvents::Execute(d, data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag.Reset();
    ExitAndEnter(data, nullptr);
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag.Get()) return;
    if (!data.dragging) {
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100
        // and starts the drag; (6, 7) gives 85 and does not.
        Vector2 d = data.pressPosition - data.position;
        bool far = !data.useDragThreshold || Vector2::Dot(d, d) >= dragThreshold_ * dragThreshold_;
        if (!far) return;
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // The drag takes over from a different press object. Clearing pointerPress makes this happen
    // once per press, and Release then sends no second up.
    if (GameObject* press = data.pointerPress.Get(); press && press != data.pointerDrag.Get()) {
        ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    if (GameObject* d = data.pointerDrag.Get()) ExecuteEvents::Execute(d, data, &IDragHandler::OnDrag);
}

void EventSystem::ProcessPointer(const PointerFrame& f) {
    auto& slot = pointers_[f.pointerId];
    if (!slot) slot = std::make_unique<PointerEventData>();
    PointerEventData& data = *slot;
    data.pointerId = f.pointerId;
    data.used = false;
    // A press starts with no movement, so the jump from an earlier position does not count as a
    // drag.
    data.delta = f.pressed ? Vector2{} : f.position - data.position;
    data.position = f.position;
    data.scrollDelta = f.scrollDelta;

    auto hits = RaycastAll(f.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = data.pointerCurrentRaycast.gameObject.Get();

    // Both flags can be set in one frame; the press is then handled first and a quick tap still
    // gives its click.
    if (f.pressed) Press(data, current);
    if (f.released) {
        Release(data, current);
        // This destroys the object that data refers to, so nothing below may run for a released
        // pointer.
        pointers_.erase(f.pointerId);
        return;
    }
    // Press has already updated the hover for a pressed frame.
    if (!f.pressed) ExitAndEnter(data, current);
    Drag(data);
}

// Uses temporary event data that never enters pointers_, so scrolling leaves hover and press state
// alone. Only the front hit and its parents are asked for a handler.
void EventSystem::ProcessScroll(Vector2 position, Vector2 delta) {
    PointerEventData data;
    data.pointerId = -1;
    data.position = position;
    data.scrollDelta = delta;
    auto hits = RaycastAll(position);
    if (hits.empty()) return;
    data.pointerCurrentRaycast = hits.front();
    ExecuteEvents::ExecuteHierarchy(hits.front().gameObject.Get(), data, &IScrollHandler::OnScroll);
}

// Sends update, move, submit and cancel in that order. selected_ is read again before each, since
// the previous handler may have changed the selection or destroyed the object.
void EventSystem::ProcessSelection(bool submit, bool cancel, Vector2 move) {
    GameObject* sel = selected_.Get();
    if (!sel) return;
    BaseEventData data;
    data.selectedObject = sel;
    ExecuteEvents::Execute(sel, data, &IUpdateSelectedHandler::OnUpdateSelected);
    if ((sel = selected_.Get()) && move != Vector2{}) {
        AxisEventData axis;
        axis.selectedObject = sel;
        axis.moveVector = move;
        // The larger component picks the direction and a tie goes to the vertical: (-1, 0.5) is
        // Left, (0.5, 0.5) is Up.
        if (std::abs(move.x) > std::abs(move.y)) axis.moveDir = move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
        else axis.moveDir = move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
        ExecuteEvents::Execute(sel, axis, &IMoveHandler::OnMove);
    }
    if ((sel = selected_.Get()) && submit) ExecuteEvents::Execute(sel, data, &ISubmitHandler::OnSubmit);
    if ((sel = selected_.Get()) && cancel) ExecuteEvents::Execute(sel, data, &ICancelHandler::OnCancel);
}

}  // namespace Engine
