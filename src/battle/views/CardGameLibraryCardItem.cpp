/*
 * Draws one library card and, in the editing state, lets it be dragged into the deck while a copy
 * fills its place. SetItemData reads the healing status and editing state and fixes card id and
 * status in the drag callbacks, which reach the row through a Ref. The start of a drag rents the
 * copy; its end recycles the copy, brings the original home and then reports the selection to the
 * panel. The row owns both views until OnDestroy gives them back.
 */
#include "battle/views/CardGameLibraryCardItem.h"

#include "battle/data/CardGameProxy.h"
#include "battle/screens/CardGameLibraryPanel.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/UObjectPool.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "protocol/SprotoType/DHCardData.h"
#include "ui/panels/QUIManager.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/Dropable.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void CardGameLibraryCardItem::Clear() {
    shadow = nullptr;
    cardroot = nullptr;
}

void CardGameLibraryCardItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    const auto* record = std::any_cast<std::shared_ptr<SprotoType::DHCardData>>(&data);
    if (!record || !*record) return;
    _cardData = *record;
    ClickData = _cardData;
    parentPanel = dynamic_cast<CardGameLibraryPanel*>(_uiPanel.Get());
    if (!cardroot) cardroot = PanelParts::Get<Engine::Transform>(gameObject(), "cardroot");
    if (!shadow) shadow = PanelParts::Get<Engine::GameObject>(gameObject(), "shadow");
    if (!itemBtn) itemBtn = gameObject()->GetComponent<Engine::Button>();
    if (!_CardGameCard)
        if (CardGamePool* pool = CardGamePool::Instance()) _CardGameCard = pool->Rent(cardroot.Get());
    const int cardId = _cardData->id();
    const CardGameProxy* proxy = ProxyManager::GetProxy<CardGameProxy>();
    // Without the proxy the status is -1, so the card is drawn infected and cannot be dragged.
    const int status = proxy ? proxy->GetCardState(cardId) : -1;
    CardGameLibraryPanel* panel = parentPanel.Get();
    const bool editing = panel && panel->CheckCanDrag();
    if (Engine::Button* button = itemBtn.Get())
        if (auto* image = button->gameObject()->GetComponent<Engine::Image>()) image->SetEnabled(!editing);
    CardGameCard* view = _CardGameCard.Get();
    if (!view) return;
    // `editing` is tested first, which also keeps a null panel from being used. A healed card in
    // the deck passes 1 while editing, for the in-use label; the same card outside editing passes
    // -1 and has no label.
    if (status == 1) view->Init(cardId, nullptr, 0, editing && panel->IsCardUsing(cardId) == 1 ? 1 : -1, nullptr);
    else view->Init(cardId, nullptr, CardGameCard::kInfected, 0, nullptr);

    Dragable* drag = view->GetOrAddComponent<Dragable>();
    // Being in the deck already does not disable the handle. The start callback asks CanDragCard
    // instead, so the answer is the one at the time of the drag.
    drag->SetEnabled(status == 1 && editing);
    QUIManager* ui = QUIManager::TryInstance();
    Engine::Ref<CardGameLibraryCardItem> self(this);
    drag->InitData(
        ui ? ui->mCamera2D() : nullptr,
        [self, cardId, status](Dragable* d) {
            CardGameLibraryCardItem* row = self.Get();
            CardGameLibraryPanel* owner = row ? row->parentPanel.Get() : nullptr;
            if (!owner || !owner->CanDragCard(cardId) || status != 1) return false;
            if (CardGamePool* pool = CardGamePool::Instance()) {
                // The copy goes under cardroot, where the original was, so the row does not look
                // empty once the card moves to the drag layer.
                row->_DragTmpCard = pool->Rent(row->cardroot.Get());
                if (CardGameCard* copy = row->_DragTmpCard.Get()) copy->Init(cardId, nullptr, 0, -1, nullptr);
            }
            if (Engine::Transform* layer = owner->dragRoot()) d->transform()->SetParent(layer, true);
            Engine::Log::Info("drag {} ", cardId);
            return true;
        },
        [self, cardId](bool dropped, Dragable* d, Dropable* target) {
            CardGameLibraryCardItem* row = self.Get();
            if (!row) return true;
            // The copy leaves before the original returns, so the two never share the row.
            if (CardGameCard* copy = row->_DragTmpCard.Get()) CardGamePool::RecycleObj(copy);
            row->_DragTmpCard = nullptr;
            if (d) {
                d->transform()->SetParent(row->cardroot.Get(), false);
                // The drag has moved the view, so position and scale are reset to place it
                // squarely on cardroot again.
                d->transform()->SetLocalPosition({0, 0, 0});
                d->transform()->SetLocalScale({1, 1, 1});
            }
            // The slot is recognised by its object name, so renaming "emptytips" in the template
            // would stop drops from adding cards. The view is already home when SelectCard runs,
            // so that call may refill the list.
            if (dropped && target && target->gameObject()->name() == "emptytips")
                if (CardGameLibraryPanel* owner = row->parentPanel.Get()) owner->SelectCard(cardId);
            return true;
        },
        nullptr);
}

void CardGameLibraryCardItem::OnDestroy() {
    // When the pool is already gone, the views are not handed back and only the references are
    // dropped.
    if (CardGamePool::Instance()) {
        if (CardGameCard* view = _CardGameCard.Get()) CardGamePool::RecycleObj(view);
        if (CardGameCard* copy = _DragTmpCard.Get()) CardGamePool::RecycleObj(copy);
    }
    _CardGameCard = nullptr;
    _DragTmpCard = nullptr;
    ItemDataView::OnDestroy();
}

}  // namespace Norvane
