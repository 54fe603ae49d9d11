#pragma once
// A banner strip: a row of pictures of which one fills the frame, a dot per picture marking the
// one shown, an automatic advance every switch_interval seconds and an endless wrap from the last
// picture to the first. The row is kept as three copies side by side (left, middle, right); after
// every move the copy the frame has moved into is renamed the middle and the far copy moves over
// to the other end, so the row never runs out.
//
//   strip->Init(BannerControl::Type::ACTIVITY, activeEventIds, false);  // the main screen
//   strip->Init(BannerControl::Type::STORE, bannerIds, true);           // the shop
//
// Parts by path below the strip's object: reference (the frame's centre), banner_content (the
// moving content) with banner_part_temple (a BannerPartView, the template of a copy), banner_touch
// (the touch area), dots/dot_temple (a BannerDotView), button (for the owner's own use). At most
// five pictures: event pictures by the events' priority, highest first, leaving out events
// without a banner ("-1"); shop pictures in the order asked. A tap (a release less than 10 units
// from the press) opens the jump hub at the picture's jump; with `swipe`, a release more than
// swipe_distance away moves one picture. While a move runs the touch area is hidden.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "navigation/BannerInfo.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class PointerEventData;
class RectTransform;
}  // namespace Engine

namespace Norvane {

class BannerDotView;
class BannerPartView;

class BannerControl : public Engine::Component {
public:
    static constexpr const char* kTypeName = "BannerControl";
    static constexpr int MaxPictures = 5;
    static constexpr float TapDistance = 10;
    static constexpr const char* ActivityFolder = "Prefabs/UI/Main/Banner/";
    static constexpr const char* StoreFolder = "Prefabs/UI/Store/Banner/";
    static void RegisterType();

    enum class Type { STORE = 1, ACTIVITY = 2 };

    // Settings (template values).
    float switch_interval = 5;
    float switch_time = 0.5f;
    float swipe_distance = 200;

    // (Re)builds the strip from scratch; the first picture is in the frame afterwards.
    void Init(Type type, const std::vector<int>& ids, bool swipe);
    void SwipeRight();
    void SwipeLeft();
    void OnClickBanner();
    void OnBannerMoved();

    // The pointer callbacks of the touch area.
    void OnPointerDown(Engine::PointerEventData& data);
    void OnPointerUp(Engine::PointerEventData& data);

    int curIndex() const { return curIndex_; }
    const std::vector<BannerInfo>& bannerInfos() const { return bannerInfos_; }
    // The dots' "current" images, in picture order.
    const std::vector<Engine::Ref<Engine::Image>>& points() const { return points_; }
    float switch_timer() const { return switchTimer_; }
    BannerPartView* left() const;
    BannerPartView* middle() const;
    BannerPartView* right() const;
    Engine::RectTransform* banner_content() const;
    Engine::GameObject* banner_touch() const;
    Engine::Button* button() const;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void BindParts();
    std::vector<BannerInfo> Collect(Type type, const std::vector<int>& ids) const;
    void Swipe(int direction);
    bool IsBuilt() const;

    int curIndex_ = 0;
    std::vector<BannerInfo> bannerInfos_;
    std::vector<Engine::Ref<Engine::Image>> points_;
    Engine::Vector2 pointerRecord_;
    float switchTimer_ = 0;
    bool swipe_ = false;
    Engine::Ref<BannerPartView> left_, middle_, right_;

    Engine::Ref<Engine::RectTransform> content_, reference_;
    Engine::Ref<BannerPartView> partTemplate_;
    Engine::Ref<Engine::GameObject> touch_;
    Engine::Ref<BannerDotView> dotTemplate_;
    Engine::Ref<Engine::Button> button_;
};

}  // namespace Norvane
