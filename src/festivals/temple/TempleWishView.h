#pragma once
// One drifting wish of the prayer screen: its word, its pick mark, and its drift to the left at
// a speed that carries it across the whole area in 7 seconds.
//
// Parts below the wish: selected (pick mark image), text, reference (marker rectangle); the
// wish's own button takes the taps.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class TempleWishesView;
struct ActivityTemplePrayWord;

class TempleWishView : public Engine::Component {
public:
    static constexpr const char* NAME = "TempleWishView";
    static constexpr float kCrossSeconds = 7.0f;
    static constexpr float kPadding = 30.0f;

    Engine::Ref<Engine::Image> selected;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::RectTransform> reference;
    const ActivityTemplePrayWord* data = nullptr;
    TempleWishesView* parent = nullptr;
    float speed = 0;
    Engine::Vector2 position;

    static void RegisterType();
    void Bind();
    Engine::RectTransform* rectTransform() const;
    // Places the wish at the entering edge at that height with the row's word.
    void Init(TempleWishesView* area, const ActivityTemplePrayWord* row, float startY);
    // One frame of drift.
    void SubUpdate(float deltaTime);
};

}  // namespace Norvane
