#pragma once
// The banner carousel of the store's recommend page: the Banner rows whose time rule lets them
// show (typeSale 2 only strictly inside the window, 3 only outside it), side by side on a strip
// that is copied three times so the row never ends. It moves on by itself every switch_interval
// seconds, follows swipes (a drag beyond swipe_distance; below 10 units it is a tap), marks the
// shown picture with a dot, and a tap opens the jump hub with the shown row's effect. With no
// row left a tap does nothing.
//
// Parts by path below the control: content (the moving strips, with the strip template
// content/banner_part holding left and right markers), touch, dots/dot_temple (a dot with its
// current marker), reference (a marker inside the visible window).
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
class PointerEventData;
}  // namespace Engine

namespace Norvane {

class QUIEventListener;
struct Banner;

// One strip of the carousel.
class StoreBannerPartView : public Engine::Component {
public:
    static constexpr const char* TypeName = "StoreBannerPartView";
    void Bind();
    Engine::RectTransform* rectTransform = nullptr;
    Engine::Transform* left = nullptr;
    Engine::Transform* right = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }
};

// One dot of the carousel.
class StoreBannerDotView : public Engine::Component {
public:
    static constexpr const char* TypeName = "StoreBannerDotView";
    void Bind();
    Engine::GameObject* current = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }
};

class StoreBannerControl : public Engine::Component {
public:
    static constexpr const char* TypeName = "StoreBannerControl";
    static constexpr const char* kPictureFolder = "Prefabs/UI/Store/Banner/";
    static constexpr float kStep = 750;     // the width of one picture
    static constexpr float kTapDistance = 10;

    void Init();
    void SwipeLeft();
    void SwipeRight();
    void OnClickBanner();
    void OnBannerMoved();
    void OnPointerDown(const Engine::Vector2& position);
    void OnPointerUp(const Engine::Vector2& position);

    float switch_interval = 5;
    float switch_time = 0.5f;
    float swipe_distance = 200;
    Engine::RectTransform* banner_content = nullptr;
    StoreBannerPartView* banner_part = nullptr;
    QUIEventListener* banner_touch = nullptr;
    StoreBannerDotView* dot_temple = nullptr;
    Engine::Transform* reference = nullptr;
    int curIndex = 0;
    std::vector<const Banner*> banners;
    std::vector<Engine::GameObject*> points;
    Engine::Vector2 pointerRecord;
    float switch_timer = 0;
    StoreBannerPartView* left = nullptr;
    StoreBannerPartView* middle = nullptr;
    StoreBannerPartView* right = nullptr;
    std::vector<const Banner*> bannerData;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override { Bind(); }
    void Update() override;
    bool WantsFrameUpdates() const override { return true; }

private:
    void Bind();
    void Move(float dx, int step);
    void DestroyStrips();
    bool bound_ = false;
};

}  // namespace Norvane
