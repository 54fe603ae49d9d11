/*
 * Shows one card with its text and leads from a card not yet healed to the healing space. The
 * state in the open record decides the card's look, the text and whether the jump button is
 * visible. The card view is borrowed from the shared pool in OnShow and handed back in OnClose, so
 * the two must stay paired.
 */
#include "battle/screens/CardGameCardInfoPanel.h"

#include "battle/data/CardsModel.h"
#include "battle/screens/CardGameCardInfoPanelData.h"
#include "battle/screens/CardGameHealingSpacePanelData.h"
#include "battle/screens/OpenPanelByName.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/UObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

void CardGameCardInfoPanel::BindParts() {
    Engine::GameObject* root = gameObject();
    cardroot = PanelParts::Get<Engine::Transform>(root, "cardroot");
    desc = PanelParts::Get<Engine::Text>(root, "desc");
    jumpBtn = PanelParts::Get<Engine::Button>(root, "jumpBtn");
    closeBtn = PanelParts::Get<Engine::Button>(root, "closeBtn");
}

void CardGameCardInfoPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CardGameCardInfoPanelData>(data);
    BindParts();
}

void CardGameCardInfoPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(closeBtn.Get(), this, [this] { OnCloseBtnClick(); });
    UIInput::AddOnClickEvent(jumpBtn.Get(), this, [this] { OnjumpBtnClick(); });
}

void CardGameCardInfoPanel::ClearUIComponents() {
    cardroot = nullptr;
    desc = nullptr;
    jumpBtn = nullptr;
    closeBtn = nullptr;
}

void CardGameCardInfoPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ CardGameCardInfoPanel:] framework messages are not supported ({})", eventId);
}

// May run again with a new record; without one, the record taken in InitUI stays in use. One of
// the two must have supplied it, since it is read without a check.
void CardGameCardInfoPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (data) mData = UIData::As<CardGameCardInfoPanelData>(data);
    ShowLog(fmt::format("card id : {}", mData->cardId));
    // A view is rented only if none is held, so showing the panel again reuses it. Without a pool
    // the text still appears, only without a card.
    if (!_CardGameCard)
        if (CardGamePool* pool = CardGamePool::Instance()) _CardGameCard = pool->Rent(cardroot.Get());
    const bool healed = mData->state != 0;
    if (CardGameCard* view = _CardGameCard.Get())
        view->Init(mData->cardId, nullptr, healed ? 0 : CardGameCard::kInfected, -1, nullptr);
    if (Engine::Text* text = desc.Get()) {
        if (healed) {
            // A card missing from the table gives an empty line.
            const Cards* row = CardsModel::Instance().GetCardsById(mData->cardId);
            text->SetText(row ? row->sentenceWin : std::string());
        } else {
            text->SetText(kNotHealedText);
        }
    }
    if (Engine::Button* jump = jumpBtn.Get()) jump->gameObject()->SetActive(!healed);
}

void CardGameCardInfoPanel::OnCloseBtnClick() { CloseSelf(false); }

void CardGameCardInfoPanel::OnjumpBtnClick() {
    // The id is read before the panel closes, and the healing space is opened before the library
    // behind it is closed.
    const int cardId = mData ? mData->cardId : -1;
    CloseSelf(false);
    auto data = std::make_shared<CardGameHealingSpacePanelData>();
    data->cardId = cardId;
    OpenPanelByName("CardGameHealingSpacePanel", UILevel::Level1, data, false, true);
    UIMgr::ClosePanel("CardGameLibraryPanel", false);
}

void CardGameCardInfoPanel::OnClose() {
    // The view goes back to the pool before the reference is dropped, so the next OnShow rents
    // again.
    if (CardGameCard* view = _CardGameCard.Get()) CardGamePool::RecycleObj(view);
    _CardGameCard = nullptr;
}

CardGameCard* CardGameCardInfoPanel::cardView() const { return _CardGameCard.Get(); }
Engine::Text* CardGameCardInfoPanel::descText() const { return desc.Get(); }
Engine::Button* CardGameCardInfoPanel::jumpButton() const { return jumpBtn.Get(); }
Engine::Button* CardGameCardInfoPanel::closeButton() const { return closeBtn.Get(); }

NORVANE_REGISTER_PANEL(CardGameCardInfoPanel)

}  // namespace Norvane
