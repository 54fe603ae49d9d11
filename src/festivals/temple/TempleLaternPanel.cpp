/*
 * Shows the prayer lottery from the record held by ActivityProxy and sends the prayer. InitUI
 * finds the parts, ties the wishes' pick callback to selected and selectedWord, and draws the
 * first state; RegisterUIEvent then connects the buttons and the record's update event. UpdateInfo
 * redraws from the record on opening, on that event and after a prayer's reply. OnprayClick checks
 * the record and the pick before it sends, and its reply shows the prizes and resets the wishes. A
 * backdrop tap leads through the exit animation and a delayed close to OnClose, which notifies the
 * hub.
 */
#include "festivals/temple/TempleLaternPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/temple/ActivityTempleLotteryModel.h"
#include "festivals/temple/TempleHelpPanel.h"
#include "festivals/temple/TempleLampRewardDisplayPanel.h"
#include "festivals/temple/TemplePanel.h"
#include "festivals/temple/TempleWishesView.h"
#include "items/rewards/RewardExtension.h"
#include "items/store/ItemExtension.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(TempleLaternPanel)

namespace {

// The account GetAccount is asked for when a prayer has to be paid.
constexpr int kDiamonds = 1;

}  // namespace

void TempleLaternPanel::InitUI(const UIDataPtr&) {
    proxy = ProxyManager::GetProxy<ActivityProxy>();
    animator = gameObject()->GetComponent<Engine::Animator>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    help_ = PanelParts::Get<Engine::Button>(this, "help");
    show_reward_ = PanelParts::Get<Engine::Button>(this, "show_reward");
    pray_ = PanelParts::Get<Engine::Button>(this, "pray");
    pray_free_ = PanelParts::Get<Engine::Button>(this, "pray_free");
    reward_label_ = PanelParts::Get<Engine::Text>(this, "reward_label", PanelParts::kHidden);
    reward_icon_ = PanelParts::Get<Engine::Image>(this, "reward_label/reward_icon");
    reward_num_ = PanelParts::Get<Engine::Text>(this, "reward_label/reward_num");
    pray_cost_ = PanelParts::Get<Engine::Text>(this, "pray/pray_cost");
    pray_count_ = PanelParts::Get<Engine::Text>(this, "pray_count");
    fg_ = PanelParts::Get<Engine::Image>(this, "fg");
    show_reward_tips_ = PanelParts::Get<Engine::Text>(this, "fg/show_reward_tips");
    // InstallTemple registers this type too; repeating it here keeps the lookup below from
    // depending on that call having run first.
    TempleWishesView::RegisterType();
    wishes_ = PanelParts::Get<TempleWishesView>(this, "wishes");
    if (TempleWishesView* w = wishes_.Get()) {
        w->Bind();
        // The callback holds a Ref and checks it on each call, so a pick reported after the panel
        // is gone does nothing.
        Engine::Ref<TempleLaternPanel> self(this);
        w->Init([self](const std::optional<std::string>& sentence, bool picked) {
            TempleLaternPanel* p = self.Get();
            if (!p) return;
            // A call without a sentence leaves selectedWord as it was, so selected is the flag
            // that tells whether a wish is picked, not an empty selectedWord.
            if (sentence) p->selectedWord = *sentence;
            p->selected = picked;
        });
    }
    UIEffects::AddEffect(kEffect, fg_.Get() ? fg_->transform() : nullptr, this);
    // The effect was just added under fg, so the tips text moves behind it in sibling order to be
    // drawn on top.
    if (Engine::Text* tips = show_reward_tips_.Get()) tips->transform()->SetAsLastSibling();
    // The wishes' spawning starts afresh now that they are set up.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    UpdateInfo();
}

void TempleLaternPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OncoverClick(); });
    UIInput::AddOnClickEvent(help_.Get(), this, [this] { OnhelpClick(); });
    UIInput::AddOnClickEvent(show_reward_.Get(), this, [this] { Onshow_rewardClick(); });
    UIInput::AddOnClickEvent(pray_.Get(), this, [this] { OnprayClick(); });
    // Both prayer buttons share one handler, which tells free from paid by the record and not by
    // the button pressed.
    UIInput::AddOnClickEvent(pray_free_.Get(), this, [this] { OnprayClick(); });
    subscriptions_.Listen<&TempleLaternPanel::OnTempleDataUpdate>(GameSystemEvents::OnTempleDataUpdate, this);
}

void TempleLaternPanel::OnTempleDataUpdate(int, const EventArgs&) { UpdateInfo(); }

// Without a record the guarantee line is hidden and both prayer buttons are locked, while the
// other texts stay as they are.
void TempleLaternPanel::UpdateInfo() {
    const SprotoType::ActivityTempleData* d = proxy ? proxy->GetTempleData().get() : nullptr;
    // The line comes back only once the guaranteed prize resolves to an item row, so a reward id
    // without a row leaves no half-filled line on screen.
    PanelParts::SetShown(reward_label_.Get(), false);
    if (!d) {
        if (Engine::Button* b = pray_.Get()) b->SetInteractable(false);
        if (Engine::Button* b = pray_free_.Get()) b->SetInteractable(false);
        return;
    }
    // A non-zero insurance_state picks the fixed text; otherwise the prayers left fill the
    // placeholder, so 5 left puts a highlighted 5 in the sentence.
    PanelParts::SetText(reward_label_.Get(), d->insurance_state() != 0 ? std::string(kGuaranteeGot)
                                                                         : fmt::format(fmt::runtime(kGuaranteeLeft), d->left_insurance_times()));
    // Only the first item of the converted reward is shown, for example "钻石 X50" for 50 of item 1.
    const auto prize = RewardModel::Instance().ConvertToItem(static_cast<int>(d->insurance_reward()));
    if (!prize.empty())
        if (const Item* item = ItemModel::Instance().GetItemById(prize.front().item_id)) {
            ItemExtension::SetSprite(reward_icon_.Get(), ItemExtension::GetItemIcon(*item), true);
            PanelParts::SetText(reward_num_.Get(), item->name + " X" + std::to_string(prize.front().count));
            PanelParts::SetShown(reward_label_.Get(), true);
        }
    PanelParts::SetText(pray_count_.Get(), fmt::format(fmt::runtime(kPrayCount), d->insurance_times(), d->lottery_num()));
    PanelParts::SetText(pray_cost_.Get(), std::to_string(d->lottery_consume()));
    // The two conditions are exact opposites for a whole number, so one of the two buttons is
    // shown and the other hidden.
    PanelParts::SetShown(pray_free_.Get(), d->is_free_lottery() > 0);
    PanelParts::SetShown(pray_.Get(), d->is_free_lottery() < 1);
    // The maximum binds free prayers too: with 10 made of 10 both buttons lock, whichever is
    // shown.
    const bool left = d->insurance_times() < d->lottery_num();
    if (Engine::Button* b = pray_.Get()) b->SetInteractable(left);
    if (Engine::Button* b = pray_free_.Get()) b->SetInteractable(left);
}

// The checks run in a fixed order and the first that fails ends the call: no record (silently),
// too few diamonds, no picked wish.
void TempleLaternPanel::OnprayClick() {
    const SprotoType::ActivityTempleData* d = proxy ? proxy->GetTempleData().get() : nullptr;
    if (!d) return;
    if (d->is_free_lottery() < 1) {
        PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        // A missing player proxy counts as too few diamonds. A balance equal to the price is
        // enough.
        if (!player || player->GetAccount(kDiamonds) < d->lottery_consume()) {
            MessageTips::Show(kTooFewDiamondsDoc);
            return;
        }
    }
    if (!selected) {
        MessageTips::Show(kNoWishDoc);
        return;
    }
    Engine::Ref<TempleLaternPanel> self(this);
    proxy->RequestActivityTempleLottery([self](const ActivityProxy::Items& items) {
        TempleLaternPanel* p = self.Get();
        if (!p) return;
        // The reply hands over only the items; the counters are read again from the proxy's
        // record.
        p->UpdateInfo();
        PanelParts::SetText(p->show_reward_tips_.Get(), p->selectedWord);
        // The "bless" animation waits for the reward box's callback. The panel may be gone by
        // then, so the Ref is checked a second time.
        MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items), [self](MsgBoxBtnType) {
            if (TempleLaternPanel* q = self.Get())
                if (Engine::Animator* a = q->animator.Get()) a->SetTrigger("bless");
        });
        // Reset ends the pick; the picked sentence has already been copied to the tips text above.
        if (TempleWishesView* w = p->wishes_.Get()) w->Reset();
    });
}

// The ids go to the display as the table lists them, duplicates included; leaving out those that
// cannot be shown is up to the display.
void TempleLaternPanel::Onshow_rewardClick() {
    auto data = std::make_shared<TempleLampRewardDisplayPanelData>();
    const ActivityTempleLotteryModel& prizes = ActivityTempleLotteryModel::Instance();
    data->cards = prizes.GetRewardsByType(ActivityTempleLottery::kCardPrize);
    data->items = prizes.GetRewardsByType(ActivityTempleLottery::kItemPrize);
    UIMgr::OpenPanel<TempleLampRewardDisplayPanel>(UILevel::Level2, data);
}

void TempleLaternPanel::OnhelpClick() { TempleHelpPanel::Open(TempleHelpPanel::kPrayerHelp); }

void TempleLaternPanel::OncoverClick() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("exit");
    // The delay gives the exit animation time to play, and the target lets OnClose cancel the
    // call.
    Engine::Delay(kCloseSeconds, [this] { CloseSelf(true); }, Engine::DelayOptions().Target(this));
}

void TempleLaternPanel::OnClose() {
    UIPanel::OnClose();
    TemplePanel::NotifySubPanelClosed();
    // A panel closed by another way within the 0.4 s would otherwise still have its delayed
    // CloseSelf pending.
    Engine::KillDelayedTarget(this);
    Engine::Tweens::KillTarget(gameObject());
}

// Each part or component fetched in InitUI is let go here, so a new Ref member needs its own
// Reset. The proxy is not a UI part and stays.
void TempleLaternPanel::ClearUIComponents() {
    animator.Reset();
    cover_.Reset();
    help_.Reset();
    show_reward_.Reset();
    pray_.Reset();
    pray_free_.Reset();
    reward_label_.Reset();
    reward_num_.Reset();
    pray_cost_.Reset();
    pray_count_.Reset();
    show_reward_tips_.Reset();
    reward_icon_.Reset();
    fg_.Reset();
    wishes_.Reset();
}

// The accessors hand out what the Refs hold at that moment, so they give null after
// ClearUIComponents.
TempleWishesView* TempleLaternPanel::wishes() const { return wishes_.Get(); }
Engine::Button* TempleLaternPanel::pray() const { return pray_.Get(); }
Engine::Button* TempleLaternPanel::pray_free() const { return pray_free_.Get(); }
Engine::Button* TempleLaternPanel::show_reward() const { return show_reward_.Get(); }
Engine::Button* TempleLaternPanel::cover() const { return cover_.Get(); }
Engine::Text* TempleLaternPanel::reward_label() const { return reward_label_.Get(); }
Engine::Text* TempleLaternPanel::reward_num() const { return reward_num_.Get(); }
Engine::Text* TempleLaternPanel::pray_cost() const { return pray_cost_.Get(); }
Engine::Text* TempleLaternPanel::pray_count() const { return pray_count_.Get(); }
Engine::Text* TempleLaternPanel::show_reward_tips() const { return show_reward_tips_.Get(); }

void TempleLaternPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", ClassName(), eventId);
}

}  // namespace Norvane
