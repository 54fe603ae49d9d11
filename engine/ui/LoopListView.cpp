/*
 * Keeps a scrolling list's row objects matched to the stretch of the list in view. InitListView
 * readies the scroll view and templates; after that, list changes, the scroll listener and
 * LateUpdate lead to UpdateShown, which repeats Pass until the layout settles or the round limit
 * is reached. Pass turns the scroll position into a range of indexes by searching the length tree,
 * recycles rows outside it and has BuildSlot call the builder for new ones. lengths_, measured_
 * and tree_ must stay in step, and shown_[k] stands for index shownFirst_ + k. updating_ holds off
 * changes made from the builder or the hooks.
 */
#include "engine/ui/LoopListView.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/LoopListRowView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Engine {
namespace {

// A length or distance from a setting or a measurement: not negative, finite.
float Length(float v) { return std::isfinite(v) && v > 0 ? v : 0; }

// A pass may find that the layout it worked from changed under it (the first row measured sets
// the length of every row not yet built); it runs again, at most this often in one go.
constexpr int kMaxListPasses = 4;

}  // namespace

LoopListView::~LoopListView() {
    // OnDestroy removes the same listener and resets listened_, so after that call there is
    // nothing left to do here.
    if (ScrollRect* s = listened_.Get()) s->onValueChanged.RemoveListeners(this);
}

// ---------------------------------------------------------------- set-up

bool LoopListView::Refuse(const char* what) const {
    // True tells the caller to return at once. While updating_ is set, a pass, refresh or recycle
    // loop is walking shown_, and a nested change would upset its positions and references. A
    // refused call is dropped, not queued.
    if (!updating_) return false;
    Log::Error("LoopListView {}: {} while the list is laying out its rows is ignored", name(), what);
    return true;
}

ScrollRect* LoopListView::scrollRect() const {
    if (ScrollRect* s = scroll_.Get()) return s;
    return GetComponent<ScrollRect>();
}

void LoopListView::SetScrollRect(ScrollRect* scroll) {
    if (Refuse("SetScrollRect")) return;
    scroll_ = scroll;
    // Before InitListView the choice is just stored, since InitListView does the listening and
    // prepares the content itself.
    if (!initialized_) return;
    Listen(scrollRect());
    PrepareContent();
    dirty_ = true;
    UpdateShown();
}

RectTransform* LoopListView::content() const {
    ScrollRect* s = scrollRect();
    return s ? s->content() : nullptr;
}

RectTransform* LoopListView::viewport() const {
    ScrollRect* s = scrollRect();
    return s ? s->viewport() : nullptr;
}

void LoopListView::SetArrangement(Arrangement a) {
    if (initialized_) {
        Log::Warn("LoopListView {}: the arrangement is set before InitListView", name());
        return;
    }
    // A value outside the enum, cast from a number for instance, falls back to TopToBottom.
    arrangement_ = a == Arrangement::LeftToRight ? Arrangement::LeftToRight : Arrangement::TopToBottom;
}

void LoopListView::SetItemSize(float fixedLength) {
    if (Refuse("SetItemSize")) return;
    fixedLength = Length(fixedLength);
    if (fixedLength == itemSize_) return;
    itemSize_ = fixedLength;
    if (!initialized_) return;
    // Nothing is kept, so each row goes back to unmeasured. With a size of 60 each length becomes
    // 60; going back to 0 fills in the estimate until the rows in view are measured again.
    ResizeLengths(count_, false);
    UpdateShown();
}

void LoopListView::SetItemPadding(float gap) {
    if (Refuse("SetItemPadding")) return;
    gap = Length(gap);
    if (gap == itemPadding_) return;
    itemPadding_ = gap;
    // The lengths need no rebuilding, because the tree leaves padding out and Start, End and
    // TotalLength add it from the index.
    UpdateShown();
}

void LoopListView::SetRecycleDistance(float before, float after) {
    if (Refuse("SetRecycleDistance")) return;
    recycleBefore_ = Length(before);
    recycleAfter_ = Length(after);
    UpdateShown();
}

void LoopListView::Listen(ScrollRect* scroll) {
    // Repeated calls with the same scroll view must not add a second listener, or each scroll
    // would lay the list out twice.
    if (listened_.Get() == scroll) return;
    if (ScrollRect* old = listened_.Get()) old->onValueChanged.RemoveListeners(this);
    listened_ = scroll;
    if (!scroll) return;
    // The lambda checks this Ref before using the list, while the bare pointer passed as the last
    // argument is the key that RemoveListeners uses.
    Ref<LoopListView> self = this;
    scroll->onValueChanged.AddListener(
        [self](Vector2) {
            LoopListView* view = self.Get();
            if (!view || !view->initialized_) return;
            // Moving or resizing the content during a pass can bring the event back here. It then
            // just marks the layout stale, and UpdateShown's loop runs another pass instead of
            // nesting one.
            if (view->updating_) view->dirty_ = true;
            else view->UpdateShown();
        },
        this);
}

void LoopListView::PrepareContent() {
    RectTransform* c = content();
    if (!c) return;
    // The content is tied to the viewport's start edge along the list, so its length grows away
    // from the start.
    Vector2 mn = c->anchorMin(), mx = c->anchorMax(), p = c->pivot();
    // Read before the anchors change: the same size settings give another rectangle under new
    // anchors, so the old length is put back at the end.
    Rect r = c->rect();
    if (vertical()) {
        if (mn.y == 1 && mx.y == 1 && p.y == 1) return;
        c->SetAnchors({mn.x, 1}, {mx.x, 1});
        c->SetPivot({p.x, 1});
        c->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.height);
    } else {
        if (mn.x == 0 && mx.x == 0 && p.x == 0) return;
        c->SetAnchors({0, mn.y}, {0, mx.y});
        c->SetPivot({0, p.y});
        c->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.width);
    }
}

void LoopListView::InitListView(int itemCount, ItemBuilder builder) {
    if (Refuse("InitListView")) return;
    if (initialized_) {
        // The recycle hooks run in here; the flag makes calls they make to change the list be
        // refused while shown_ is being emptied.
        updating_ = true;
        RecycleAllShown();
        updating_ = false;
    }
    builder_ = std::move(builder);
    ScrollRect* s = MakeScrollParts();
    // Scrolling is allowed along the list's own axis and switched off across it.
    s->SetVertical(vertical());
    s->SetHorizontal(!vertical());
    s->StopMovement();
    Listen(s);
    // Must be set before SetListItemCount below, which otherwise stores the count and returns
    // without building a row.
    initialized_ = true;
    PrepareContent();
    ResolvePrefabs();
    count_ = 0;
    lengths_.clear();
    measured_.clear();
    // tree_[0] is a placeholder, since the tree counts from 1; a single zero is the tree of an
    // empty list.
    tree_.assign(1, 0.0);
    // Resetting the position also sizes the lengths, scrolls to 0 and runs the first layout.
    SetListItemCount(itemCount, true);
}

ScrollRect* LoopListView::MakeScrollParts() {
    // A list whose template lacks its scroll view or content gets plain ones (as the finder
    // makes missing parts), so a screen still runs and builds its rows.
    ScrollRect* s = scrollRect();
    if (!s) {
        // The scroll view measures rectangles, so an object with a plain transform gets a
        // RectTransform first.
        if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
        s = gameObject()->AddComponent<ScrollRect>();
        LogDebugOnce("looplist:scroll:" + name(), fmt::format("LoopListView {} has no scroll view; a plain one was made", name()));
    }
    // Checked apart from the scroll view, as one that was already there may also have no content.
    if (!s->content()) {
        GameObject* go = FindOrCreateChild(s->gameObject(), "Content");
        auto* c = dynamic_cast<RectTransform*>(go->transform());
        if (!c) c = go->AddComponent<RectTransform>();
        if (vertical()) c->SetAnchors({0, 1}, {1, 1});
        else c->SetAnchors({0, 0}, {0, 1});
        // The top left pivot suits both arrangements: it is the start edge for rows running down
        // and for rows running right. PrepareContent therefore leaves this content as it is.
        c->SetPivot({0, 1});
        c->SetSizeDelta({0, 0});
        c->SetAnchoredPosition({0, 0});
        s->SetContent(c);
    }
    return s;
}

bool LoopListView::ResolveTemplate(const std::string& entry) {
    RectTransform* c = content();
    GameObject* found = c ? FindChild(c->gameObject(), entry) : nullptr;
    // Objects below the content come first, so a pattern there wins over one of the same name
    // elsewhere under the list.
    if (!found) found = FindChild(gameObject(), entry);
    if (found) {
        // The snapshot is taken before the pattern is hidden, so the hiding is not part of what
        // rows are built from.
        auto original = Template::FromObject(*found);
        found->SetActive(false);  // the pattern itself is never a row
        AddItemTemplate(found->name(), original);
        // The lookup name can differ from the object's own name. Registering both lets the builder
        // ask by either, and NewListViewItem relies on finding the name it asked for.
        if (found->name() != entry) AddItemTemplate(entry, original);
        return true;
    }
    if (auto original = Resources::LoadTemplate(entry)) {
        AddItemTemplate(entry, std::move(original));
        return true;
    }
    return false;
}

void LoopListView::ResolvePrefabs() {
    for (const std::string& entry : itemPrefabs_) {
        // ResolveTemplate runs last because it searches and registers; a name already known,
        // perhaps added by code, keeps its template. A failure here is not final, as
        // NewListViewItem tries the name again.
        if (entry.empty() || HasItemTemplate(entry) || ResolveTemplate(entry)) continue;
        Log::Error("LoopListView {}: no item template \"{}\" (neither an object below the list nor a template)",
                   name(), entry);
    }
}

// ---------------------------------------------------------------- templates and pools

bool LoopListView::AddItemTemplate(std::string templateName, std::shared_ptr<const Template> original) {
    if (templateName.empty() || !original) return false;
    // Replaces the template but leaves the pool's items alone, so rows made from the earlier
    // template can still be handed out.
    pools_[std::move(templateName)].original = std::move(original);
    return true;
}

bool LoopListView::AddItemTemplate(GameObject* original) {
    if (!original) return false;
    auto snapshot = Template::FromObject(*original);
    original->SetActive(false);
    return AddItemTemplate(original->name(), std::move(snapshot));
}

bool LoopListView::HasItemTemplate(std::string_view templateName) const {
    auto it = pools_.find(templateName);
    return it != pools_.end() && it->second.original;
}

void LoopListView::NormaliseItem(LoopListViewItem& item) const {
    RectTransform* rt = item.rectTransform();
    if (!rt) return;
    Vector2 mn = rt->anchorMin(), mx = rt->anchorMax(), p = rt->pivot();
    // The length is read under the template's anchors and put back after they change. A row 80
    // high stays 80 even if its anchors used to stretch it.
    Rect r = rt->rect();
    if (vertical()) {
        // With anchors and pivot on the start edge, the anchored position along the list is simply
        // the row's start, which is what MeasureAndPlace writes.
        rt->SetAnchors({mn.x, 1}, {mx.x, 1});
        rt->SetPivot({p.x, 1});
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.height);
    } else {
        rt->SetAnchors({0, mn.y}, {0, mx.y});
        rt->SetPivot({0, p.y});
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.width);
    }
}

LoopListViewItem* LoopListView::MakeItem(Pool& pool, std::string_view templateName) {
    RectTransform* c = content();
    if (!c || !pool.original) return nullptr;
    std::string objectName(templateName);
    GameObject* go = pool.original->Build(c->gameObject(), &objectName);
    if (!go) return nullptr;
    if (!dynamic_cast<RectTransform*>(go->transform())) go->AddComponent<RectTransform>();
    // The template may already carry this component, for example to set startPosOffset, and then
    // it is reused.
    auto* item = go->GetOrAddComponent<LoopListViewItem>();
    item->list_ = this;
    // This must equal the pool's key, because Recycle and SoftPool use it to find the pool the row
    // goes back to.
    item->templateName_ = std::move(objectName);
    item->itemIndex_ = -1;
    item->state_ = LoopListViewItem::State::Free;
    item->softPooled_ = false;
    NormaliseItem(*item);
    ++created_;
    return item;
}

LoopListViewItem* LoopListView::NewListViewItem(std::string_view templateName) {
    if (!building_) {
        Log::Error("LoopListView {}: NewListViewItem(\"{}\") is for the item builder", name(), templateName);
        return nullptr;
    }
    auto it = pools_.find(templateName);
    if (it == pools_.end() || !it->second.original) {
        std::string key(templateName);
        if (key.empty() || !ResolveTemplate(key)) {
            // Like a missing template part: a plain row stands in, so the screen still runs.
            static const std::shared_ptr<const Template> plain =
                Template::Parse(R"({"components": [{"type": "RectTransform"}]})", "plain list row");
            LogDebugOnce("looplist:row:" + name() + "/" + key,
                         fmt::format("LoopListView {}: no item template \"{}\"; plain rows stand in", name(), key));
            if (key.empty()) key = "Row";
            if (!HasItemTemplate(key)) AddItemTemplate(key, plain);
        }
        // Looked up again because the entry may have just been added, and an empty name has become
        // "Row".
        it = pools_.find(key);
        if (it == pools_.end() || !it->second.original) return nullptr;
    }
    Pool& pool = it->second;
    LoopListViewItem* item = nullptr;
    // Taken from the back, so the row pooled last is the first reused; RefreshAllShownItem depends
    // on this. Entries whose object is gone or being destroyed are thrown away on the way.
    while (!item && !pool.items.empty()) {
        LoopListViewItem* p = pool.items.back().Get();
        pool.items.pop_back();
        if (p && !p->IsDestroying() && p->state_ == LoopListViewItem::State::Pooled) item = p;
    }
    if (!item) item = MakeItem(pool, it->first);
    if (!item) return nullptr;
    item->state_ = LoopListViewItem::State::HandedOut;
    // Clearing this cancels the recycling still owed to a soft pooled row: FinishRecycle will find
    // nothing to do, so the row is neither told nor hidden.
    item->softPooled_ = false;
    item->itemIndex_ = buildingIndex_;
    // Activated before the builder fills it, so the builder works on a live row.
    if (!item->gameObject()->activeSelf()) item->gameObject()->SetActive(true);
    handedOut_.push_back(item);
    return item;
}

Ref<LoopListViewItem> LoopListView::BuildSlot(int index) {
    Ref<LoopListViewItem> result;
    if (!builder_) return result;
    // Restored at the end, not cleared: Pass and the refresh functions call this in the middle of
    // their own guarded work and must stay guarded afterwards.
    bool wasUpdating = updating_;
    updating_ = true;
    building_ = true;
    buildingIndex_ = index;
    handedOut_.clear();
    LoopListViewItem* got = nullptr;
    // An exception must not escape, or updating_ and building_ would stay set and later changes
    // would be refused. A failed row becomes an empty slot.
    try {
        got = builder_(this, index);
    } catch (const std::exception& e) {
        Log::Error("LoopListView {}: the item builder failed for row {}: {}", name(), index, e.what());
        got = nullptr;
    } catch (...) {
        Log::Error("LoopListView {}: the item builder failed for row {}", name(), index);
        got = nullptr;
    }
    building_ = false;
    buildingIndex_ = -1;
    // Compared by address before the pointer is used, so a row kept from an earlier call or owned
    // by another list is not touched.
    bool ok = got && std::find(handedOut_.begin(), handedOut_.end(), got) != handedOut_.end();
    if (got && !ok)
        Log::Error("LoopListView {}: the builder answered row {} with an item this list did not hand out for it",
                   name(), index);
    // Rows handed out and not used go straight back.
    for (LoopListViewItem* h : handedOut_) {
        if (ok && h == got) continue;
        if (h->state_ == LoopListViewItem::State::HandedOut) Recycle(h);
    }
    handedOut_.clear();
    if (ok) {
        // Marked as shown after the unused rows are returned; the slot now holds it and Recycle
        // will end its stay.
        got->state_ = LoopListViewItem::State::Shown;
        got->itemIndex_ = index;
        result = got;
    }
    updating_ = wasUpdating;
    return result;
}

void LoopListView::Recycle(LoopListViewItem* item) {
    if (!item || item->state_ == LoopListViewItem::State::Pooled) return;
    // Set before the hooks run, so a second Recycle of the same row returns at once and the row
    // cannot enter the pool twice.
    item->state_ = LoopListViewItem::State::Pooled;
    item->softPooled_ = true;  // told, hidden, then pooled
    FinishRecycle(item);
    auto it = pools_.find(item->templateName_);
    if (it != pools_.end()) it->second.items.emplace_back(item);
    else Destroy(item->gameObject());
}

// Puts a row in its pool without telling or hiding it, for a refresh that will probably hand it
// straight back. Each call needs a FinishRecycle once the builder has run.
void LoopListView::SoftPool(LoopListViewItem* item) {
    if (!item || item->state_ == LoopListViewItem::State::Pooled) return;
    item->state_ = LoopListViewItem::State::Pooled;
    item->softPooled_ = true;
    auto it = pools_.find(item->templateName_);
    if (it != pools_.end()) it->second.items.emplace_back(item);
}

void LoopListView::FinishRecycle(LoopListViewItem* item) {
    if (!item || !item->softPooled_) return;
    // Cleared before the hooks, so a row is told once per departure. That also covers a row the
    // builder took back and left unused: BuildSlot has already recycled it when the refresh calls
    // here.
    item->softPooled_ = false;
    if (ILoopListRowView* view = item->rowView()) view->OnRecycle();
    onItemRecycled.Invoke(item);
    // Reset after the hooks, which can still read the index the row was showing.
    item->itemIndex_ = -1;
    if (GameObject* go = item->gameObject(); go && go->activeSelf()) go->SetActive(false);
}

void LoopListView::RecycleAllShown() {
    // The slots stay in place while the hooks run, so callers set updating_ first to keep the list
    // from changing under this loop.
    for (auto& ref : shown_) Recycle(ref.Get());
    shown_.clear();
    shownFirst_ = 0;
}

// ---------------------------------------------------------------- the list

void LoopListView::SetListItemCount(int count, bool resetPos) {
    if (Refuse("SetListItemCount")) return;
    if (count < 0) count = 0;
    if (count > kMaxItemCount) {
        Log::Warn("LoopListView {}: {} rows cut to {}", name(), count, kMaxItemCount);
        count = kMaxItemCount;
    }
    // A count given before InitListView is stored for itemCount alone; InitListView replaces it
    // with its own argument.
    if (!initialized_) {
        count_ = count;
        return;
    }
    if (resetPos) {
        updating_ = true;
        RecycleAllShown();
        updating_ = false;
    }
    // Comes before the scrolling below, which works from the new total. Without a reset, rows that
    // remain keep their measured lengths and added rows count with the estimate or the fixed size.
    ResizeLengths(count, !resetPos);
    count_ = count;
    // While the user is dragging, the position is not clamped here, so the content does not jump
    // under the drag.
    if (resetPos) SetScrollPositionRaw(0);
    else if (ScrollRect* s = scrollRect(); !s || !s->dragging()) ClampScroll();
    UpdateShown();
}

void LoopListView::RefreshAllShownItem() {
    if (Refuse("RefreshAllShownItem")) return;
    if (!initialized_) return;
    updating_ = true;
    for (std::size_t k = 0; k < shown_.size(); ++k) {
        LoopListViewItem* old = shown_[k].Get();
        // The old row waits on top of its pool, so the builder usually gets it back.
        SoftPool(old);
        shown_[k] = BuildSlot(shownFirst_ + static_cast<int>(k));
        // Does nothing when the builder took the row back; otherwise the row is told and hidden
        // now, after its replacement is in place.
        if (old) FinishRecycle(old);
    }
    // Must be cleared before UpdateShown, which would otherwise only mark the list dirty.
    updating_ = false;
    UpdateShown();
}

void LoopListView::RefreshItemByItemIndex(int index) {
    if (Refuse("RefreshItemByItemIndex")) return;
    if (!initialized_ || index < shownFirst_ || index >= shownFirst_ + static_cast<int>(shown_.size())) return;
    updating_ = true;
    // This reference stays valid across the builder call because calls that would resize shown_
    // are refused meanwhile.
    auto& slot = shown_[static_cast<std::size_t>(index - shownFirst_)];
    LoopListViewItem* old = slot.Get();
    SoftPool(old);
    slot = BuildSlot(index);
    if (old) FinishRecycle(old);
    updating_ = false;
    UpdateShown();
}

void LoopListView::RefreshAllShownItemViews(int curIdx, const std::any& data) {
    // By position, reading the slot afresh each time: a row view may change the list.
    for (std::size_t k = 0; k < shown_.size(); ++k) {
        LoopListViewItem* item = shown_[k].Get();
        if (!item) continue;
        if (ILoopListRowView* view = item->rowView()) view->RefreshItemData(curIdx, data);
    }
}

int LoopListView::shownItemCount() const {
    int n = 0;
    for (const auto& ref : shown_)
        if (ref.Get()) ++n;
    return n;
}

LoopListViewItem* LoopListView::GetShownItemAt(int position) const {
    if (position < 0) return nullptr;
    for (const auto& ref : shown_) {
        LoopListViewItem* item = ref.Get();
        // The position counts down on live rows alone. With slots A, empty, B, position 1 passes
        // A, skips the gap and returns B.
        if (item && position-- == 0) return item;
    }
    return nullptr;
}

LoopListViewItem* LoopListView::GetShownItemByItemIndex(int index) const {
    if (index < shownFirst_ || index >= shownFirst_ + static_cast<int>(shown_.size())) return nullptr;
    return shown_[static_cast<std::size_t>(index - shownFirst_)].Get();
}

int LoopListView::RowCountFor(int entries, int perRow) {
    if (entries <= 0 || perRow <= 0) return 0;
    // Rounds up: 10 entries at 4 to a row give (10 + 3) / 4 = 3. The wider type keeps the sum from
    // overflowing for counts near the int limit.
    return static_cast<int>((static_cast<long long>(entries) + perRow - 1) / perRow);
}

// ---------------------------------------------------------------- position

LoopListView::Span LoopListView::View() const {
    Span span;
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return span;
    // Going through world space puts the viewport in the content's own units, whatever scaling or
    // parents lie between them.
    auto corners = v->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    Rect r = c->rect();
    if (vertical()) {
        double top = c->InverseTransformPoint(corners[1]).y;
        double bottom = c->InverseTransformPoint(corners[0]).y;
        // Local y grows upward, so the distance scrolled is the content's top minus the viewport's
        // top. With the content's top at 0 and the viewport's top at -300, the start is 300.
        span.start = r.yMax() - top;
        span.length = top - bottom;
    } else {
        double left = c->InverseTransformPoint(corners[0]).x;
        double right = c->InverseTransformPoint(corners[3]).x;
        span.start = left - r.xMin();
        span.length = right - left;
    }
    // Written as a negated test so that a NaN length also becomes 0.
    if (!(span.length > 0)) span.length = 0;
    if (!std::isfinite(span.start)) span.start = 0;
    return span;
}

float LoopListView::scrollPosition() const { return static_cast<float>(View().start); }
float LoopListView::viewportLength() const { return static_cast<float>(View().length); }
float LoopListView::contentLength() const { return static_cast<float>(TotalLength()); }

float LoopListView::ItemStart(int index) const {
    if (count_ <= 0) return 0;
    return static_cast<float>(Start(std::clamp(index, 0, count_ - 1)));
}

bool LoopListView::Unrestricted() const {
    ScrollRect* s = scrollRect();
    return s && s->movementType() == ScrollRect::MovementType::Unrestricted;
}

void LoopListView::SetScrollPositionRaw(double position) {
    RectTransform* c = content();
    if (!c) return;
    double delta = position - View().start;
    if (std::fabs(delta) < 1e-4) return;
    // The distance is in the content's units and the anchored position in its parent's, hence the
    // scale. Scrolling forward moves the content up, or to the left in a horizontal list.
    Vector2 a = c->anchoredPosition();
    Vector3 scale = c->localScale();
    if (vertical()) a.y += static_cast<float>(delta * scale.y);
    else a.x -= static_cast<float>(delta * scale.x);
    c->SetAnchoredPosition(a);
    // Ends any inertia, which would carry the list away from the position just set.
    if (ScrollRect* s = scrollRect()) s->StopMovement();
}

void LoopListView::ClampScroll() {
    if (Unrestricted()) return;
    Span view = View();
    // A list shorter than its viewport gets 0 and stays at the start. Ten rows of 100 in a 300
    // viewport can scroll to 700; cut to five rows, the list is pulled back to 200.
    double max = std::max(0.0, TotalLength() - view.length);
    double want = std::clamp(view.start, 0.0, max);
    if (want != view.start) SetScrollPositionRaw(want);
}

void LoopListView::MovePanelToItemIndex(int index, float offset) {
    if (Refuse("MovePanelToItemIndex")) return;
    if (!initialized_ || count_ <= 0 || !content()) return;
    index = std::clamp(index, 0, count_ - 1);
    if (!std::isfinite(offset)) offset = 0;
    // Rows built on the way are measured, which may move the row; follow it a few times.
    for (int round = 0; round < kMaxListPasses; ++round) {
        // With rows of 100 and no padding, index 10 and offset 20 give 980, so the row begins 20
        // past the viewport's start.
        double target = Start(index) - offset;
        if (!Unrestricted()) target = std::clamp(target, 0.0, std::max(0.0, TotalLength() - View().length));
        // The first round always moves and lays out; later ones stop once measuring no longer
        // shifts the target.
        if (round > 0 && std::fabs(View().start - target) < 0.01) break;
        SetScrollPositionRaw(target);
        UpdateShown();
    }
}

// ---------------------------------------------------------------- layout

void LoopListView::UpdateShown() {
    if (!initialized_) return;
    if (updating_) {
        dirty_ = true;
        return;
    }
    updating_ = true;
    for (int round = 0; round < kMaxListPasses; ++round) {
        // Cleared before the pass, so a change reported during it is noticed. If the last round
        // still leaves it set, LateUpdate lays out again.
        dirty_ = false;
        Pass();
        if (!again_ && !dirty_) break;
    }
    updating_ = false;
    // Remembered after the passes, so LateUpdate does not take the list's own movement for a new
    // scroll.
    Span view = View();
    lastScroll_ = view.start;
    lastView_ = view.length;
}

void LoopListView::Pass() {
    again_ = false;
    if (!content()) return;
    Span view = View();
    const double windowStart = view.start - recycleBefore_;
    const double windowEnd = view.start + view.length + recycleAfter_;
    const int n = count_;
    // With rows of 100, a viewport of 300 at 250 and distances of 50, the window is 200 to 600.
    // Row 1 ends exactly at 200 and is out, row 6 starts at 600 and is out, so rows 2 to 5 are
    // shown.
    const int first = n > 0 ? FirstEndingAfter(windowStart) : 0;
    const int lastGuess = n > 0 ? LastStartingBefore(windowEnd) : -1;

    // Rows leaving the window go back first, so their objects serve the rows coming in.
    const int oldEnd = shownFirst_ + static_cast<int>(shown_.size());
    // No overlap with the new range, as after a long jump. An empty list lands here too, since
    // lastGuess is then -1.
    if (shown_.empty() || oldEnd <= first || shownFirst_ > lastGuess) {
        RecycleAllShown();
    } else {
        while (!shown_.empty() && shownFirst_ + static_cast<int>(shown_.size()) - 1 > lastGuess) {
            Recycle(shown_.back().Get());
            shown_.pop_back();
        }
        // Negative when scrolling back, as the new range starts before the rows kept; nothing is
        // dropped then and the loop below fills the front.
        const int drop = std::min(first - shownFirst_, static_cast<int>(shown_.size()));
        if (drop > 0) {
            for (int k = 0; k < drop; ++k) Recycle(shown_[static_cast<std::size_t>(k)].Get());
            shown_.erase(shown_.begin(), shown_.begin() + drop);
            shownFirst_ = first;
        }
    }
    // Makes the next loop run zero times, leaving all the building to the one after it.
    if (shown_.empty()) shownFirst_ = first;

    // Rows before the ones kept (scrolling back), then the kept ones and the rows after them.
    int index = first;
    std::size_t k = 0;
    // shownFirst_ still names the first kept row and serves as the end of this loop, so it must
    // not move until the loop is done.
    for (; index < shownFirst_; ++index, ++k) {
        if (Start(index) >= windowEnd) break;  // the rows before pushed the rest out
        shown_.insert(shown_.begin() + static_cast<std::ptrdiff_t>(k), BuildSlot(index));
        if (LoopListViewItem* item = shown_[k].Get()) MeasureAndPlace(item, index);
    }
    // When that loop stopped early, every slot from k on is past the window: the loop below
    // stops at once and they go.
    shownFirst_ = first;
    for (; index < n; ++index, ++k) {
        if (Start(index) >= windowEnd) break;
        // A kept slot is measured and placed again but not rebuilt, so a slot the builder left
        // empty stays empty until a refresh or until it leaves the window.
        if (k >= shown_.size()) shown_.push_back(BuildSlot(index));
        if (LoopListViewItem* item = shown_[k].Get()) MeasureAndPlace(item, index);
    }
    // Rows that measured longer than expected can push later ones out of the window; their slots
    // go here.
    while (shown_.size() > k) {
        Recycle(shown_.back().Get());
        shown_.pop_back();
    }
    ApplyContentLength();
}

float LoopListView::MeasureItem(const LoopListViewItem& item) const {
    RectTransform* rt = item.rectTransform();
    if (!rt) return 0;
    Rect r = rt->rect();
    return Length(vertical() ? r.height : r.width);
}

void LoopListView::MeasureAndPlace(LoopListViewItem* item, int index) {
    if (index < 0 || index >= static_cast<int>(lengths_.size())) return;
    // With a fixed size the lengths are already right, and the row's own rectangle is ignored.
    if (itemSize_ <= 0) {
        float length = MeasureItem(*item);
        // A row of length 0 does not set the estimate, as that would pull all unbuilt rows into
        // the window at once. The learned estimate survives another InitListView.
        if (!estimateMeasured_ && length > 0) {
            // The first row measured stands for every row not yet built.
            estimateMeasured_ = true;
            if (length != estimate_) {
                estimate_ = length;
                for (std::size_t i = 0; i < lengths_.size(); ++i)
                    if (!measured_[i]) lengths_[i] = estimate_;
                // The size is unchanged, so this just rebuilds the tree from the edited lengths.
                // If the first row measures 80, five rows go from a total of 500 to 400.
                ResizeLengths(static_cast<int>(lengths_.size()), true);
                // The window's last index was guessed from the old lengths, so the pass has to run
                // again.
                again_ = true;
            }
        }
        measured_[static_cast<std::size_t>(index)] = 1;
        SetLength(index, length);
    }
    RectTransform* rt = item->rectTransform();
    if (!rt) return;
    auto start = static_cast<float>(Start(index));
    // Rows running down have negative y, measured from the content's top edge.
    Vector2 want = vertical() ? Vector2{item->startPosOffset_, -start} : Vector2{start, -item->startPosOffset_};
    if (!(rt->anchoredPosition() == want)) rt->SetAnchoredPosition(want);
}

void LoopListView::ApplyContentLength() {
    RectTransform* c = content();
    if (!c) return;
    auto total = static_cast<float>(TotalLength());
    Rect r = c->rect();
    float now = vertical() ? r.height : r.width;
    if (std::fabs(now - total) > 1e-3f)
        c->SetSizeWithCurrentAnchors(vertical() ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, total);
}

bool LoopListView::ShownSizesChanged() const {
    if (itemSize_ > 0) return false;
    for (std::size_t k = 0; k < shown_.size(); ++k) {
        LoopListViewItem* item = shown_[k].Get();
        std::size_t index = static_cast<std::size_t>(shownFirst_) + k;
        if (!item || index >= lengths_.size()) continue;
        // An exact comparison works here because lengths_ holds the very value MeasureItem gave at
        // the last layout.
        if (MeasureItem(*item) != lengths_[index]) return true;
        RectTransform* rt = item->rectTransform();
        if (!rt) continue;
        // Moved by someone else (or a new offset across): lay out again.
        auto start = static_cast<float>(Start(static_cast<int>(index)));
        Vector2 want = vertical() ? Vector2{item->startPosOffset_, -start} : Vector2{start, -item->startPosOffset_};
        if (!(rt->anchoredPosition() == want)) return true;
    }
    return false;
}

// The layout waits for the next LateUpdate, which ignores the mark until the list is initialized.
void LoopListView::OnEnable() { dirty_ = true; }

void LoopListView::LateUpdate() {
    if (!initialized_ || updating_) return;
    Span view = View();
    // Catches what raises no call here, such as a resized viewport or a row that changed its own
    // height. The cheap tests come first, and the walk over the shown rows runs when they find
    // nothing.
    if (dirty_ || view.start != lastScroll_ || view.length != lastView_ || ShownSizesChanged()) UpdateShown();
}

void LoopListView::OnDestroy() {
    if (ScrollRect* s = listened_.Get()) s->onValueChanged.RemoveListeners(this);
    listened_.Reset();
}

// ---------------------------------------------------------------- lengths

void LoopListView::ResizeLengths(int count, bool keep) {
    // The fixed size wins; otherwise unmeasured rows take the estimate.
    const float fresh = itemSize_ > 0 ? itemSize_ : estimate_;
    const auto size = static_cast<std::size_t>(count);
    const std::size_t kept = keep ? std::min(size, lengths_.size()) : 0;
    lengths_.resize(size);
    measured_.resize(size);
    for (std::size_t i = kept; i < size; ++i) {
        lengths_[i] = fresh;
        measured_[i] = 0;
    }
    // A Fenwick tree over the lengths, built in one sweep.
    tree_.assign(size + 1, 0.0);
    for (std::size_t i = 1; i <= size; ++i) {
        tree_[i] += lengths_[i - 1];
        // i & (~i + 1) is the lowest set bit, so this is the next node that covers i. Lengths 100,
        // 40, 60, 50 give nodes 100, 140, 60 and 250: node 4 collects 140 and 60 before its own
        // turn.
        std::size_t up = i + (i & (~i + 1));
        if (up <= size) tree_[up] += tree_[i];
    }
}

void LoopListView::SetLength(int index, float length) {
    auto i = static_cast<std::size_t>(index);
    // The tree takes the difference, not the new length. Raising the second of those rows from 40
    // to 70 adds 30 to nodes 2 and 4.
    double delta = static_cast<double>(length) - lengths_[i];
    if (delta == 0) return;
    lengths_[i] = length;
    for (std::size_t j = i + 1; j < tree_.size(); j += j & (~j + 1)) tree_[j] += delta;
}

double LoopListView::LengthSum(int n) const {
    double sum = 0;
    if (tree_.empty() || n <= 0) return 0;
    // Sums past the end are cut to the whole list. For the first three rows above, node 3 (60)
    // plus node 2 (140) gives 200.
    auto i = std::min(static_cast<std::size_t>(n), tree_.size() - 1);
    for (; i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
}

double LoopListView::Start(int index) const { return LengthSum(index) + static_cast<double>(index) * itemPadding_; }

double LoopListView::End(int index) const { return LengthSum(index + 1) + static_cast<double>(index) * itemPadding_; }

double LoopListView::TotalLength() const {
    // Padding lies between rows, not after the last: three rows of 100 with padding 10 total 320.
    auto n = static_cast<int>(lengths_.size());
    return n > 0 ? LengthSum(n) + static_cast<double>(n - 1) * itemPadding_ : 0;
}

int LoopListView::FirstEndingAfter(double position) const {
    // The search relies on ends never decreasing, which holds because lengths and padding are kept
    // from going negative. When no row ends after the position the result is the row count, so
    // Pass shows nothing.
    int lo = 0, hi = static_cast<int>(lengths_.size());
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (End(mid) > position) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

int LoopListView::LastStartingBefore(double position) const {
    int lo = 0, hi = static_cast<int>(lengths_.size());
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (Start(mid) >= position) hi = mid;
        else lo = mid + 1;
    }
    // lo is the first row starting at or after the position, so the one before it is wanted; -1
    // means there is none. With starts 0, 110 and 220, position 220 gives row 1.
    return lo - 1;
}

// ---------------------------------------------------------------- properties

void LoopListView::VisitProperties(PropertyVisitor& v) {
    v.Enum("arrangement", arrangement_);
    v.Field("itemSize", itemSize_);
    v.Field("itemPadding", itemPadding_);
    v.Field("recycleDistanceBefore", recycleBefore_);
    v.Field("recycleDistanceAfter", recycleAfter_);
    v.Field("itemPrefabs", itemPrefabs_);
    // Values just read may be out of range, so they go through the same limits as the setters;
    // writing them out changes nothing.
    if (v.reading()) OnPropertiesChanged();
}

void LoopListView::OnPropertiesChanged() {
    if (arrangement_ != Arrangement::LeftToRight) arrangement_ = Arrangement::TopToBottom;
    itemSize_ = Length(itemSize_);
    itemPadding_ = Length(itemPadding_);
    recycleBefore_ = Length(recycleBefore_);
    recycleAfter_ = Length(recycleAfter_);
}

}  // namespace Engine
