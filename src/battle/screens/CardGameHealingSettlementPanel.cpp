/*
 * Shows one card in a pooled view with its victory line and, once closed, hands control back to
 * whoever opened it. The open record supplies the card id and the continuation, OnShow rents and
 * fills the view, and OnClose gives it back. The continuation runs from the close button's
 * handler, so a close by another route does not call it here.
 */
#include "battle/screens/CardGameHealingSettlementPanel.h"

#include "ui/panels/PanelParts.h"
#include "battle/data/CardsModel.h"
#include "battle/screens/CardGameHealingSettlementPanelData.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/UObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(CardGameHealingSettlementPanel)

void CardGameHealingSettlementPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CardGameHealingSettlementPanelData>(data);
    PanelParts::Get<Engine::GameObject>(this, "bg");
    PanelParts::Get<Engine::GameObject>(this, "title");
    closeBtn = PanelParts::Get<Engine::Button>(this, "closeBtn");
    cardroot = PanelParts::Get<Engine::Transform>(this, "cardroot");
    victorywords = PanelParts::Get<Engine::Text>(this, "victorywords");
}

void CardGameHealingSettlementPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(closeBtn.Get(), this, [this] { OnCloseBtnClick(); });
}

void CardGameHealingSettlementPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Rented once and kept while the panel is open, so a second OnShow without a close reuses the
    // same view. Without a pool the view stays empty and the card steps below are skipped.
    if (!_CardGameCard)
        if (CardGamePool* pool = CardGamePool::Instance()) _CardGameCard = pool->Rent(cardroot.Get());
    const Cards* card = CardsModel::Instance().GetCard(mData->cardId);
    if (CardGameCard* view = _CardGameCard.Get()) {
        view->Init(mData->cardId, nullptr, 0, -1, nullptr);
        if (Engine::Animator* animator = view->animator()) animator->Play(kCardState, -1, 0);
        PanelParts::SetShown(view->bloom.Get(), true);
    }
    // An id without a card row gives an empty text, which replaces the line of an earlier showing.
    PanelParts::SetText(victorywords.Get(), card ? card->sentenceWin : std::string());
    UIEffects::SetEffectActive(kEffect, transform(), LayerSortIndex(), true);
    if (auto* animator = GetComponent<Engine::Animator>()) animator->Rebind();
}

void CardGameHealingSettlementPanel::OnCloseBtnClick() {
    // Copied into a local before closing, so the call below needs neither the panel nor mData
    // after CloseSelf. The continuation therefore runs when the close has already been requested.
    std::function<void()> callback = mData ? mData->callback : nullptr;
    CloseSelf(false);
    if (callback) callback();
}

void CardGameHealingSettlementPanel::OnClose() {
    // The view goes back to the pool, so the reference is cleared with it: the pool may hand the
    // same view to another screen, and the next OnShow has to rent again.
    if (CardGameCard* view = _CardGameCard.Get()) CardGamePool::RecycleObj(view);
    _CardGameCard = nullptr;
}

void CardGameHealingSettlementPanel::ClearUIComponents() {
    closeBtn = nullptr;
    cardroot = nullptr;
    victorywords = nullptr;
}

void CardGameHealingSettlementPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ CardGameHealingSettlementPanel:] framework messages are not supported ({})", eventId);
}

CardGameCard* CardGameHealingSettlementPanel::cardView() const { return _CardGameCard.Get(); }
Engine::Text* CardGameHealingSettlementPanel::victoryWords() const { return victorywords.Get(); }

}  // namespace Norvane
