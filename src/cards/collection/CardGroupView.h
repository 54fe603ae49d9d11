#pragma once
// One time group of the collection's people tab: a tile per card in the given order (an owned
// card with its badge and perfect effect, a missing one locked when the filter is 0 and left out
// otherwise) and a title spanning the years of all the group's cards ("公元前300年-公元1200年"
// through the era texts).
//
//   int tiles = group->Init(cards, panel, filter);   // 0: the group is not shown
//
// Parts by path below the group: title, card_content (the tiles' container, laid out).
#include "engine/Component.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Norvane {

class UIPanel;
struct ArticleAttr;

class CardGroupView : public Engine::Component {
public:
    static constexpr const char* TypeName = "CardGroupView";
    static constexpr int kEraDoc = 226;        // {0} years of the era
    static constexpr int kBeforeEraDoc = 227;  // {0} years before the era
    static constexpr int kSkipTitleDoc = 328;
    static constexpr int kSkipTextDoc = 329;
    static constexpr int kClickSound = 2115;

    // Returns the number of tiles made.
    int Init(const std::vector<const ArticleAttr*>& cards, UIPanel* panel, int filter);
    // The tile of the card under card_content, or none (locked tiles carry no card).
    Engine::Transform* GetCardById(int id) const;
    // The year label of a year (the era text, or the before-the-era text of its negation).
    static std::string YearLabel(int year);

    Engine::Text* title = nullptr;
    Engine::GameObject* card_content = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
