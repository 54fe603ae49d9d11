/*
 * Runs an endless banner row by sliding one content node over three identical strips. Init filters
 * the rows, builds the middle strip, copies it to both sides and lights the first dot. The timer
 * in Update and the pointer handlers both end in Move, whose tween changes curIndex only on
 * completion and then calls OnBannerMoved. That step updates the dots and carries the far strip
 * round to the other end, so the content's position is never wound back while the carousel runs.
 */
#include "shop/StoreBannerControl.h"

#include "ui/panels/PanelParts.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Object.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "navigation/BannerModel.h"
#include "navigation/CommonJumpPanel.h"
#include "ui/widgets/QUIEventListener.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIRows.h"

#include <cmath>
#include <string>

namespace Norvane {
namespace {

float X(Engine::RectTransform* rect) { return rect ? rect->anchoredPosition().x : 0; }

void ShiftX(Engine::RectTransform* rect, float dx) {
    if (!rect) return;
    Engine::Vector2 at = rect->anchoredPosition();
    at.x += dx;
    rect->SetAnchoredPosition(at);
}

float Width(const StoreBannerPartView* strip) { return strip && strip->rectTransform ? strip->rectTransform->sizeDelta().x : 0; }

}  // namespace

void StoreBannerPartView::Bind() {
    rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    left = PanelParts::Get<Engine::GameObject>(this, "left")->transform();
    right = PanelParts::Get<Engine::GameObject>(this, "right")->transform();
}

void StoreBannerDotView::Bind() { current = PanelParts::Get<Engine::GameObject>(this, "current"); }

void StoreBannerControl::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("switch_interval", switch_interval);
    visitor.Field("switch_time", switch_time);
    visitor.Field("swipe_distance", swipe_distance);
}

// Runs from Awake and again from Init, whichever comes first; bound_ makes the later call do
// nothing.
void StoreBannerControl::Bind() {
    if (bound_) return;
    bound_ = true;
    banner_content = PanelParts::Get<Engine::RectTransform>(this, "content");
    Engine::GameObject* part = PanelParts::Get<Engine::GameObject>(this, "content/banner_part");
    banner_part = part->GetOrAddComponent<StoreBannerPartView>();
    banner_part->Bind();
    banner_touch = QUIEventListener::Get(PanelParts::Get<Engine::GameObject>(this, "touch"));
    Engine::GameObject* dot = PanelParts::Get<Engine::GameObject>(this, "dots/dot_temple");
    dot_temple = dot->GetOrAddComponent<StoreBannerDotView>();
    dot_temple->Bind();
    reference = PanelParts::Get<Engine::GameObject>(this, "reference")->transform();
}

void StoreBannerControl::DestroyStrips() {
    // Each strip is detached before Destroy, so the content no longer holds it when Init adds the
    // new ones. The pointers are cleared because OnBannerMoved tests them.
    for (StoreBannerPartView** strip : {&left, &middle, &right}) {
        if (*strip) {
            (*strip)->transform()->SetParent(nullptr);
            Engine::Destroy((*strip)->gameObject());
        }
        *strip = nullptr;
    }
}

void StoreBannerControl::Init() {
    Bind();
    // A slide still running from an earlier Init would keep moving the content after its reset,
    // and its completion would step curIndex against the new rows, dividing by zero if none are
    // left.
    Engine::Tweens::KillTarget(this);
    DestroyStrips();
    banner_content->SetAnchoredPosition({0, 0});
    // The template stays hidden and its copy has to be switched on; the left and right strips are
    // later copied from the active middle one and need no such call.
    banner_part->gameObject()->SetActive(false);
    Engine::GameObject* copy = Engine::Instantiate(*banner_part->gameObject(), banner_content->gameObject());
    copy->SetActive(true);
    middle = copy->GetOrAddComponent<StoreBannerPartView>();
    middle->Bind();

    curIndex = 0;
    switch_timer = 0;
    banners.clear();
    // Pointers to the model's rows are kept, not copies, so those rows must stay in place as long
    // as the carousel uses them.
    for (const Banner& row : BannerModel::Instance().GetBanners()) banners.push_back(&row);
    bannerData.clear();
    // The last time the server told, not advanced by the local clock.
    const std::int64_t now = TimeManager::ServerTime();
    for (const Banner* row : banners) {
        const bool inWindow = BannerModel::IsInActiveWindow(*row, now);
        // Rows with another typeSale value pass both tests and show at any time.
        if (row->typeSale == BannerModel::SaleInside && !inWindow) continue;
        if (row->typeSale == BannerModel::SaleOutside && inWindow) continue;
        bannerData.push_back(row);
    }
    // The strip holds the pictures side by side, picture 0 under the window.
    const float width = kStep * static_cast<float>(bannerData.size());
    if (middle->rectTransform) {
        middle->rectTransform->SetSizeDelta({width, middle->rectTransform->sizeDelta().y});
        // With three rows the width is 2250 and the strip's centre lands at 1125 - 375 = 750.
        // Picture 0 sits at -1125 + 375 = -750 inside the strip, so it comes out at 0 in the
        // content.
        middle->rectTransform->SetAnchoredPosition({width / 2 - kStep / 2, 0});
    }
    if (auto* l = dynamic_cast<Engine::RectTransform*>(middle->left)) l->SetAnchoredPosition({-width / 2, 0});
    if (auto* r = dynamic_cast<Engine::RectTransform*>(middle->right)) r->SetAnchoredPosition({width / 2, 0});
    for (std::size_t i = 0; i < bannerData.size(); ++i) {
        Engine::Transform* picture = UIChildren::AddChild(middle->transform(), kPictureFolder + bannerData[i]->res);
        // When AddChild gives nothing, an empty object takes the slot, so the strip still has one
        // child for each row.
        if (!picture) picture = Engine::GameObject::Create("picture", middle->gameObject())->AddComponent<Engine::RectTransform>();
        picture->gameObject()->SetName(std::to_string(bannerData[i]->id));
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(picture))
            rect->SetAnchoredPosition({-width / 2 + kStep / 2 + kStep * static_cast<float>(i), 0});
    }
    UIChildren::FixLayoutGroup(middle->gameObject());
    // The side strips are copied only now, when the middle one has its size and pictures. Each is
    // then shifted by one full width: for three rows the centres are -1500, 750 and 3000.
    left = Engine::Instantiate(*middle->gameObject(), banner_content->gameObject())->GetOrAddComponent<StoreBannerPartView>();
    right = Engine::Instantiate(*middle->gameObject(), banner_content->gameObject())->GetOrAddComponent<StoreBannerPartView>();
    left->Bind();
    right->Bind();
    ShiftX(left->rectTransform, -Width(left));
    ShiftX(right->rectTransform, Width(right));

    banner_touch->onPointerDown.SetKeyedListener(this, [this](Engine::PointerEventData& data) { OnPointerDown(data.position); });
    banner_touch->onPointerUp.SetKeyedListener(this, [this](Engine::PointerEventData& data) { OnPointerUp(data.position); });

    points.clear();
    UIRows::FillGroupView<StoreBannerDotView>(dot_temple, static_cast<int>(bannerData.size()), [this](int, StoreBannerDotView* dot) {
        dot->Bind();
        PanelParts::SetShown(dot->current, false);
        points.push_back(dot->current);
    });
    // With no rows points is empty and no dot is lit.
    if (curIndex < static_cast<int>(points.size())) PanelParts::SetShown(points[static_cast<std::size_t>(curIndex)], true);
}

void StoreBannerControl::Update() {
    switch_timer += Engine::Time::deltaTime();
    if (switch_timer >= switch_interval) {
        SwipeLeft();
        // Move leaves before its own reset when there are fewer than two rows, so the timer is
        // also cleared here.
        switch_timer = 0;
    }
}

// Slides the content by dx and then steps the index by step. Fewer than two rows give nothing to
// slide to. The touch area is hidden until the slide ends, so no tap or swipe arrives while
// curIndex still names the old picture.
void StoreBannerControl::Move(float dx, int step) {
    if (bannerData.size() < 2 || !banner_content) return;
    switch_timer = 0;
    PanelParts::SetShown(banner_touch, false);
    Engine::RectTransform* content = banner_content;
    const float end = X(content) + dx;
    Engine::Tweens::To([content] { return X(content); },
                       [content](float x) {
                           Engine::Vector2 at = content->anchoredPosition();
                           at.x = x;
                           content->SetAnchoredPosition(at);
                       },
                       end, switch_time)
        .SetTarget(this)
        .OnComplete([this, step] {
            const int count = static_cast<int>(bannerData.size());
            // Adding count keeps the sum from going negative: with three rows, stepping back from
            // 0 gives (3 + 0 - 1) % 3 = 2.
            curIndex = (count + curIndex + step) % count;
            PanelParts::SetShown(banner_touch, true);
            OnBannerMoved();
        });
}

void StoreBannerControl::SwipeLeft() { Move(-kStep, 1); }

void StoreBannerControl::SwipeRight() { Move(kStep, -1); }

void StoreBannerControl::OnPointerDown(const Engine::Vector2& position) { pointerRecord = position; }

// Only the horizontal distance counts. With the default settings 5 units is a tap, 150 does
// nothing, and 250 to the right brings back the previous picture.
void StoreBannerControl::OnPointerUp(const Engine::Vector2& position) {
    const float dx = position.x - pointerRecord.x;
    if (std::fabs(dx) < kTapDistance) {
        OnClickBanner();
        return;
    }
    if (dx > swipe_distance) SwipeRight();
    if (dx < -swipe_distance) SwipeLeft();
}

void StoreBannerControl::OnClickBanner() {
    // This also covers an empty bannerData, where curIndex is still 0.
    if (curIndex < 0 || curIndex >= static_cast<int>(bannerData.size())) return;
    CommonJumpPanel::Open(bannerData[static_cast<std::size_t>(curIndex)]->effect, UILevel::AlwayTop);
}

void StoreBannerControl::OnBannerMoved() {
    for (std::size_t i = 0; i < points.size(); ++i) PanelParts::SetShown(points[i], static_cast<int>(i) == curIndex);
    if (!left || !middle || !right) return;
    // The window's centre in the content's space (the reference and the content share a parent).
    const float window = X(dynamic_cast<Engine::RectTransform*>(reference)) - X(banner_content);
    auto over = [window](StoreBannerPartView* strip) {
        const float x = X(strip->rectTransform), half = Width(strip) / 2;
        return window > x - half && window < x + half;
    };
    // The window has reached a side strip, so the strip at the far end jumps three widths and the
    // names rotate to match the new order. Take three rows and a reference at 0: after three left
    // swipes the content is at -2250 and the window at 2250, inside the right strip (1875 to
    // 4125). The left strip moves from -1500 to 5250 and becomes the right one, and the strip at
    // 3000 becomes the middle.
    if (over(left)) {
        ShiftX(right->rectTransform, -3 * Width(right));
        StoreBannerPartView* oldLeft = left;
        left = right;
        right = middle;
        middle = oldLeft;
    } else if (over(right)) {
        ShiftX(left->rectTransform, 3 * Width(left));
        StoreBannerPartView* oldRight = right;
        right = left;
        left = middle;
        middle = oldRight;
    }
}

}  // namespace Norvane
