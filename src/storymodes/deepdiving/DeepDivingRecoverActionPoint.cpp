/*
 * Offers to refill action points for gold and carries the purchase through. Refresh compares the
 * player's gold with the configured price and sets texts, colour and button look; it runs on
 * opening and again on each player data update. A click checks the gold once more and sends the
 * request. When the reply reports success, the points are reset, the reader's scan is started if
 * the reader is open, and the pop-up closes.
 */
#include "storymodes/deepdiving/DeepDivingRecoverActionPoint.h"

#include "articles/reader/DreamArticlePanel.h"
#include "articles/service/ArticleProxy.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PRecoverActionPoints.h"
#include "protocol/SprotoType/PlayerData.h"
#include "storymodes/deepdiving/ActionPointRecovery.h"
#include "tables/ConstDataModel.h"
#include "tables/ConstantRows.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {

namespace {

void Toast(DocEnum doc) { MessageTips::Show(DocModel::Instance().GetDocContent(doc)); }

}  // namespace

void DeepDivingRecoverActionPoint::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DeepDivingRecoverActionPointData>(data);
    Engine::GameObject* root = gameObject();
    cover_ = PanelParts::Get<Engine::Button>(root, "cover");
    title_ = PanelParts::Get<Engine::Text>(root, "title");
    money_recover_ = PanelParts::Get<Engine::Button>(root, "money_recover");
    money_recover_text_ = PanelParts::Get<Engine::Text>(root, "money_recover/money_recover_text");
    money_recover_use_ = PanelParts::Get<Engine::GameObject>(root, "money_recover/money_recover_use");
    money_recover_disable_ = PanelParts::Get<Engine::GameObject>(root, "money_recover/money_recover_disable");
    money_num_ = PanelParts::Get<Engine::Text>(root, "money_recover/money_num");
    cancel_ = PanelParts::Get<Engine::Button>(root, "cancel");
    // Comes last because it writes to the widgets looked up above. It also sets needMoney_, which
    // the click handler relies on.
    Refresh();
}

void DeepDivingRecoverActionPoint::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(cancel_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(money_recover_.Get(), this, [this] { OnMoneyRecoverClick(); });
    // Keeps the shown gold and the button state current while the pop-up is open, for example when
    // gold arrives from elsewhere.
    subscriptions_.Listen<&DeepDivingRecoverActionPoint::OnPlayerDataUpdate>(GameSystemEvents::OnPlayerDataUpdate, this);
}

void DeepDivingRecoverActionPoint::OnPlayerDataUpdate(int, const EventArgs&) { Refresh(); }

// Counts as 0 when the proxy or its player info is not there, so a positive price then shows as
// not affordable.
long long DeepDivingRecoverActionPoint::Gold() const {
    const auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    return player && player->playerInfo ? player->playerInfo->gold() : 0;
}

// Reads price and gold anew on each call, so it can be repeated at any time. Widgets that were not
// found are skipped one by one.
void DeepDivingRecoverActionPoint::Refresh() {
    needMoney_ = ConstDataModel::Instance().GetIntById(ConstantRows::kDeepDiveRefillGold);
    const long long gold = Gold();
    // Having exactly the price is enough: at a price of 100, 100 gold passes and 99 does not.
    const bool enough = gold >= needMoney_;
    if (Engine::Text* t = money_recover_text_.Get())
        t->SetText(DocModel::Instance().GetDocFormat(DocEnum::recover_by_money, needMoney_));
    if (Engine::Text* t = money_num_.Get()) {
        t->SetText(std::to_string(gold));
        t->SetColor(enough ? Engine::Color::white() : kWarning);
    }
    // The two objects are opposites, so one of them shows at a time. They change only the look;
    // the button still takes clicks, and OnMoneyRecoverClick answers them.
    if (Engine::GameObject* g = money_recover_disable_.Get()) g->SetActive(!enough);
    if (Engine::GameObject* g = money_recover_use_.Get()) g->SetActive(enough);
}

void DeepDivingRecoverActionPoint::OnMoneyRecoverClick() {
    // Gold is read afresh here, while the price is the one Refresh last stored and showed. With
    // too little gold, a tip appears and no request is sent.
    if (Gold() < needMoney_) {
        Toast(DocEnum::money_not_enough);
        return;
    }
    // The reply comes through a callback, and the player may close the pop-up by then. The Ref and
    // the IsDestroyed check make such a late reply do nothing here.
    Engine::Ref<DeepDivingRecoverActionPoint> self(this);
    ActionPointRecovery::RequestRecoverActionPoints(ActionPointRecovery::kByGold, [self](const RecordPtr& reply) {
        if (DeepDivingRecoverActionPoint* panel = self.Get(); panel && !panel->IsDestroyed()) panel->OnReceiveRecover(reply);
    });
}

// Gold is not lowered here; the number on screen changes when a player data update calls Refresh.
void DeepDivingRecoverActionPoint::OnReceiveRecover(const RecordPtr& reply) {
    // A refusal was reported by the connection; the pop-up stays for another try.
    if (!SucceededReply<SprotoType::PRecoverActionPoints::response>(reply)) return;
    // Done before the start button is invoked below, so the scan's click handlers run after the
    // reset and not on the old state.
    if (auto* articles = ProxyManager::GetProxy<ArticleProxy>()) articles->ResetActionPoint();
    Toast(DocEnum::action_point_recovered);
    // The scan the player asked for starts at once when the reader is still open.
    if (DreamArticlePanel* reader = UIMgr::GetPanel<DreamArticlePanel>())
        if (Engine::Button* start = reader->searchStart.Get()) start->onClick.Invoke();
    CloseSelf(true);
}

Engine::Button* DeepDivingRecoverActionPoint::moneyRecover() const { return money_recover_.Get(); }
Engine::Button* DeepDivingRecoverActionPoint::cancel() const { return cancel_.Get(); }
Engine::Text* DeepDivingRecoverActionPoint::moneyNum() const { return money_num_.Get(); }
Engine::Text* DeepDivingRecoverActionPoint::moneyRecoverText() const { return money_recover_text_.Get(); }
Engine::GameObject* DeepDivingRecoverActionPoint::moneyRecoverUse() const { return money_recover_use_.Get(); }
Engine::GameObject* DeepDivingRecoverActionPoint::moneyRecoverDisable() const { return money_recover_disable_.Get(); }

// Afterwards the accessors above return null, and a Refresh would skip the widgets, since it
// checks each reference before use.
void DeepDivingRecoverActionPoint::ClearUIComponents() {
    cover_ = money_recover_ = cancel_ = nullptr;
    title_ = money_recover_text_ = money_num_ = nullptr;
    money_recover_use_ = money_recover_disable_ = nullptr;
}

NORVANE_REGISTER_PANEL(DeepDivingRecoverActionPoint)

}  // namespace Norvane
