/*
 * Keeps a band of drifting wishes going: a coroutine tries to spawn one at intervals, the
 * per-frame update moves them, and those past the left marker return to a pool for reuse. Bind has
 * to run before anything is spawned, since it finds or builds the hidden template that new views
 * are copied from. The play flag links the paths: picking a wish clears it, which halts both
 * drifting and spawning until the wish is released. Each pick or release is reported through the
 * callback given to Init.
 */
#include "festivals/temple/TempleWishesView.h"

#include "ui/panels/PanelParts.h"
#include "core/util/RandomHelper.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "festivals/temple/ActivityTemplePrayWordModel.h"
#include "festivals/temple/TempleWishView.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>
#include <utility>

namespace Norvane {

void TempleWishesView::RegisterType() {
    TempleWishView::RegisterType();
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<TempleWishesView>(NAME);
}

void TempleWishesView::Bind() {
    gameObject()->GetOrAddComponent<Engine::RectTransform>();
    // Whether the template exists must be asked before Get, which supplies a missing part. The
    // plain layout below is then applied only to a made template, so one laid out in content keeps
    // its own anchors and size.
    const bool madeTemplate = !PanelParts::Find<Engine::GameObject>(gameObject(), "wish_temple");
    wish_temple = PanelParts::Get<TempleWishView>(this, "wish_temple", PanelParts::kHidden);
    if (TempleWishView* t = wish_temple.Get()) {
        t->Bind();
        if (madeTemplate) {
            // A plain wish enters at the area's lower right corner, measured from its left end.
            Engine::RectTransform* rect = t->rectTransform();
            rect->SetAnchors({1, 0}, {1, 0});
            rect->SetPivot({0, 0.5f});
            rect->SetSizeDelta({100, 40});
        }
    }
    const bool madeReference = !PanelParts::Find<Engine::GameObject>(gameObject(), "reference");
    reference = PanelParts::Get<Engine::RectTransform>(this, "reference");
    if (madeReference)
        if (Engine::RectTransform* r = reference.Get()) {
            // A plain marker sits on the area's left edge.
            r->SetAnchors({0, 0}, {0, 0});
            r->SetAnchoredPosition({0, 0});
        }
}

Engine::RectTransform* TempleWishesView::rectTransform() const {
    return gameObject()->GetOrAddComponent<Engine::RectTransform>();
}

void TempleWishesView::Init(SelectedCallback callback) {
    selectedCallback = std::move(callback);
    wishes.clear();
    play = true;
    PanelParts::SetShown(wish_temple.Get(), false);
    // The listener is told at once that nothing is picked, so its display starts out matching this
    // view.
    if (selectedCallback) selectedCallback(std::nullopt, false);
}

TempleWishView* TempleWishesView::New() {
    if (pool.empty()) {
        TempleWishView* templ = wish_temple.Get();
        if (!templ) return nullptr;
        Engine::Transform* under = templ->transform()->parent();
        Engine::GameObject* copy = Engine::Instantiate(*templ->gameObject(), under ? under->gameObject() : nullptr);
        if (!copy) return nullptr;
        // The template is hidden, so its copy has to be switched on here; the scale is reset so
        // the copy shows at its natural size under the parent.
        copy->transform()->SetLocalScale({1, 1, 1});
        copy->SetActive(true);
        TempleWishView* view = copy->GetComponent<TempleWishView>();
        if (!view) return nullptr;
        view->Bind();
        // The new copy goes through the pool too, so both cases leave by the same lines below,
        // which take the oldest view first.
        pool.emplace_back(view);
    }
    TempleWishView* view = pool.front().Get();
    pool.erase(pool.begin());
    return view;
}

void TempleWishesView::Remove(TempleWishView* wish) {
    if (!wish) return;
    wish->gameObject()->SetActive(false);
    std::erase_if(wishes, [wish](const Engine::Ref<TempleWishView>& w) { return w.Get() == wish; });
    pool.emplace_back(wish);
}

// Starts with the full height as one free lane and cuts out the band of each wish still near the
// entering edge. With H 300, h 40 and one 40-high wish at y 150, the lanes are 0-130 and 170-300;
// trimmed by 20 + 3 at both ends they become 23-107 and 193-277, the range for the new wish's
// centre.
float TempleWishesView::GenerateWishStartY() const {
    const float H = rectTransform()->rect().height;
    const float h = wish_temple.Get() ? wish_temple->rectTransform()->rect().height : 0.0f;
    std::vector<std::pair<float, float>> free{{0.0f, H}};
    for (const auto& ref : wishes) {
        const TempleWishView* wish = ref.Get();
        if (!wish) continue;
        const Engine::Rect r = wish->rectTransform()->rect();
        // A wish that has drifted in by its own width plus the gap no longer blocks its height:
        // one 100 wide stops counting once x drops below -110.
        if (wish->position.x < -(r.width + kLeftEdgeGap)) continue;
        const float bottom = wish->position.y - r.height / 2, top = wish->position.y + r.height / 2;
        const auto holder = std::find_if(free.begin(), free.end(), [&](const auto& f) { return f.first <= bottom && top <= f.second; });
        if (holder == free.end()) continue;
        const auto [low, high] = *holder;
        free.erase(holder);
        free.emplace_back(low, bottom);
        free.emplace_back(top, high);
    }
    // Walks backwards so that erasing a lane too narrow for a wish doesn't shift the ones still to
    // be trimmed.
    for (std::size_t i = free.size(); i-- > 0;) {
        free[i] = {free[i].first + h / 2 + kLaneMargin, free[i].second - h / 2 - kLaneMargin};
        if (free[i].first > free[i].second) free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (free.empty()) return -1;
    // The lane is drawn by index, so its length plays no part in the choice.
    const auto& lane = free[static_cast<std::size_t>(RandomHelper::DrawBelow(static_cast<int64_t>(free.size())))];
    return Engine::Random::Range(lane.first, lane.second);
}

std::vector<int> TempleWishesView::wishIds() const {
    std::vector<int> ids;
    for (const auto& ref : wishes)
        if (const TempleWishView* w = ref.Get(); w && w->data) ids.push_back(w->data->id);
    return ids;
}

// The view is taken before the word and the height are known, so a failed try has to hand it back.
// GetRandom receives the ids on screen so that it can avoid repeating a word.
void TempleWishesView::TrySpawn() {
    if (!play || static_cast<int>(wishes.size()) >= MAX_WISH) return;
    TempleWishView* view = New();
    if (!view) return;
    const ActivityTemplePrayWord* word = ActivityTemplePrayWordModel::Instance().GetRandom(wishIds());
    const float y = GenerateWishStartY();
    // No word left to show, or no room: the view goes back to the pool for the next try.
    if (!word || y <= 0) {
        pool.emplace_back(view);
        view->gameObject()->SetActive(false);
        return;
    }
    Add(view, word, y);
}

void TempleWishesView::Add(TempleWishView* view, const ActivityTemplePrayWord* word, float startY) {
    if (!view) return;
    view->Init(this, word, startY);
    view->transform()->SetAsLastSibling();
    // The click handler holds a Ref and not a bare pointer, so OnWishClick gets whatever the Ref
    // yields at tap time and ignores null.
    Engine::Ref<TempleWishView> ref(view);
    UIInput::AddOnClickEvent(view->button.Get(), this, [this, ref] { OnWishClick(ref.Get()); }, true);
    wishes.emplace_back(view);
}

void TempleWishesView::OnWishClick(TempleWishView* wish) {
    if (!wish) return;
    if (selected.Get() == wish) {
        PanelParts::SetShown(wish->selected.Get(), false);
        selected.Reset();
        play = true;
    } else {
        // Every mark is cleared first, so moving the pick from one wish to another leaves a single
        // mark showing.
        for (const auto& ref : wishes)
            if (TempleWishView* w = ref.Get()) PanelParts::SetShown(w->selected.Get(), false);
        selected = wish;
        PanelParts::SetShown(wish->selected.Get(), true);
        play = false;
    }
    if (!selectedCallback) return;
    const TempleWishView* picked = selected.Get();
    // By now play is the opposite of "something is picked", so releasing reports no sentence and
    // false.
    selectedCallback(picked && picked->data ? std::optional<std::string>(picked->data->sentence) : std::nullopt, !play);
}

void TempleWishesView::Reset() {
    // Releasing is a second tap on the picked wish, so the mark, the drift and the callback all
    // follow the normal path.
    if (TempleWishView* picked = selected.Get()) OnWishClick(picked);
}

void TempleWishesView::OnEnable() { StartCoroutine(WishUpdate()); }

// Stopping the routine here keeps a later OnEnable from running a second spawn loop beside the
// first.
void TempleWishesView::OnDisable() { StopAllCoroutines(); }

Engine::Routine TempleWishesView::WishUpdate() {
    while (true) {
        // The wait comes first, so enabling the view doesn't spawn a wish immediately.
        co_await Engine::WaitSeconds(kSpawnSeconds);
        TrySpawn();
    }
}

void TempleWishesView::Update() {
    if (!play) return;
    const float dt = Engine::Time::deltaTime();
    const float edge = reference.Get() ? reference->position().x : 0.0f;
    // Remove erases from wishes, which would break the loop over it, so leaving wishes are
    // gathered first and removed afterwards.
    std::vector<TempleWishView*> gone;
    for (const auto& ref : wishes) {
        TempleWishView* wish = ref.Get();
        if (!wish) continue;
        wish->SubUpdate(dt);
        Engine::Transform* marker = wish->reference.Get() ? static_cast<Engine::Transform*>(wish->reference.Get()) : wish->transform();
        if (marker->position().x < edge) gone.push_back(wish);
    }
    for (TempleWishView* wish : gone) Remove(wish);
}

}  // namespace Norvane
