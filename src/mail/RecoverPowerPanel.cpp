/*
 * Shows the refill screen and sends its requests. Refresh reads the player record, the price table
 * and the bag, keeps the results in members and draws them; it runs once on opening and again on
 * each player data event. The click handlers decide from those kept values, so they judge by what
 * the screen last showed. A click that passes its checks goes through Send, and the reply comes
 * back to OnReceiveRecoverHp, which closes the screen on success.
 */
#include "mail/RecoverPowerPanel.h"
#include "tables/ConstantRows.h"

#include "core/events/GameSystemEvents.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mail/EnergyRecovery.h"
#include "mail/EnergyRecoverModel.h"
#include "mail/MailItemCells.h"
#include "mail/MailPlayer.h"
#include "protocol/SprotoType/PRecoverHp.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

void Toast(DocEnum doc) { MessageTips::Show(static_cast<int>(doc)); }

}  // namespace

// The parts must be found before Refresh, which writes into them. The tips label is set here and
// not in Refresh because its text does not depend on the player.
void RecoverPowerPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<RecoverPowerPanelData>(data);
    Engine::GameObject* root = gameObject();
    cover_ = PanelParts::Get<Engine::Button>(root, "cover");
    title_ = PanelParts::Get<Engine::Text>(root, "bg/title");
    label_1_ = PanelParts::Get<Engine::Text>(root, "bg/label_1");
    power_num_ = PanelParts::Get<Engine::Text>(root, "bg/power_num");
    diamond_recover_ = PanelParts::Get<Engine::Button>(root, "bg/diamond_recover");
    diamond_recover_text_ = PanelParts::Get<Engine::Text>(root, "bg/diamond_recover/diamond_recover_text");
    diamond_recover_time_ = PanelParts::Get<Engine::Text>(root, "bg/diamond_recover/diamond_recover_time");
    diamond_num_ = PanelParts::Get<Engine::Text>(root, "bg/diamond_recover/diamond_num");
    diamond_recover_disable_ =
        PanelParts::Get<Engine::Transform>(root, "bg/diamond_recover/diamond_recover_disable")->gameObject();
    item_recover_ = PanelParts::Get<Engine::Button>(root, "bg/item_recover");
    item_recover_text_ = PanelParts::Get<Engine::Text>(root, "bg/item_recover/item_recover_text");
    item_num_ = PanelParts::Get<Engine::Text>(root, "bg/item_recover/item_num");
    item_recover_disable_ = PanelParts::Get<Engine::Transform>(root, "bg/item_recover/item_recover_disable")->gameObject();
    cancel_ = PanelParts::Get<Engine::Button>(root, "bg/cancel");
    Refresh();
    if (auto* t = label_1_.Get()) t->SetText(DocModel::Instance().GetDocContent(DocEnum::power_recover_tips));
}

void RecoverPowerPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(cancel_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(diamond_recover_.Get(), this, [this] { OnDiamondRecoverClick(); });
    UIInput::AddOnClickEvent(item_recover_.Get(), this, [this] { OnItemRecoverClick(); });
    // The event carries the new data, but the handler ignores it and lets Refresh read the record
    // again.
    subscriptions_.Listen<&RecoverPowerPanel::OnPlayerDataUpdate>(GameSystemEvents::OnPlayerDataUpdate, this);
}

// Refresh tests each text for null before it writes, so the texts are simply skipped once these
// references are dropped.
void RecoverPowerPanel::ClearUIComponents() {
    cover_ = cancel_ = diamond_recover_ = item_recover_ = nullptr;
    title_ = label_1_ = power_num_ = diamond_recover_text_ = diamond_recover_time_ = diamond_num_ = nullptr;
    item_recover_text_ = item_num_ = nullptr;
    diamond_recover_disable_ = item_recover_disable_ = nullptr;
}

void RecoverPowerPanel::OnPlayerDataUpdate(int, const EventArgs&) { Refresh(); }

// Recomputes everything from the sources and keeps no old value. Example with five priced
// purchases of 10, 20, 40, 80 and 160: after two purchases the row for the third is taken, the
// price is 40 and the count reads 3/5.
void RecoverPowerPanel::Refresh() {
    const EnergyRecoverModel& prices = EnergyRecoverModel::Instance();
    const auto record = MailPlayer::Record();
    max_ = prices.GetEnergyRecoverMaxTime();
    // Without a player record the purchases, diamonds and energy all count as 0.
    times_ = record ? record->recover_hp_times() : 0;
    diamond_ = record ? record->diamond() : 0;
    // Rows are numbered from 1, so the next purchase is times_ + 1. When all are used up the last
    // row is kept, and the screen goes on showing its price: 5 of 5 used still shows 160.
    const EnergyRecover* row = prices.GetEnergyRecoverByLimitNum(times_ < max_ ? times_ + 1 : max_);
    priceKnown_ = row != nullptr;
    if (!row) ShowLog(fmt::format("no EnergyRecover row prices purchase {}", times_ < max_ ? times_ + 1 : max_));
    // A missing row leaves the price at 0, which any balance would cover. priceKnown_ is what
    // keeps that 0 from passing as a free refill, and the text shows a dash instead of a number.
    needDiamond = row ? row->DiamondNum : 0;
    const DocModel& docs = DocModel::Instance();
    if (auto* t = power_num_.Get())
        t->SetText(docs.GetDocFormatById(kEnergyDoc, record ? record->cur_hp() : 0, record ? record->max_hp() : 0));

    if (auto* t = diamond_recover_text_.Get())
        t->SetText(row ? docs.GetDocFormat(DocEnum::power_recover_by_diamond, needDiamond)
                       : docs.GetDocFormat(DocEnum::power_recover_by_diamond, "-"));
    // The text gives the purchases left, not those made, and turns to the warning colour when none
    // are left.
    if (auto* t = diamond_recover_time_.Get()) {
        t->SetText(fmt::format("{}{}/{}", docs.GetDocContent(DocEnum::power_recover_last_time), max_ - times_, max_));
        t->SetColor(times_ < max_ ? kCountColour : kWarning);
    }
    if (auto* t = diamond_num_.Get()) {
        t->SetText(std::to_string(diamond_));
        t->SetColor(diamond_ < needDiamond ? kWarning : Engine::Color::white());
    }
    // The condition mirrors the three checks of OnDiamondRecoverClick. Change both together, or
    // the overlay and the click will disagree.
    PanelParts::SetShown(diamond_recover_disable_.Get(), !(priceKnown_ && times_ < max_ && diamond_ >= needDiamond));

    const int itemId = ConstDataModel::Instance().GetIntById(ConstantRows::kEnergyItem);
    auto* bag = Ports::Get<MailItemCells>();
    // No bag port and a bag that has no count for the item both end as 0, which shows the overlay
    // and refuses the click.
    itemCount_ = bag ? bag->BagItemCount(itemId).value_or(0) : 0;
    if (auto* t = item_recover_text_.Get()) t->SetText(docs.GetDocContent(DocEnum::power_recover_by_item));
    if (auto* t = item_num_.Get()) {
        t->SetText(std::to_string(itemCount_));
        t->SetColor(itemCount_ > 0 ? Engine::Color::white() : kWarning);
    }
    PanelParts::SetShown(item_recover_disable_.Get(), itemCount_ <= 0);
}

// The order of the checks decides which message appears: with too few diamonds and no purchases
// left, the player is told about the diamonds.
void RecoverPowerPanel::OnDiamondRecoverClick() {
    if (diamond_ < needDiamond) {
        MessageTips::Show(kTooFewDiamondsDoc);
        return;
    }
    if (times_ >= max_) {
        Toast(DocEnum::power_recover_time_limit);
        return;
    }
    // With no price row needDiamond is 0, so the diamond check above lets the click through and
    // this one has to stop it. It only logs; the player sees no toast.
    if (!priceKnown_) {
        ShowLog("the price of the purchase is not known; nothing is sent");
        return;
    }
    Send(EnergyRecovery::kByDiamonds);
}

// Judges by the count of the last Refresh and does not ask the bag again.
void RecoverPowerPanel::OnItemRecoverClick() {
    if (itemCount_ < 1) {
        Toast(DocEnum::power_recover_item_not_enough);
        return;
    }
    Send(EnergyRecovery::kByItem);
}

void RecoverPowerPanel::Send(int type) {
    // The reply may arrive after the screen has closed, so the callback holds a Ref and not a bare
    // this, and drops the reply when the panel is gone or destroyed.
    Engine::Ref<RecoverPowerPanel> self(this);
    EnergyRecovery::RequestRecoverHp(type, [self](const RecordPtr& reply) {
        if (RecoverPowerPanel* panel = self.Get(); panel && !panel->IsDestroyed()) panel->OnReceiveRecoverHp(reply);
    });
}

void RecoverPowerPanel::OnReceiveRecoverHp(const RecordPtr& reply) {
    // A reply of another type, or none at all, turns into null here and is treated like a refusal.
    auto rsp = std::dynamic_pointer_cast<SprotoType::PRecoverHp::response>(reply);
    // A refusal was shown by the connection; the screen stays as it is.
    if (!rsp || rsp->result() != 0) return;
    Toast(DocEnum::power_recovered);
    // Runs before CloseSelf, so the opener still finds the screen open. Both tests are needed: the
    // panel may have been opened without data, and the callback may be unset.
    if (mData && mData->callback) mData->callback();
    CloseSelf(true);
}

// The accessors below return whatever the references hold at the moment, so they give null after
// ClearUIComponents.
Engine::Button* RecoverPowerPanel::cover() const { return cover_.Get(); }
Engine::Button* RecoverPowerPanel::cancel() const { return cancel_.Get(); }
Engine::Button* RecoverPowerPanel::diamond_recover() const { return diamond_recover_.Get(); }
Engine::Button* RecoverPowerPanel::item_recover() const { return item_recover_.Get(); }
Engine::Text* RecoverPowerPanel::label_1() const { return label_1_.Get(); }
Engine::Text* RecoverPowerPanel::power_num() const { return power_num_.Get(); }
Engine::Text* RecoverPowerPanel::diamond_recover_text() const { return diamond_recover_text_.Get(); }
Engine::Text* RecoverPowerPanel::diamond_recover_time() const { return diamond_recover_time_.Get(); }
Engine::Text* RecoverPowerPanel::diamond_num() const { return diamond_num_.Get(); }
Engine::Text* RecoverPowerPanel::item_recover_text() const { return item_recover_text_.Get(); }
Engine::Text* RecoverPowerPanel::item_num() const { return item_num_.Get(); }
Engine::GameObject* RecoverPowerPanel::diamond_recover_disable() const { return diamond_recover_disable_.Get(); }
Engine::GameObject* RecoverPowerPanel::item_recover_disable() const { return item_recover_disable_.Get(); }

NORVANE_REGISTER_PANEL(RecoverPowerPanel)

}  // namespace Norvane
