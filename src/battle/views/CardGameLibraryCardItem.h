#pragma once
// One card of the deck library's card list: its data is the server's card record (DHCardData, by
// shared pointer), its click data the same. It draws the card healed (status 1; in the editing
// state with the in-use label when it is in the edited deck) or infected with the not-yet-healed
// label. In the editing state a healed card not in the deck can be dragged: a stand-by copy stays
// in the row while the card moves under the library's dragRoot, and a drop on an empty slot
// ("emptytips") adds it to the deck.
//
// Parts by path: cardroot, shadow.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace SprotoType {
class DHCardData;
}

namespace Norvane {

class CardGameCard;
class CardGameLibraryPanel;

class CardGameLibraryCardItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "CardGameLibraryCardItem";

    void SetItemData(const std::any& data, int index, int curIdx) override;
    std::string ComponentName() const override { return kTypeName; }
    void Clear();

    Engine::Ref<CardGameCard> _CardGameCard;
    std::shared_ptr<SprotoType::DHCardData> _cardData;
    Engine::Ref<CardGameCard> _DragTmpCard;
    Engine::Ref<CardGameLibraryPanel> parentPanel;
    Engine::Ref<Engine::GameObject> shadow;
    Engine::Ref<Engine::Transform> cardroot;

protected:
    void OnDestroy() override;
};

}  // namespace Norvane
