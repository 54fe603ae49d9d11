#pragma once
// A row of the battle's hand: one card of the player's deck, dragged from here onto a free cell of
// the board. The row's data is the card id (an int). Its card view comes from the pool under
// `cardRoot`; the view carries the drag handle, which is live only while the battle screen waits
// for the player's move (PlayerCanDoChess). While dragged the view sits under the screen's
// dragRoot with its highlight on, and the screen marks the free cells; a drop on a cell hands the
// view to that cell when the screen accepts the move, otherwise the view goes back to the row.
// A destroyed row returns the view it still holds to the pool.
//
// Parts by path: cardRoot, emptytips, locktips, conditiontips (always hidden).
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Norvane {

class CardGameBattlePanel;
class CardGameCard;

class CardGameFightingCardItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "CardGameFightingCardItem";
    static void RegisterType();

    // data: the card id (int).
    void SetItemData(const std::any& data, int index, int curIdx) override;
    // Returns the row's card view to the pool (the screen calls it when it closes).
    void RecycleCard();

    Engine::Ref<CardGameBattlePanel> parentPanel;
    Engine::Ref<CardGameCard> _CardGameCard;
    Engine::Ref<Engine::Transform> cardRoot;
    Engine::Ref<Engine::GameObject> emptytips;
    Engine::Ref<Engine::GameObject> locktips;
    Engine::Ref<Engine::GameObject> conditiontips;

    std::string ComponentName() const override { return kTypeName; }

protected:
    void Awake() override { Bind(); }
    void OnDestroy() override;

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
