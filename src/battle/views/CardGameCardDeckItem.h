#pragma once
// A slot of a deck list: its data is a CGDeckListData. An open slot with a card shows the card
// (draggable out of the deck when initCanDrag, onto the library's removal area
// "removeCardFromDeck"); an empty open slot shows `emptytips`, the drop target on which library
// cards enter the deck; the next locked slot shows `conditiontips` ("累计疗愈祖先故事<color=#e43434>
// {0}</color>解锁" with nextUnlock), a further one `locktips`. The stage pop-up shows its preview
// with the same rows and no library panel. The slot's card view comes from the pool and goes back
// when the row is destroyed.
//
// Parts by path: cardRoot, emptytips (given a Dropable), locktips, conditiontips,
// conditiontips/tips.
#include "battle/views/CGDeckListData.h"
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Norvane {

class CardGameCard;
class CardGameLibraryPanel;

class CardGameCardDeckItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "CardGameCardDeckItem";
    static constexpr const char* kTemplate = "CardDeckItem";

    void SetItemData(const std::any& data, int index, int curIdx) override;
    std::string ComponentName() const override { return kTypeName; }
    void Clear();

    CGDeckListData _deckData;
    Engine::Ref<CardGameLibraryPanel> parentPanel;
    Engine::Ref<CardGameCard> _CardGameCard;
    Engine::Ref<CardGameCard> _DragTmpCard;
    Engine::Ref<Engine::GameObject> emptytips;
    Engine::Ref<Engine::GameObject> locktips;
    Engine::Ref<Engine::GameObject> conditiontips;
    Engine::Ref<Engine::Transform> cardRoot;

    // Makes the parts a slot template needs (a drop target on emptytips).
    static void BuildParts(Engine::GameObject* row);

protected:
    void OnDestroy() override;

private:
    void Bind();
};

}  // namespace Norvane
