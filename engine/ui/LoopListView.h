#pragma once
// A recycling list view: a long list shown through a scroll view, with row objects made only for
// the rows in view (plus a small margin) and reused as the list scrolls.
//
//   auto* list = Find<LoopListView>(panel, "mailLoopListView");
//   list->InitListView(0, [this](LoopListView* view, int index) -> LoopListViewItem* {
//       if (index < 0 || index >= int(mails_.size())) return nullptr;
//       LoopListViewItem* item = view->NewListViewItem("MailListItem");
//       if (!item) return nullptr;
//       if (!item->isInitHandlerCalled()) { item->SetInitHandlerCalled(true); ... one-time set-up ... }
//       ... fill the row for mails_[index] ...
//       return item;
//   });
//   list->SetListItemCount(int(mails_.size()));   // back to the start
//   list->RefreshAllShownItem();                  // rows in view rebuilt with the new data
//
// The view sits on the object of a ScrollRect, whose content holds the rows and is sized to the
// whole list; dragging the scroll view, its inertia and code (MovePanelToItemIndex) move it.
// Rows run from the top down (TopToBottom) or from the left (LeftToRight); index 0 is at the
// start. A row's length along the list is its rectangle's (measured every time it is laid out,
// so a row that sets its own height in the builder gets it) or, with itemSize above 0, that
// fixed length; itemPadding is the gap after every row. Rows not yet built count with the length
// of the first row measured. Along the list a row is tied to the content's start edge; across
// it keeps its template's anchors, at its startPosOffset.
//
// Item templates are registered on the view by name: the template property itemPrefabs lists
// objects below the content (or below the view) by name, or resource paths of templates; code
// may add templates and objects too. The builder asks NewListViewItem(name) for a row, which
// comes from that name's pool or is made from the template. A row scrolled out of the window
// (the viewport, widened by the recycle distances before and after it) is told so (its row
// view's OnRecycle, then onItemRecycled), hidden and pooled.
//
// Template properties: "arrangement" (0 TopToBottom, 1 LeftToRight), "itemSize", "itemPadding",
// "recycleDistanceBefore", "recycleDistanceAfter" (default 50 each) and "itemPrefabs"; a row's
// LoopListViewItem takes "startPosOffset".
//
// The builder may return null for an index: nothing is shown there and the slot keeps its length.
// Changing the list (count, refresh, moving) from inside the builder or a recycle hook is refused
// (logged); so is NewListViewItem outside the builder.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class LoopListViewItem;
class RectTransform;
class ScrollRect;
class Template;

class LoopListView : public Component {
public:
    using Component::Start;  // stays callable beside this class's own function of the name
    enum class Arrangement { TopToBottom, LeftToRight };
    using ItemBuilder = std::function<LoopListViewItem*(LoopListView* view, int index)>;

    // Counts above this are cut to it (logged): counts come from content and server data.
    static constexpr int kMaxItemCount = 1000000;
    static constexpr float kDefaultRecycleDistance = 50;
    // The length a row counts with before any row has been measured.
    static constexpr float kDefaultItemLength = 100;

    ~LoopListView() override;

    // Runs with each row as it leaves the list, after its row view's OnRecycle.
    UiEvent<LoopListViewItem*> onItemRecycled;

    // ---- set-up ----
    // Takes the builder, the scroll view on this object (or the one set), registers the
    // templates named by itemPrefabs, moves to the start and shows the first rows. A missing
    // scroll view or content is made (plain, logged once). Calling it again starts over (the
    // rows shown are recycled; the pools stay).
    void InitListView(int itemCount, ItemBuilder builder);
    bool initialized() const { return initialized_; }

    ScrollRect* scrollRect() const;
    // The scroll view that drives the list; by default the one on this object. Before InitListView.
    void SetScrollRect(ScrollRect* scroll);
    RectTransform* content() const;
    RectTransform* viewport() const;

    Arrangement arrangement() const { return arrangement_; }
    // Before InitListView (refused, logged, once the list runs).
    void SetArrangement(Arrangement a);
    bool vertical() const { return arrangement_ == Arrangement::TopToBottom; }
    float itemSize() const { return itemSize_; }
    void SetItemSize(float fixedLength);  // 0: each row's own length
    float itemPadding() const { return itemPadding_; }
    void SetItemPadding(float gap);
    float recycleDistanceBefore() const { return recycleBefore_; }
    float recycleDistanceAfter() const { return recycleAfter_; }
    void SetRecycleDistance(float before, float after);

    // ---- item templates ----
    // Registers `original` under `name` (a name registered twice keeps the new template for
    // rows made from now on). False for an empty name or a null template.
    bool AddItemTemplate(std::string name, std::shared_ptr<const Template> original);
    // Registers a live object as the template of its name; the object itself is hidden.
    bool AddItemTemplate(GameObject* original);
    bool HasItemTemplate(std::string_view name) const;
    const std::vector<std::string>& itemPrefabs() const { return itemPrefabs_; }
    void SetItemPrefabs(std::vector<std::string> names) { itemPrefabs_ = std::move(names); }

    // A row of the named template for the index being built: from the pool, or made. A name not
    // registered is looked up then (an object below the list, a template path); when nothing has
    // it, plain rows (an empty rectangle) stand in, logged once. Only from inside the builder:
    // null (logged) outside it.
    LoopListViewItem* NewListViewItem(std::string_view templateName);

    // ---- the list ----
    int itemCount() const { return count_; }
    // A negative count is 0. With resetPos the list goes back to its start and every row is built
    // afresh; without it the position stays (held within the new length) and rows still in view
    // keep their objects and data until refreshed.
    void SetListItemCount(int count, bool resetPos = true);
    // Asks the builder again for every row in view, in display order (a row usually gets its own
    // object back), then lays the list out.
    void RefreshAllShownItem();
    // The same for one row, when it is in view.
    void RefreshItemByItemIndex(int index);
    // Calls RefreshItemData(curIdx, data) on the row view of every row in view, in display order.
    void RefreshAllShownItemViews(int curIdx, const std::any& data = {});

    // Rows in view, in display order (slots whose builder gave no row are skipped).
    int shownItemCount() const;
    LoopListViewItem* GetShownItemAt(int position) const;
    // The row shown for an index, or null when that index is not in view.
    LoopListViewItem* GetShownItemByItemIndex(int index) const;
    // Number of row objects the list has made (shown and pooled).
    int createdItemCount() const { return created_; }

    // ---- position ----
    // Scrolls so that the row's start is `offset` past the viewport's start (held within the
    // list unless the scroll view is unrestricted). An index past the end is the last row.
    void MovePanelToItemIndex(int index, float offset = 0);
    // Distance scrolled from the start, and the lengths of the whole list and of the viewport,
    // in the content's units.
    float scrollPosition() const;
    float contentLength() const;
    float viewportLength() const;
    // Where the row at `index` starts along the list (0 for the first).
    float ItemStart(int index) const;

    // Rows needed for `entries` entries shown `perRow` to a row (multi-item rows); 0 when either
    // is not positive.
    static int RowCountFor(int entries, int perRow);

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class LoopListViewItem;
    struct Pool {
        std::shared_ptr<const Template> original;
        std::vector<Ref<LoopListViewItem>> items;
    };
    struct Span {
        double start = 0, length = 0;
    };

    bool Refuse(const char* what) const;
    void MarkDirty() { dirty_ = true; }
    ScrollRect* MakeScrollParts();
    bool ResolveTemplate(const std::string& entry);
    void ResolvePrefabs();
    void PrepareContent();
    void Listen(ScrollRect* scroll);
    LoopListViewItem* MakeItem(Pool& pool, std::string_view name);
    void NormaliseItem(LoopListViewItem& item) const;
    Ref<LoopListViewItem> BuildSlot(int index);
    void Recycle(LoopListViewItem* item);
    void FinishRecycle(LoopListViewItem* item);
    void SoftPool(LoopListViewItem* item);
    void RecycleAllShown();

    // Lays the list out for the current position: the whole pass, repeated while a pass asks for
    // another (bounded).
    void UpdateShown();
    void Pass();
    void MeasureAndPlace(LoopListViewItem* item, int index);
    float MeasureItem(const LoopListViewItem& item) const;
    void ApplyContentLength();
    bool ShownSizesChanged() const;
    Span View() const;
    void SetScrollPositionRaw(double position);
    void ClampScroll();
    bool Unrestricted() const;

    // Lengths: a Fenwick tree over the row lengths (padding apart).
    void ResizeLengths(int count, bool keep);
    void SetLength(int index, float length);
    double LengthSum(int n) const;  // of rows 0 .. n-1
    double Start(int index) const;
    double End(int index) const;    // its start plus its length
    int FirstEndingAfter(double position) const;
    int LastStartingBefore(double position) const;
    double TotalLength() const;

    Ref<ScrollRect> scroll_;
    Ref<ScrollRect> listened_;
    ItemBuilder builder_;
    Arrangement arrangement_ = Arrangement::TopToBottom;
    float itemSize_ = 0;
    float itemPadding_ = 0;
    float recycleBefore_ = kDefaultRecycleDistance;
    float recycleAfter_ = kDefaultRecycleDistance;
    std::vector<std::string> itemPrefabs_;
    std::map<std::string, Pool, std::less<>> pools_;

    bool initialized_ = false;
    int count_ = 0;
    std::vector<float> lengths_;
    std::vector<double> tree_;
    std::vector<std::uint8_t> measured_;
    float estimate_ = kDefaultItemLength;
    bool estimateMeasured_ = false;

    std::vector<Ref<LoopListViewItem>> shown_;  // rows shownFirst_ .. in display order
    int shownFirst_ = 0;
    std::vector<LoopListViewItem*> handedOut_;  // during one builder call
    int created_ = 0;

    bool updating_ = false;  // inside a pass, a builder or a hook
    bool building_ = false;
    int buildingIndex_ = -1;
    bool again_ = false;     // a pass changed what the window holds; run another
    bool dirty_ = false;
    double lastScroll_ = 0, lastView_ = 0;
};

}  // namespace Engine
