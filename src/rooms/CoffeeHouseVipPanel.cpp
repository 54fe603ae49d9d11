/*
 * Shows the membership card, sells it and turns it over. InitUI looks up the parts,
 * RegisterUIEvent ties the buttons and the coffee-house event to Buy, Flip and RefreshCard, and
 * OnShow starts on the front and fills in the card. RefreshCard reads the shared coffee-house
 * record afresh each time, so the showing, the event and the finished purchase all lead to the
 * same picture. Flip works in two chained tweens that swap the sides in the middle, with isFront
 * naming the side the turn began from until it ends.
 */
#include "rooms/CoffeeHouseVipPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mail/DialogItems.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CafeData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "rooms/GardenRequests.h"
#include "rooms/RoomPurchases.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

void SetShown(Engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

void CoffeeHouseVipPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CoffeeHouseVipPanelData>(data);
    Engine::GameObject* root = gameObject();
    cardFront = PanelParts::Get<Engine::Image>(root, "cardFront");
    cardBack = PanelParts::Get<Engine::Image>(root, "cardBack");
    cardInfo = PanelParts::Get<Engine::Text>(root, "cardFront/cardInfo");
    buyCoffeeVip = PanelParts::Get<Engine::Button>(root, "buyCoffeeVip");
    buyCoffeeVipLabel = PanelParts::Get<Engine::Text>(root, "buyCoffeeVip/buyCoffeeVipLabel");
    turnOn = PanelParts::Get<Engine::Button>(root, "turnOn");
    haveVipDesc = PanelParts::Get<Engine::GameObject>(root, "haveVipDesc");
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { CloseSelf(); }), transform());
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
    vipEffect = UIEffects::AddEffect(kFrontEffect, cardFront->transform(), LayerSortIndex());
}

void CoffeeHouseVipPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(buyCoffeeVip, this, [this] { Buy(); });
    UIInput::AddOnClickEvent(turnOn, this, [this] { Flip(); });
    subscriptions_.Listen(GameSystemEvents::OnCoffeeDataUpdate, [this](int, const EventArgs&) { RefreshCard(); });
}

void CoffeeHouseVipPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    _CoffeeData = GardenRequests::GetCoffeeData();
    // The event id comes from the record, so without a record no red point is cleared.
    if (_CoffeeData) ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, _CoffeeData->activity_id());
    // The flag, the visible side and the button's picture are set together, because Flip works out
    // the next side and picture from the flag alone.
    isFront = true;
    SetShown(cardFront, true);
    SetShown(cardBack, false);
    if (auto* picture = turnOn->gameObject()->GetComponent<Engine::Image>()) picture->SetSprite(turnonImageName[0]);
    RefreshCard();
}

void CoffeeHouseVipPanel::ClearUIComponents() {
    // Both halves of a turn carry the panel as their target, so this one call stops whichever is
    // running before the pointers below are emptied.
    Engine::Tweens::KillTarget(this);
    cardFront = cardBack = nullptr;
    cardInfo = buyCoffeeVipLabel = nullptr;
    buyCoffeeVip = turnOn = nullptr;
    haveVipDesc = vipEffect = nullptr;
}

void CoffeeHouseVipPanel::RefreshCard() {
    // Fetched again because an update can put a new record in place of the one held here. No
    // record counts as not owned.
    _CoffeeData = GardenRequests::GetCoffeeData();
    const bool owned = _CoffeeData && _CoffeeData->cafe_state() == 1;
    SetShown(buyCoffeeVip, !owned);
    if (haveVipDesc) haveVipDesc->SetActive(owned);
    if (vipEffect) vipEffect->SetActive(owned);
    // Stays empty for a player without the card, which wipes the owner's line if the ownership
    // ends while the panel is open.
    std::string text;
    if (owned) {
        auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        const std::string nick = player && player->playerInfo ? player->playerInfo->nick_name() : std::string();
        text = DocModel::Instance().GetDocFormatById(kOwnerDoc, nick);
    }
    if (cardInfo) cardInfo->SetText(text);
}

void CoffeeHouseVipPanel::Buy() {
    // The purchase can finish after the panel has gone, so the callback holds a checked reference.
    // The card is then left alone, but the reward box is still shown.
    Engine::Ref<CoffeeHouseVipPanel> self(this);
    auto* shop = Ports::Get<RoomPurchases>();
    if (!shop) return;
    shop->Purchase(kCardRecharge, [self](const RoomPurchases::Items& items) {
        if (CoffeeHouseVipPanel* p = self.Get()) p->RefreshCard();
        MessageBox::ShowReward(std::string(), std::string(), DialogItemsOf(items));
    });
}

void CoffeeHouseVipPanel::Flip() {
    if (!turnOn || !cardFront || !cardBack) return;
    turnOn->SetInteractable(false);
    Engine::Transform* from = (isFront ? cardFront : cardBack)->transform();
    Engine::Ref<CoffeeHouseVipPanel> self(this);
    // First half: the visible side turns from flat to 90 degrees, edge-on to the viewer. With 0.3
    // seconds for each half the whole turn takes about 0.6 seconds.
    Engine::Tweens::LocalRotate(from, {0, 90, 0}, kHalfTurnSeconds)
        .SetEase(Engine::Ease::InCirc)
        .SetTarget(this)
        .OnComplete([self] {
            CoffeeHouseVipPanel* p = self.Get();
            // Looked up and checked again in each completion, since the panel may have been
            // destroyed or its parts cleared during the turn.
            if (!p || !p->cardFront || !p->cardBack) return;
            Engine::Image* shownBefore = p->isFront ? p->cardFront : p->cardBack;
            Engine::Image* shownAfter = p->isFront ? p->cardBack : p->cardFront;
            // The sides change places while edge-on, so the swap is not seen.
            shownBefore->gameObject()->SetActive(false);
            shownAfter->gameObject()->SetActive(true);
            // The new side has to start edge-on as well; the back has not been turned before the
            // first flip and would otherwise appear flat at once.
            shownAfter->transform()->SetLocalEulerAngles({0, 90, 0});
            // isFront still holds the old side here: leaving the front (true) picks picture 1,
            // leaving the back picks picture 0.
            if (auto* picture = p->turnOn->gameObject()->GetComponent<Engine::Image>())
                picture->SetSprite(turnonImageName[p->isFront ? 1 : 0]);
            Engine::Tweens::LocalRotate(shownAfter->transform(), {0, 0, 0}, kHalfTurnSeconds)
                .SetEase(Engine::Ease::OutCirc)
                .SetTarget(p)
                .OnComplete([self] {
                    CoffeeHouseVipPanel* q = self.Get();
                    if (!q || !q->turnOn) return;
                    q->turnOn->SetInteractable(true);
                    // Changed last, because the first completion reads the old value to tell the
                    // two sides apart.
                    q->isFront = !q->isFront;
                });
        });
}

NORVANE_REGISTER_PANEL(CoffeeHouseVipPanel)

}  // namespace Norvane
