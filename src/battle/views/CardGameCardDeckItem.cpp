/*
 * Fills one deck slot from a CGDeckListData and lets its card be dragged out of the deck.
 * SetItemData binds the parts, rents a card view once and keeps it for later data, then shows the
 * card, the empty tip or one of the two lock tips according to the slot's state. While a drag
 * runs, the slot's real view moves to the library panel's drag layer and a second rented view,
 * _DragTmpCard, stands in for it. The two drag callbacks are a pair: what the first one moves,
 * rents or shows, the second one puts back. OnDestroy returns both views to the pool.
 */
#include "battle/views/CardGameCardDeckItem.h"

#include "ui/panels/PanelParts.h"
#include "battle/screens/CardGameLibraryPanel.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/UObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/QUIManager.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/Dropable.h"

#include <fmt/format.h>

namespace Norvane {

// Works on a template row, so the results of the lookups are not stored; Bind finds the same paths
// later on each real row and adds the Dropable there.
void CardGameCardDeckItem::BuildParts(Engine::GameObject* row) {
    if (!row) return;
    PanelParts::Get<Engine::Transform>(row, "cardRoot");
    // The empty slot's drop target covers the slot.
    if (auto* image = PanelParts::Get<Engine::Image>(row, "emptytips")) {
        image->SetRaycastTarget(true);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(image->transform())) {
            // Anchors at the parent's opposite corners with a zero size delta stretch the image
            // over the parent's whole rectangle, whatever its size.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
        }
    }
    PanelParts::Get<Engine::GameObject>(row, "locktips", PanelParts::kHidden);
    PanelParts::Get<Engine::Text>(row, "conditiontips/tips");
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(row, "conditiontips"), false);
}

// Each part is tested by itself instead of through one flag, so after Clear, or when a single
// reference is empty, only what is missing is looked up again.
void CardGameCardDeckItem::Bind() {
    Engine::GameObject* root = gameObject();
    if (!cardRoot) cardRoot = PanelParts::Get<Engine::Transform>(root, "cardRoot");
    if (!emptytips) {
        emptytips = PanelParts::Get<Engine::GameObject>(root, "emptytips");
        // Library cards are dropped here (the drop target is not a template type).
        if (Engine::GameObject* target = emptytips.Get()) target->GetOrAddComponent<Dropable>();
    }
    if (!locktips) locktips = PanelParts::Get<Engine::GameObject>(root, "locktips");
    if (!conditiontips) conditiontips = PanelParts::Get<Engine::GameObject>(root, "conditiontips");
}

void CardGameCardDeckItem::Clear() {
    emptytips = nullptr;
    locktips = nullptr;
    conditiontips = nullptr;
    cardRoot = nullptr;
}

void CardGameCardDeckItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null for data of another type instead of throwing; the
    // row then keeps its previous look.
    const CGDeckListData* slot = std::any_cast<CGDeckListData>(&data);
    if (!slot) return;
    Bind();
    _deckData = *slot;
    parentPanel = dynamic_cast<CardGameLibraryPanel*>(_uiPanel.Get());
    // A row that gets new data reuses its view. A slot without a card hides cardRoot instead of
    // giving the view back.
    if (!_CardGameCard)
        if (CardGamePool* pool = CardGamePool::Instance()) _CardGameCard = pool->Rent(cardRoot.Get());
    // Logged but not fatal: the slot is still drawn, and the drag callbacks test the panel before
    // each use.
    if (!parentPanel) Engine::Log::Error("parentPanel ======================= null");

    const bool withCard = _deckData.state == CGDeckListData::kOpen && _deckData.cardId != 0;
    CardGameCard* view = _CardGameCard.Get();
    if (withCard && view) {
        PanelParts::SetShown(cardRoot.Get(), true);
        view->Init(_deckData.cardId, nullptr, 0, -1, nullptr);
        Dragable* drag = view->GetOrAddComponent<Dragable>();
        // Set on every call, because the reused view may carry a Dragable left enabled by the
        // slot's earlier data.
        drag->SetEnabled(_deckData.initCanDrag);
        if (_deckData.initCanDrag) {
            QUIManager* ui = QUIManager::TryInstance();
            // The callbacks hold a Ref and test it on each run, since the row may be destroyed
            // before a drag starts or ends. The card id is captured by value, so a drag acts on
            // the card the callbacks were made for even if _deckData changes.
            Engine::Ref<CardGameCardDeckItem> self(this);
            const int cardId = _deckData.cardId;
            drag->InitData(
                ui ? ui->mCamera2D() : nullptr,
                [self, cardId](Dragable* d) {
                    CardGameCardDeckItem* row = self.Get();
                    if (!row) return false;
                    if (CardGamePool* pool = CardGamePool::Instance()) {
                        // The copy goes under cardRoot so that the slot still looks filled while
                        // its own view is away on the drag layer.
                        row->_DragTmpCard = pool->Rent(row->cardRoot.Get());
                        if (CardGameCard* copy = row->_DragTmpCard.Get()) copy->Init(cardId, nullptr, 0, -1, nullptr);
                    }
                    CardGameLibraryPanel* panel = row->parentPanel.Get();
                    if (!d) Engine::Log::Error("dragable = null");
                    if (!panel) Engine::Log::Error("parentPanel = null");
                    if (panel && d)
                        if (Engine::Transform* layer = panel->dragRoot()) d->transform()->SetParent(layer, true);
                    if (panel) panel->ShowDropArea(true);
                    Engine::Log::Info("drag {} ", cardId);
                    return true;
                },
                [self, cardId](bool dropped, Dragable* d, Dropable* target) {
                    CardGameCardDeckItem* row = self.Get();
                    if (!row) return true;
                    CardGameLibraryPanel* panel = row->parentPanel.Get();
                    if (panel) panel->ShowDropArea(false);
                    if (CardGameCard* copy = row->_DragTmpCard.Get()) CardGamePool::RecycleObj(copy);
                    row->_DragTmpCard = nullptr;
                    // The view returns to its slot whether or not the drop hit anything, with
                    // position and scale reset because the drag changed its parent and place. This
                    // is done before DeselectCard, so the slot is whole again when the panel acts.
                    if (d) {
                        d->transform()->SetParent(row->cardRoot.Get(), false);
                        d->transform()->SetLocalPosition({0, 0, 0});
                        d->transform()->SetLocalScale({1, 1, 1});
                    }
                    // The removal area is recognised by its object name alone; renaming that
                    // object would stop cards from leaving the deck. A drop on any other target
                    // just ends the drag.
                    if (dropped && target && target->gameObject()->name() == "removeCardFromDeck" && panel)
                        panel->DeselectCard(cardId);
                    return true;
                },
                nullptr);
        }
    } else {
        PanelParts::SetShown(cardRoot.Get(), false);
    }

    // At most one of the three tips is shown. Open with card 0 gives emptytips, kNextLocked gives
    // conditiontips, and any other state that is not open gives locktips; open with card 305 shows
    // none of them, only the card.
    PanelParts::SetShown(emptytips.Get(), _deckData.state == CGDeckListData::kOpen && _deckData.cardId == 0);
    PanelParts::SetShown(conditiontips.Get(), _deckData.state == CGDeckListData::kNextLocked);
    PanelParts::SetShown(locktips.Get(), _deckData.state != CGDeckListData::kOpen &&
                                             _deckData.state != CGDeckListData::kNextLocked);
    if (_deckData.state == CGDeckListData::kNextLocked)
        if (Engine::GameObject* tips = conditiontips.Get())
            PanelParts::SetText(PanelParts::Get<Engine::Text>(tips, "tips"),
                                fmt::format("累计疗愈祖先故事<color=#e43434>{}</color>解锁", _deckData.nextUnlock));
}

void CardGameCardDeckItem::OnDestroy() {
    // The drag copy is returned here too, because a row destroyed in mid-drag no longer reaches
    // the clean-up in the end callback. Without a pool the references are simply dropped.
    if (CardGamePool::Instance()) {
        if (CardGameCard* view = _CardGameCard.Get()) CardGamePool::RecycleObj(view);
        if (CardGameCard* copy = _DragTmpCard.Get()) CardGamePool::RecycleObj(copy);
    }
    _CardGameCard = nullptr;
    _DragTmpCard = nullptr;
    ItemDataView::OnDestroy();
}

}  // namespace Norvane
