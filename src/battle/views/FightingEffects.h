#pragma once
// What both fight animators share: the side images that fight, the direction angle of the
// rotation effects, the effect number of a card and the effects of one fight, shown at the
// board's sorting index and destroyed together when the fight ends.
//
//   attackerDir   attacker's side   defender's side   angle
//   0 up          up                down              90
//   1 right       right             left              0
//   2 down        down              up                -90
//   3 left        left              right             180
#include "engine/Ref.h"

#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Norvane {

class CardGameCard;
class CardGameCardBoardInfo;
class CardGameChessBoard;

class FightingEffects {
public:
    explicit FightingEffects(const CardGameChessBoard& board);

    static float DirectionAngle(int attackerDir);
    // The side image of a card view (side order), or null.
    static Engine::Transform* SideImage(CardGameCard* view, int side);
    // 3 for an enemy card, else 1 for an R card and 2 for any other rarity.
    static int EffectNumber(const CardGameCardBoardInfo& record);

    // Shows an effect under the parent (turned to `angle` degrees about the axis facing the
    // viewer when given) and keeps it for the end of the fight.
    Engine::GameObject* Show(std::string_view name, Engine::Transform* parent);
    Engine::GameObject* Show(std::string_view name, Engine::Transform* parent, float angle);
    // Destroys every kept effect that still exists.
    void DestroyAll();
    std::size_t count() const { return effects_.size(); }

private:
    int sortingOrder_ = 0;
    std::vector<Engine::Ref<Engine::GameObject>> effects_;
};

}  // namespace Norvane
