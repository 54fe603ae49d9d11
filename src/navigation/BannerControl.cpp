/*
 * Shows a row of pictures that slides on by one at a time, by timer or by swipe, without reaching
 * an end. Init collects the pictures and builds three equal copies of the row side by side under
 * one content rectangle. Each slide moves the content; when it completes, the index changes and
 * OnBannerMoved carries an outer copy to the other end if the centre has left the middle one. A
 * tap opens the jump of the picture at the current index. Until Init has built all three copies,
 * the timer and the swipes do nothing.
 */
#include "navigation/BannerControl.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "navigation/BannerDotView.h"
#include "navigation/BannerModel.h"
#include "navigation/BannerPartView.h"
#include "navigation/CommonJumpPanel.h"
#include "navigation/EventRows.h"
#include "ui/widgets/QUIEventListener.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Norvane {

// Also registers the part and dot components, which BindParts looks up on the templates.
void BannerControl::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<BannerControl>(kTypeName);
    BannerPartView::RegisterType();
    BannerDotView::RegisterType();
}

void BannerControl::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("switch_interval", switch_interval);
    visitor.Field("switch_time", switch_time);
    visitor.Field("swipe_distance", swipe_distance);
}

void BannerControl::Awake() { BindParts(); }

void BannerControl::BindParts() {
    Engine::GameObject* root = gameObject();
    reference_ = PanelParts::Get<Engine::RectTransform>(root, "reference");
    content_ = PanelParts::Get<Engine::RectTransform>(root, "banner_content");
    partTemplate_ = PanelParts::Get<BannerPartView>(root, "banner_content/banner_part_temple");
    touch_ = PanelParts::Get<Engine::RectTransform>(root, "banner_touch")->gameObject();
    dotTemplate_ = PanelParts::Get<BannerDotView>(root, "dots/dot_temple");
    button_ = PanelParts::Get<Engine::Button>(root, "button");
}

BannerPartView* BannerControl::left() const { return left_.Get(); }
BannerPartView* BannerControl::middle() const { return middle_.Get(); }
BannerPartView* BannerControl::right() const { return right_.Get(); }
Engine::RectTransform* BannerControl::banner_content() const { return content_.Get(); }
Engine::GameObject* BannerControl::banner_touch() const { return touch_.Get(); }
Engine::Button* BannerControl::button() const { return button_.Get(); }

// An Init that finds no pictures leaves only the middle copy and an empty list, which counts as
// not built.
bool BannerControl::IsBuilt() const { return middle_.Get() && left_.Get() && right_.Get() && !bannerInfos_.empty(); }

// Resolves the ids to at most MaxPictures pictures and drops ids without a row. Events are ordered
// by falling priority, while store banners keep the order of the ids.
std::vector<BannerInfo> BannerControl::Collect(Type type, const std::vector<int>& ids) const {
    std::vector<BannerInfo> pictures;
    if (type == Type::ACTIVITY) {
        std::vector<EventRows::Row> rows;
        auto* table = Ports::Get<EventRows>();
        for (int id : ids)
            if (auto row = table ? table->Of(id) : std::nullopt) rows.push_back(*row);
        // The sort is stable, so events of equal priority stay in the order of the ids.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a.priority > b.priority; });
        for (const auto& row : rows) {
            if (pictures.size() >= MaxPictures) break;
            // Rows without a banner are passed over before anything is added, so they take none of
            // the MaxPictures places.
            if (row.resBanner == "-1") continue;
            pictures.push_back({row.id, ActivityFolder + row.resBanner, -1});
        }
        return pictures;
    }
    for (int id : ids) {
        if (pictures.size() >= MaxPictures) break;
        if (const Banner* row = BannerModel::Instance().GetBannerById(id))
            pictures.push_back({id, StoreFolder + row->res, row->effect});
    }
    return pictures;
}

// Rebuilds the strip from scratch and may be called again with other ids. With no pictures the
// whole control is hidden; the next call activates it again before collecting.
void BannerControl::Init(Type type, const std::vector<int>& ids, bool swipe) {
    // Binds the parts here if Awake has not done so yet.
    if (!content_) BindParts();
    gameObject()->SetActive(true);
    swipe_ = swipe;
    // Stopped before the copies are destroyed: a slide left running would move the new content,
    // and its completion would change the new index.
    Engine::Tweens::KillTarget(content_.Get());
    for (auto* part : {&left_, &middle_, &right_}) {
        if (BannerPartView* p = part->Get()) Engine::Destroy(p->gameObject());
        *part = nullptr;
    }
    bannerInfos_.clear();
    points_.clear();
    Engine::RectTransform* content = content_.Get();
    content->SetAnchoredPosition({0, 0});
    Engine::GameObject* templ = partTemplate_->gameObject();
    Engine::GameObject* parent = templ->parent();
    // The template stays hidden and serves only for cloning, so the clone has to be activated
    // separately.
    templ->SetActive(false);
    Engine::GameObject* middle = Engine::Instantiate(*templ, parent);
    middle->SetName("middle");
    middle->SetActive(true);
    middle_ = middle->GetComponent<BannerPartView>();

    bannerInfos_ = Collect(type, ids);
    if (bannerInfos_.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    curIndex_ = 0;
    switchTimer_ = 0;
    for (const BannerInfo& info : bannerInfos_) {
        Engine::Transform* picture = UIChildren::AddChild(middle->transform(), info.res);
        if (!picture) continue;
        picture->gameObject()->SetName(std::to_string(info.id));
        picture->gameObject()->SetActive(true);
    }
    UIChildren::FixLayoutGroup(middle);

    // The middle copy must have all its pictures by now, because the left and right copies are
    // cloned from it and get theirs that way.
    Engine::GameObject* left = Engine::Instantiate(*middle, parent);
    left->SetName("left");
    Engine::GameObject* right = Engine::Instantiate(*middle, parent);
    right->SetName("right");
    left_ = left->GetComponent<BannerPartView>();
    right_ = right->GetComponent<BannerPartView>();

    if (auto* listener = QUIEventListener::Get(touch_.Get())) {
        // The touch object outlives a rebuild, so without this a second Init would make each press
        // and release act twice.
        listener->onPointerDown.RemoveAllListeners();
        listener->onPointerUp.RemoveAllListeners();
        listener->onPointerDown.AddListener([this](Engine::PointerEventData& d) { OnPointerDown(d); }, this);
        listener->onPointerUp.AddListener([this](Engine::PointerEventData& d) { OnPointerUp(d); }, this);
    }

    UIRows::FillGroupView<BannerDotView>(dotTemplate_.Get(), static_cast<int>(bannerInfos_.size()),
                                             [this](int, BannerDotView* dot) {
                                                 Engine::Image* current = dot->current();
                                                 if (current) current->SetEnabled(false);
                                                 // An entry is added even for a dot without an image,
                                                 // which keeps the positions in points_ equal to the
                                                 // picture indexes.
                                                 points_.emplace_back(current);
                                             });
    if (curIndex_ < static_cast<int>(points_.size()))
        if (Engine::Image* lit = points_[static_cast<std::size_t>(curIndex_)].Get()) lit->SetEnabled(true);

    // The copies lie edge to edge: for a width of 1800 they stand at -1800, 0 and 1800.
    const float w = middle_->rectTransform()->sizeDelta().x;
    content->SetAnchoredPosition({0, 0});
    middle_->rectTransform()->SetAnchoredPosition({0, 0});
    left_->rectTransform()->SetAnchoredPosition({-w, 0});
    right_->rectTransform()->SetAnchoredPosition({w, 0});
}

void BannerControl::Update() {
    if (!IsBuilt()) return;
    switchTimer_ += Engine::Time::deltaTime();
    if (switchTimer_ > switch_interval) {
        SwipeRight();
        switchTimer_ = 0;
    }
}

void BannerControl::SwipeRight() { Swipe(1); }
void BannerControl::SwipeLeft() { Swipe(-1); }

// Slides the content by one picture: 1 moves it left to the next picture, -1 right to the previous
// one. A single picture never slides. Restarting the timer gives the new picture a full interval,
// and the touch object is off during the slide, so no new gesture starts on it.
void BannerControl::Swipe(int direction) {
    const int n = static_cast<int>(bannerInfos_.size());
    if (!IsBuilt() || n < 2) return;
    switchTimer_ = 0;
    if (Engine::GameObject* touch = touch_.Get()) touch->SetActive(false);
    Engine::RectTransform* content = content_.Get();
    // A copy holds all n pictures, so three pictures in a copy 1800 wide give a step of 600.
    const float step = middle_->rectTransform()->rect().width / static_cast<float>(n);
    const Engine::Vector2 from = content->anchoredPosition();
    Engine::Ref<BannerControl> self(this);
    Engine::UiTweens::AnchorPos(content, {from.x - direction * step, from.y}, switch_time)
        .OnComplete([self, direction, n] {
            BannerControl* strip = self.Get();
            if (!strip) return;
            // Adding n keeps the remainder from going negative: with 3 pictures, going back from 0
            // gives (3 + 0 - 1) % 3 = 2.
            strip->curIndex_ = (n + strip->curIndex_ + direction) % n;
            if (Engine::GameObject* touch = strip->touch_.Get()) touch->SetActive(true);
            // Comes after the index change, because the dots are lit from curIndex_.
            strip->OnBannerMoved();
        });
}

// Lights the current dot, then finds the copy under the fixed reference point. If that is an outer
// copy, the one at the far end is moved round and the three roles are renamed, so there is again a
// copy on both sides. If the middle copy is still there, nothing moves.
void BannerControl::OnBannerMoved() {
    for (std::size_t i = 0; i < points_.size(); ++i)
        if (Engine::Image* dot = points_[i].Get()) dot->SetEnabled(static_cast<int>(i) == curIndex_);
    if (!IsBuilt() || !reference_) return;
    const Engine::Vector3 centre = reference_->position();
    auto markerX = [](Engine::Transform* marker) { return marker ? marker->localPosition().x : 0.0f; };

    BannerPartView* left = left_.Get();
    BannerPartView* middle = middle_.Get();
    BannerPartView* right = right_.Get();
    const float w = left->rectTransform()->rect().width;
    auto shift = [](BannerPartView* part, float dx) {
        Engine::RectTransform* rect = part->rectTransform();
        const Engine::Vector2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition({at.x + dx, at.y});
    };

    // The centre is converted into the copy's own space, where it can be compared with the local x
    // of the copy's two markers, however far the content has slid.
    const float x = left->rectTransform()->InverseTransformPoint(centre).x;
    if (markerX(left->left()) < x && x < markerX(left->right())) {
        // Three widths carry the right copy past the left one: with w 1800 and copies at -1800, 0
        // and 1800 it lands at -3600, directly left of the new middle.
        shift(right, -3 * w);
        left_ = right;
        middle_ = left;
        right_ = middle;
        return;
    }
    if (x < markerX(left->left())) content_->SetAnchoredPosition({0, 0});
    // Measured only now, because the reset above may have moved the copies relative to the centre.
    const float x2 = right->rectTransform()->InverseTransformPoint(centre).x;
    if (markerX(right->left()) < x2 && x2 < markerX(right->right())) {
        // The mirror case: the left copy goes from -1800 to 3600, directly right of the new middle
        // at 1800.
        shift(left, 3 * w);
        left_ = middle;
        middle_ = right;
        right_ = left;
        return;
    }
    if (x2 > markerX(right->right())) content_->SetAnchoredPosition({0, 0});
}

void BannerControl::OnPointerDown(Engine::PointerEventData& data) { pointerRecord_ = data.position; }

// Tells a tap from a swipe by the horizontal distance since the press. Taps work even when swiping
// is switched off; a movement between TapDistance and swipe_distance does nothing.
void BannerControl::OnPointerUp(Engine::PointerEventData& data) {
    const float dx = data.position.x - pointerRecord_.x;
    if (std::fabs(dx) < TapDistance) {
        OnClickBanner();
        return;
    }
    if (!swipe_) return;
    if (dx > swipe_distance) SwipeRight();
    else if (dx < -swipe_distance) SwipeLeft();
}

void BannerControl::OnClickBanner() {
    // This also covers an empty list, where no index is valid.
    if (curIndex_ < 0 || curIndex_ >= static_cast<int>(bannerInfos_.size())) return;
    CommonJumpPanel::Open(bannerInfos_[static_cast<std::size_t>(curIndex_)].jumpId, UILevel::AlwayTop);
}

}  // namespace Norvane
