#pragma once
// The 2D card tile (template "Prefabs/UI/Cards/Cards_2D"): one of three faces (modern, ancient,
// people card) or the locked face for no card, the perfect effect of a people card whose story
// is completed and whose rarity's star is reached, and the tile's badge. Callers outside the
// collection pass no options, so there the tile shows neither badge nor effect.
//
//   tile->Init(row, panel, Cards2dView::Config{true, true});   // the collection's people tab
//   tile->Init(nullptr, panel);                                 // locked
//
// Parts by path below the tile: now, ancient, people (faces), unlock (the locked face), button,
// and, where the template has it, redPoint.
#include "engine/Component.h"

#include <optional>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Transform;
}  // namespace Engine

namespace Norvane {

class Cards2dItemView;
class UIPanel;
struct ArticleAttr;

class Cards2dView : public Engine::Component {
public:
    static constexpr const char* TypeName = "Cards2dView";
    static constexpr const char* kTemplate = "Prefabs/UI/Cards/Cards_2D";
    static constexpr const char* kPerfectEffect = "Effect_Card_Perfect0";  // + the rarity digit

    struct Config {
        bool show_red_point = false;
        bool show_effect = false;
    };

    // Sorts the perfect effect with the panel's layer sort index.
    void Init(const ArticleAttr* data, UIPanel* panel, std::optional<Config> config = std::nullopt);
    void Init(const ArticleAttr* data, int sorting, std::optional<Config> config = std::nullopt);

    // A tile from the tile template under `reference`, given its size and anchored at (0, 0);
    // none (logged by the loader) when the template is missing.
    static Cards2dView* AddTile(Engine::Transform* reference);

    // The badge test: the card's server mark, a waiting level reward or all-dialogues reward.
    static bool HasBadge(const ArticleAttr& data);
    // The perfect effect's name for the card, or none when the card does not earn it.
    static std::optional<std::string> PerfectEffect(const ArticleAttr& data);

    Cards2dItemView* now = nullptr;
    Cards2dItemView* ancient = nullptr;
    Cards2dItemView* people = nullptr;
    Engine::GameObject* unlock = nullptr;
    Engine::GameObject* redPoint = nullptr;  // may be absent
    Engine::Button* button = nullptr;
    // The card shown (a row of the story-card table, which lives for the process), or none.
    const ArticleAttr* articleAttr = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
