/*
 * Runs the recharge screen. InitUI binds the parts, builds the tabs and picks the opening one;
 * after that a tab choice and a recharge data update both go through OnTabsChange, which redraws
 * the banner and the chosen view from the table and RechargeProxy. Three tabs share SwitchToRows,
 * while the monthly card has SwitchToVip. The card's last drawn state is kept in is_card_active,
 * and SwitchToVip compares it with the proxy to notice a new activation, which a routine then
 * plays after the reward box has closed.
 */
#include "shop/RechargePanel.h"

#include "ui/panels/PanelParts.h"
#include "cards/collection/CardTabs.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/OnEvent.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/rewards/RewardPanel.h"
#include "shop/CardDescModel.h"
#include "shop/PanelSorting.h"
#include "shop/PurchaseProxy.h"
#include "shop/RechargeDetailPanel.h"
#include "shop/RechargeItemView.h"
#include "shop/RechargeModel.h"
#include "shop/RechargePrivilegeView.h"
#include "shop/RechargeProxy.h"
#include "shop/RechargeRewards.h"
#include "ui/widgets/GroupRows.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

#include <algorithm>

namespace Norvane {

NORVANE_REGISTER_PANEL(RechargePanel)

namespace {

// Indexed like the Tab enum, and entry by entry with kViews: index 1 is "tab1", "views/vip" and
// VipTab. A change of order has to be made in all of them, and in kBanners.
constexpr const char* kTabNames[] = {"tab0", "tab1", "tab2", "tab3"};
constexpr const char* kViews[] = {"views/activity", "views/vip", "views/package", "views/diamond"};
// One entry shorter than the tabs: entry i belongs to tab i + 1, and tab 0 has none.
constexpr const char* kBannerEffects[] = {"Effect_Recharge_Banner1", "Effect_Recharge_Banner2", "Effect_Recharge_Banner3"};
constexpr int kCardDays = 30;
// Seconds between two looks at the reward box.
constexpr double kPoll = 0.1;
constexpr int kActivationFrames = 10;

// A box that does not exist and one that is hidden, by itself or through a parent, both count as
// not shown.
bool RewardBoxShown() {
    UIPanel* box = UIMgr::GetPanel<RewardPanel>();
    return box && box->gameObject()->activeInHierarchy();
}

}  // namespace

// Priority decides first and the id breaks ties, both descending: rows (priority 5, id 10), (5,
// 12) and (9, 3) come out as ids 3, 12, 10.
std::vector<const Recharge*> RechargePanel::SortedRows(int type) {
    std::vector<const Recharge*> rows = RechargeModel::Instance().GetRechargeByType(type);
    std::stable_sort(rows.begin(), rows.end(), [](const Recharge* a, const Recharge* b) {
        if (a->priority != b->priority) return a->priority > b->priority;
        return a->id > b->id;
    });
    return rows;
}

std::vector<RechargeItemView*> RechargePanel::RowsOf(RechargeItemView* templ) { return RowsBeside(templ); }

std::vector<RechargePrivilegeView*> RechargePanel::Privileges() const { return RowsBeside(privilege_temple.Get()); }

// tab0 and tab2 are bound on their own, besides the group that holds them, because InitUI may hide
// these two.
void RechargePanel::BindParts() {
    Engine::GameObject* go = gameObject();
    banner_ = PanelParts::Get<Engine::Image>(go, "banner");
    tabs_ = PanelParts::Get<TableGroup>(go, "tabs");
    activity_ = PanelParts::Get<Engine::GameObject>(go, "tabs/tab0");
    package_ = PanelParts::Get<Engine::GameObject>(go, "tabs/tab2");
    activity_temple = PanelParts::Get<RechargeItemView>(go, "views/activity/list/activity_temple");
    package_temple = PanelParts::Get<RechargeItemView>(go, "views/package/list/package_temple");
    diamond_temple = PanelParts::Get<RechargeItemView>(go, "views/diamond/list/diamond_temple");
    reward_immediately = PanelParts::Get<Engine::Text>(go, "views/vip/reward_immediately");
    reward_everyday = PanelParts::Get<Engine::Text>(go, "views/vip/reward_everyday");
    reward_total = PanelParts::Get<Engine::Text>(go, "views/vip/reward_total");
    privilege_temple = PanelParts::Get<RechargePrivilegeView>(go, "views/vip/privileges/privilege_temple");
    card_active = PanelParts::Get<Engine::GameObject>(go, "views/vip/card/card_active", PanelParts::kHidden);
    card_deactive = PanelParts::Get<Engine::GameObject>(go, "views/vip/card/card_deactive");
    btn_vip_bug = PanelParts::Get<Engine::Button>(go, "views/vip/btn_vip_bug");
    btn_vip_bug_prefix = PanelParts::Get<Engine::Image>(go, "views/vip/btn_vip_bug/btn_vip_bug_prefix");
    btn_vip_bug_text = PanelParts::Get<Engine::Text>(go, "views/vip/btn_vip_bug/btn_vip_bug_text");
    vip_last = PanelParts::Get<Engine::Text>(go, "views/vip/vip_last", PanelParts::kHidden);
    // The row templates are not rows themselves.
    for (RechargeItemView* templ : {activity_temple.Get(), package_temple.Get(), diamond_temple.Get()})
        if (templ) templ->gameObject()->SetActive(false);
    if (privilege_temple) privilege_temple->gameObject()->SetActive(false);
}

void RechargePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<RechargePanelData>(data);
    // Missing data, or data of another type, is replaced by the default with jumpId -1, so the
    // code below can read mData without a test.
    if (!mData) mData = std::make_shared<RechargePanelData>();
    proxy = ProxyManager::GetProxy<RechargeProxy>();
    BindParts();
    PanelSorting::AddPanelOrder(this, true);
    // Has to be set before a tab is drawn. SwitchToVip compares against it, and a value still
    // false while a card is running would be taken for a fresh activation and start the animation.
    is_card_active = proxy && proxy->GetVipLeftTime() > 0;

    // Effects: the three banner ones, the card's activation and its lasting glow.
    for (int i = 0; i < 3; ++i)
        if (banner_) bannerEffects_[i] = UIEffects::AddEffect(kBannerEffects[i], banner_->gameObject()->transform(), this);
    if (card_active) {
        // The entry effect hangs on the parent, not on card_active, so it can play while
        // card_active is still hidden; the glow sits on card_active and shows and hides with it.
        if (Engine::GameObject* holder = card_active->parent())
            if (Engine::GameObject* enter = UIEffects::AddEffect("Effect_Recharge_MCEnter", holder->transform(), this))
                mcEnter_ = enter->GetComponentInChildren<Engine::Animator>(true);
        UIEffects::AddEffect("Effect_Recharge_MCStay", card_active->transform(), this);
    }

    // The callbacks below hold this reference instead of a bare pointer and test it when they run,
    // since they may be called once the panel is gone.
    Engine::Ref<RechargePanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::ResBack,
                                                                    [self] {
                                                                        if (RechargePanel* panel = self.Get()) panel->OnbackClick();
                                                                    }),
                                                   transform());

    PanelParts::SetShown(activity_.Get(), proxy && proxy->IsActivityTabAvailable());
    // Tested with the player's level applied, so the tab is also hidden when gift packs exist but
    // none is offered at this level yet.
    PanelParts::SetShown(package_.Get(), !RechargeModel::Instance().GetRechargeByType(2).empty());

    if (TableGroup* group = tabs_.Get()) {
        CardTabs::Build(group, gameObject(), {std::begin(kTabNames), std::end(kTabNames)},
                        {std::begin(kViews), std::end(kViews)});
        // The callback is handed over before the opening tab is chosen, so that this first choice
        // can already draw its view. With 0 days left the screen opens on the card, with 1 or more
        // on the diamonds.
        group->InitChild(VipTab, [self](int index) {
            if (RechargePanel* panel = self.Get()) panel->OnTabsChange(index);
        });
        group->OnTableClick(proxy && proxy->GetVipLeftTime() >= 1 ? DiamondTab : VipTab);
    }

    // Comes after the default choice, so the product's tab replaces it. An id that is not in the
    // table changes nothing, and a row of a group not listed here, such as an event bag, leaves
    // the opening tab in place.
    if (mData->jumpId >= 1) {
        if (const Recharge* row = RechargeModel::Instance().GetRechargeById(mData->jumpId)) {
            TableGroup* group = tabs_.Get();
            switch (row->type) {
                case 1:
                    if (group) group->OnTableClick(VipTab);
                    break;
                case 2:
                    if (group) group->OnTableClick(PackageTab);
                    RechargeDetailPanel::Open(*row);
                    break;
                case 3:
                    if (group) group->OnTableClick(DiamondTab);
                    break;
                default: break;
            }
        }
    }
}

void RechargePanel::RegisterUIEvent() {
    // Paired with the End call in OnBeforeDestroy, which stops updates from reaching a panel that
    // is being destroyed.
    subscriptions_.Listen<&RechargePanel::OnRechargeDataUpdate>(GameSystemEvents::OnRechargeDataUpdate, this);
    UIInput::AddOnClickEvent(btn_vip_bug.Get(), this, [this] { Onbtn_vip_bug_textClick(); });
}

void RechargePanel::OnBeforeDestroy() {
    subscriptions_.End(GameSystemEvents::OnRechargeDataUpdate);
    UIPanel::OnBeforeDestroy();
}

// Drops the references to the parts; the null tests in the handlers cover a call that arrives
// afterwards.
void RechargePanel::ClearUIComponents() {
    commonInfo_.Reset();
    banner_.Reset();
    tabs_.Reset();
    activity_.Reset();
    package_.Reset();
    activity_temple.Reset();
    package_temple.Reset();
    diamond_temple.Reset();
    reward_immediately.Reset();
    reward_everyday.Reset();
    reward_total.Reset();
    privilege_temple.Reset();
    card_active.Reset();
    card_deactive.Reset();
    btn_vip_bug.Reset();
    btn_vip_bug_prefix.Reset();
    btn_vip_bug_text.Reset();
    vip_last.Reset();
    mcEnter_.Reset();
    for (auto& effect : bannerEffects_) effect.Reset();
}

void RechargePanel::OnRechargeDataUpdate(int, const EventArgs&) {
    // Takes the same path as a tab choice, so the tab sound plays too. A change of the card's
    // state is noticed only when the card tab is the one being redrawn.
    if (TableGroup* group = tabs_.Get()) OnTabsChange(group->GetActiveTable());
}

void RechargePanel::OnbackClick() { CloseSelf(); }

void RechargePanel::OnReceivedRecharge(const std::shared_ptr<sproto::Record>& reply) { RechargeRewards::ShowRechargeReply(reply); }

void RechargePanel::Onbtn_vip_bug_textClick() {
    // The product is fixed by kMonthlyCard, while SwitchToVip takes the price and amounts from the
    // first type 1 row. Both have to mean the same row for the price on the button to be that of
    // the product bought.
    if (PurchaseProxy* purchase = ProxyManager::GetProxy<PurchaseProxy>()) purchase->Purchase(kMonthlyCard);
}

// Tab numbers are not sale groups: tab 0 shows group 6, while tabs 1 to 3 happen to match groups 1
// to 3. The values passed to SwitchToRows are groups.
void RechargePanel::OnTabsChange(int index) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kTabSound);
    switch (index) {
        case ActivityTab:
            ShowBanner(ActivityTab);
            SwitchToRows(6, activity_temple.Get());
            break;
        case VipTab:
            ShowBanner(VipTab);
            SwitchToVip();
            break;
        case PackageTab:
            ShowBanner(PackageTab);
            SwitchToRows(2, package_temple.Get());
            break;
        case DiamondTab:
            ShowBanner(DiamondTab);
            SwitchToRows(3, diamond_temple.Get());
            break;
        default: break;
    }
}

// The tab indexes kBanners directly, so it must be 0 to 3. Tab 2 shows effect 1 and hides the
// others; tab 0 matches no effect and hides all three.
void RechargePanel::ShowBanner(int tab) {
    if (banner_) banner_->SetSprite(kBanners[tab]);
    for (int i = 0; i < 3; ++i) PanelParts::SetShown(bannerEffects_[i].Get(), tab == i + 1);
}

void RechargePanel::SwitchToRows(int type, RechargeItemView* templ) {
    const std::vector<const Recharge*> rows = SortedRows(type);
    Engine::Ref<RechargePanel> self(this);
    UIRows::FillGroupView<RechargeItemView>(templ, static_cast<int>(rows.size()), [&](int i, RechargeItemView* view) {
        const Recharge* row = rows[i];
        view->Init(*row, this);
        // The click handler outlives this call, so it copies the panel reference and the row
        // pointer. Capturing the local list or the index by reference would leave it dangling; the
        // table row itself stays valid.
        UIInput::AddOnClickEvent(view->button, view, [self, row] {
            if (RechargePanel* panel = self.Get()) panel->OnRowClick(*row);
        });
    });
}

void RechargePanel::OnRowClick(const Recharge& row) {
    // A diamond pack has no pop-up to confirm in: the tap goes straight to the purchase.
    if (row.type == 3) {
        if (PurchaseProxy* purchase = ProxyManager::GetProxy<PurchaseProxy>()) purchase->Purchase(row.id);
        return;
    }
    RechargeDetailPanel::Open(row);
}

void RechargePanel::SwitchToVip() {
    const std::vector<const Recharge*> cards = RechargeModel::Instance().GetRechargeByType(1);
    // The list is in table order, so the first card row offered at this level supplies all the
    // figures. With no such row the amounts are 0 and the price text is empty.
    const Recharge* card = cards.empty() ? nullptr : cards.front();
    const int immediately = card ? RechargeRewards::DiamondsOf(card->showReward) : 0;
    // For a card, extraData names a reward row whose diamonds are paid daily; it is not a count as
    // it is for event bags.
    const int everyday = card ? RechargeRewards::DiamondsOf(card->extraData) : 0;
    PanelParts::SetText(reward_immediately.Get(), std::to_string(immediately));
    PanelParts::SetText(reward_everyday.Get(), std::to_string(everyday));
    // With 300 at once and 100 a day the total reads 300 + 100 * 30 = 3300.
    PanelParts::SetText(reward_total.Get(), std::to_string(immediately + everyday * kCardDays));

    const std::vector<CardDesc>& lines = CardDescModel::Instance().GetCardDescs();
    UIRows::FillGroupView<RechargePrivilegeView>(privilege_temple.Get(), static_cast<int>(lines.size()),
                                                     [&](int i, RechargePrivilegeView* view) {
                                                         const CardDesc& line = lines[i];
                                                         std::string text = line.desc;
                                                         // Only these two lines have an amount filled in; the
                                                         // others are shown as written in the table.
                                                         if (line.id == CardDescModel::kImmediateLine)
                                                             text = StringHelper::Fmt(line.desc, {immediately});
                                                         else if (line.id == CardDescModel::kDailyLine)
                                                             text = StringHelper::Fmt(line.desc, {everyday});
                                                         view->Init(text, line.type);
                                                     });
    PanelParts::SetText(btn_vip_bug_text.Get(), card ? std::to_string(card->price) : std::string());

    // A missing proxy gives -1, which is handled like an expired card: the activation caption, and
    // no remaining time.
    const int days = proxy ? proxy->GetVipLeftTime() : -1;
    if (days < 1) {
        PanelParts::SetAtlasSprite(btn_vip_bug_prefix.Get(), kActivation);
        PanelParts::SetShown(vip_last.Get(), false);
    } else {
        PanelParts::SetAtlasSprite(btn_vip_bug_prefix.Get(), kRenew);
        PanelParts::SetShown(vip_last.Get(), true);
        PanelParts::SetText(vip_last.Get(), StringHelper::Fmt("月卡剩余时间：{0}天", {days}));
    }

    const bool active = days > 0;
    // No change since the last draw, so the card is simply put in its state without animation.
    // This is also the usual case on the first draw, as InitUI has already read the state.
    if (active == is_card_active) {
        PanelParts::SetShown(card_active.Get(), active);
        PanelParts::SetShown(card_deactive.Get(), !active);
    } else if (active) {
        // Ends a routine still waiting from an earlier activation, so that no more than one runs.
        // The card keeps its inactive look until the new routine swaps it.
        StopCoroutine(activation_);
        activation_ = StartCoroutine(PlayActivation());
    } else {
        // Without this a waiting activation could still turn the card on after it has run out.
        StopCoroutine(activation_);
        PanelParts::SetShown(card_deactive.Get(), true);
        PanelParts::SetShown(card_active.Get(), false);
    }
    // Updated as soon as the routine starts, not when it ends, so a redraw in the meantime does
    // not start it again.
    is_card_active = active;
}

// The card's activation plays once the player has dismissed the reward box of its purchase.
Engine::Routine RechargePanel::PlayActivation() {
    while (!RewardBoxShown()) co_await Engine::WaitSeconds(kPoll);
    while (RewardBoxShown()) co_await Engine::WaitSeconds(kPoll);
    // The two waits above first let the box appear and then let it close; testing only for a
    // closed box would pass at once, before the reward arrived. Without an animator the card is
    // still swapped below.
    if (Engine::Animator* animator = mcEnter_.Get()) animator->SetTrigger("play");
    // Gives the entry effect a few frames on screen before the active card replaces the inactive
    // one.
    for (int i = 0; i < kActivationFrames; ++i) co_await Engine::NextFrame{};
    PanelParts::SetShown(card_active.Get(), true);
    PanelParts::SetShown(card_deactive.Get(), false);
}

// These accessors return null before BindParts has run, after ClearUIComponents, or when the part
// was not found, so callers have to test the result.
TableGroup* RechargePanel::tabs() const { return tabs_.Get(); }
Engine::Image* RechargePanel::banner() const { return banner_.Get(); }
Engine::GameObject* RechargePanel::activityTab() const { return activity_.Get(); }
Engine::GameObject* RechargePanel::packageTab() const { return package_.Get(); }
RechargeItemView* RechargePanel::activityTemple() const { return activity_temple.Get(); }
RechargeItemView* RechargePanel::packageTemple() const { return package_temple.Get(); }
RechargeItemView* RechargePanel::diamondTemple() const { return diamond_temple.Get(); }
Engine::Text* RechargePanel::rewardImmediately() const { return reward_immediately.Get(); }
Engine::Text* RechargePanel::rewardEveryday() const { return reward_everyday.Get(); }
Engine::Text* RechargePanel::rewardTotal() const { return reward_total.Get(); }
Engine::GameObject* RechargePanel::cardActive() const { return card_active.Get(); }
Engine::GameObject* RechargePanel::cardDeactive() const { return card_deactive.Get(); }
Engine::Image* RechargePanel::vipBuyPrefix() const { return btn_vip_bug_prefix.Get(); }
Engine::Text* RechargePanel::vipBuyText() const { return btn_vip_bug_text.Get(); }
Engine::Text* RechargePanel::vipLast() const { return vip_last.Get(); }

}  // namespace Norvane
