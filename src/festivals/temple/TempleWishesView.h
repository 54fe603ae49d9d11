#pragma once
// The drifting wishes of the prayer screen. While `play` holds, wishes drift from the right edge
// to the left and a new one is tried every 0.7 s (at most 10 on screen, no word twice) in a free
// lane at the right edge; a wish leaves once its reference marker passes the area's. Tapping a
// wish picks it and stops every wish; tapping it again releases it. Wish views are pooled.
//
// Parts below the area: wish_temple (the template TempleWishView, hidden), reference (marker).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Norvane {

class TempleWishView;
struct ActivityTemplePrayWord;

class TempleWishesView : public Engine::Component {
public:
    static constexpr const char* NAME = "TempleWishesView";
    static constexpr int MAX_WISH = 10;
    static constexpr double kSpawnSeconds = 0.7;
    static constexpr float kLaneMargin = 3.0f;
    static constexpr float kLeftEdgeGap = 10.0f;

    // Called with (the picked wish's sentence or none, whether a wish is picked).
    using SelectedCallback = std::function<void(const std::optional<std::string>&, bool)>;

    Engine::Ref<TempleWishView> wish_temple;
    Engine::Ref<Engine::RectTransform> reference;
    bool play = false;
    std::vector<Engine::Ref<TempleWishView>> pool;
    std::vector<Engine::Ref<TempleWishView>> wishes;
    Engine::Ref<TempleWishView> selected;

    static void RegisterType();
    void Bind();
    Engine::RectTransform* rectTransform() const;

    void Init(SelectedCallback callback);
    // Releases the picked wish, if any.
    void Reset();
    // A view from the pool (a new copy of the template when the pool is empty).
    TempleWishView* New();
    // Hides the wish and gives it back to the pool.
    void Remove(TempleWishView* wish);
    // A start height in a free lane at the right edge, -1 when there is no room.
    float GenerateWishStartY() const;
    std::vector<int> wishIds() const;
    // Puts the view on screen with the word at that height, in front of the others.
    void Add(TempleWishView* view, const ActivityTemplePrayWord* word, float startY);
    // One spawn try (the body of the routine's loop).
    void TrySpawn();
    void OnWishClick(TempleWishView* wish);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Routine WishUpdate();

    SelectedCallback selectedCallback;
};

}  // namespace Norvane
