/*
 * Makes a hand card draggable and hands its view to a board cell when the screen accepts the drop.
 * SetItemData borrows a view from the pool, draws the card and installs the callbacks for the
 * start, the end and the course of a drag. They hold the row by Ref and test it on each call,
 * since the row can be destroyed while they still exist. `_CardGameCard` marks ownership: while it
 * is set the row returns the view to the pool, and an accepted drop clears it so that the card on
 * the board is not recycled from here.
 */
#include "battle/views/CardGameFightingCardItem.h"

#include "battle/screens/CardGameBattlePanel.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardBoard.h"
#include "battle/views/UObjectPool.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ui/panels/QUIManager.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/Dropable.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

void Hide(const Engine::Ref<Engine::GameObject>& object) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(false);
}

void SetBloom(Dragable* drag, bool on) {
    CardGameCard* view = drag ? drag->GetComponent<CardGameCard>() : nullptr;
    if (Engine::GameObject* bloom = view ? view->bloom.Get() : nullptr) bloom->SetActive(on);
}

}  // namespace

void CardGameFightingCardItem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CardGameFightingCardItem>(kTypeName);
}

void CardGameFightingCardItem::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = gameObject();
    cardRoot = PanelParts::Get<Engine::Transform>(root, "cardRoot");
    emptytips = PanelParts::Get<Engine::GameObject>(root, "emptytips");
    locktips = PanelParts::Get<Engine::GameObject>(root, "locktips");
    conditiontips = PanelParts::Get<Engine::GameObject>(root, "conditiontips");
}

void CardGameFightingCardItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    Bind();
    const int* id = std::any_cast<int>(&data);
    // Data that is not an int counts as id 0, which means no card: the view is neither drawn nor
    // given a drag handle.
    const int cardId = id ? *id : 0;
    parentPanel = dynamic_cast<CardGameBattlePanel*>(_uiPanel.Get());
    // A row that still holds a view reuses it for the new card; it rents another only when it has
    // none, for example after a drop gave the last one away.
    if (!_CardGameCard)
        if (CardGamePool* pool = CardGamePool::Instance()) _CardGameCard = pool->Rent(cardRoot.Get());
    CardGameCard* view = _CardGameCard.Get();
    if (cardId != 0 && view) {
        if (Engine::Transform* root = cardRoot.Get()) root->gameObject()->SetActive(true);
        view->Init(cardId, nullptr, 0, -1, nullptr);
        Dragable* drag = view->GetOrAddComponent<Dragable>();
        CardGameBattlePanel* panel = parentPanel.Get();
        // The turn is read once, at this point. When it changes, the row needs its data set again
        // for the handle to follow.
        drag->SetEnabled(panel && panel->PlayerCanDoChess());
        QUIManager* ui = QUIManager::TryInstance();
        Engine::Ref<CardGameFightingCardItem> self = this;
        drag->InitData(
            ui ? ui->mCamera2D() : nullptr,
            [self, cardId](Dragable* d) {
                CardGameFightingCardItem* row = self.Get();
                CardGameBattlePanel* screen = row ? row->parentPanel.Get() : nullptr;
                if (screen)
                    if (Engine::Transform* layer = screen->dragRoot()) d->transform()->SetParent(layer, true);
                Engine::Log::Info("drag {} ", cardId);
                return true;
            },
            [self](bool dropped, Dragable* d, Dropable* target) {
                // Comes before every return below, so the highlight goes out whether the drop is
                // taken, refused or missed.
                SetBloom(d, false);
                CardGameFightingCardItem* row = self.Get();
                CardGameBattlePanel* screen = row ? row->parentPanel.Get() : nullptr;
                if (!screen) return false;
                // A drag that ends over no target is still reported, with null card and cell, so
                // the screen hears that the drag is over.
                if (!dropped) return screen->DropCardToBoard(d, nullptr, nullptr);
                CardGameCardBoard* cell = target ? target->GetComponent<CardGameCardBoard>() : nullptr;
                if (!cell) return false;
                CardGameCard* card = d->GetComponent<CardGameCard>();
                // The view leaves the row only when the screen takes the move; a refused drop
                // sends it back here.
                const bool taken = screen->DropCardToBoard(d, card, cell);
                // The screen's call may have changed what the row holds, so the reference is
                // cleared only if it is still the dropped card; a newly rented view stays with the
                // row.
                if (taken && row->_CardGameCard.Get() == card) row->_CardGameCard = nullptr;
                return taken;
            },
            [self](Dragable* d) {
                SetBloom(d, true);
                CardGameFightingCardItem* row = self.Get();
                if (CardGameBattlePanel* screen = row ? row->parentPanel.Get() : nullptr) screen->OnDraging(d);
            });
    }
    Hide(emptytips);
    Hide(locktips);
    Hide(conditiontips);
}

// Clearing the reference makes a second call do nothing. This matters because the screen recycles
// on closing and OnDestroy recycles again.
void CardGameFightingCardItem::RecycleCard() {
    if (CardGameCard* view = _CardGameCard.Get()) CardGamePool::RecycleObj(view);
    _CardGameCard = nullptr;
}

void CardGameFightingCardItem::OnDestroy() {
    RecycleCard();
    ItemDataView::OnDestroy();
}

}  // namespace Norvane
