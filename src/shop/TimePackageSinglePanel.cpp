/*
 * Shows the first pack of the current offer and sells it. InitUI finds the parts and calls Fill,
 * which goes from the offer to its pack, on to the recharge row and then to the rewards; if a link
 * is missing, the screen closes a frame later. Fill runs only at opening, so recharge_ stays the
 * product on screen and OnbuyClick buys that one. Later recharge events are used only to notice
 * that the offer has ended.
 */
#include "shop/TimePackageSinglePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/OnEvent.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/rewards/RewardItemView.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "protocol/SprotoType/TimeLimitPackDataDetail.h"
#include "shop/OpenEventHelp.h"
#include "shop/PanelSorting.h"
#include "shop/PurchaseProxy.h"
#include "shop/RechargeModel.h"
#include "shop/RechargeProxy.h"
#include "ui/widgets/GroupRows.h"
#include "shop/TimeLimitPackModel.h"
#include "shop/TimePackageView.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/CountDownView.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/RewardItem.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(TimePackageSinglePanel)

namespace {

// Gives null both without a proxy and without an offer; the callers treat the two alike.
std::shared_ptr<SprotoType::TimeLimitPackData> Offer() {
    const RechargeProxy* proxy = ProxyManager::GetProxy<RechargeProxy>();
    return proxy ? proxy->GetTimeLimitPackData() : nullptr;
}

}  // namespace

void TimePackageSinglePanel::InitUI(const UIDataPtr& uiData) {
    mData = UIData::As<TimePackageSinglePanelData>(uiData);
    if (!mData) mData = std::make_shared<TimePackageSinglePanelData>();
    Engine::GameObject* go = gameObject();
    cover_ = PanelParts::Get<Engine::Button>(go, "cover");
    help_ = PanelParts::Get<Engine::Button>(go, "root/help");
    label_ = PanelParts::Get<Engine::Text>(go, "root/label");
    item_temple = PanelParts::Get<RewardItemView>(go, "root/items/item_temple");
    left_time = PanelParts::Get<CountDownView>(go, "root/left_time");
    buy_ = PanelParts::Get<Engine::Button>(go, "root/buy");
    org_price = PanelParts::Get<Engine::Text>(go, "root/org_price");
    org_price_icon = PanelParts::Get<Engine::GameObject>(go, "root/org_price_icon", PanelParts::kHidden);
    price_ = PanelParts::Get<Engine::Text>(go, "root/price");
    // The template is the pattern for the reward cells and would otherwise show as an extra cell.
    if (item_temple) item_temple->gameObject()->SetActive(false);

    if (AudioManager* audio = AudioManager::Instance()) audio->Play(TimePackageView::kSound);
    UIBlur::GenerateBlurBackground(cover_.Get(), true);
    // The callback tests the Ref before use, so a back press after the panel has gone does
    // nothing.
    Engine::Ref<TimePackageSinglePanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                                    [self] {
                                                                        if (auto* panel = self.Get()) panel->CloseSelf(true);
                                                                    }),
                                                   transform());
    PanelSorting::AddPanelOrder(this, false);
    // Fill writes into the parts found above, so it has to come after the lookups. When it fails,
    // the early return also skips the opening animation.
    if (!Fill()) {
        StartCoroutine(DelayClose());
        return;
    }
    if (Engine::Animator* animator = go->GetComponent<Engine::Animator>()) animator->SetTrigger("play");
}

bool TimePackageSinglePanel::Fill() {
    info = Offer();
    data = TimePackageView::ValidOffer(info);
    if (!data) {
        ShowLog("no offer to show");
        return false;
    }
    // Only the first entry is used; further packs in the offer are ignored here. front() needs a
    // filled list, for which this relies on ValidOffer.
    const TimeLimitPack* package = TimeLimitPackModel::Instance().GetTimeLimitPackById(info->pack_data()->front()->id());
    recharge_ = package ? RechargeModel::Instance().GetRechargeById(package->rechargeId) : nullptr;
    // The order of the tests matters: recharge_ is dereferenced only after both null checks.
    // FillRewards also fills the cells, so this is a step of the work as well as a test. Pack 7999
    // stops at the missing package, while 7104 gets as far as FillRewards and fails there.
    if (!package || !recharge_ || !TimePackageView::FillRewards(item_temple.Get(), *recharge_, false)) {
        ShowLog("the offer's pack has no pack, product or reward row");
        // The product may have been found although its rewards were not. The panel lives until the
        // next frame, and clearing the pointer keeps a click in that time from buying.
        recharge_ = nullptr;
        return false;
    }
    // Text, countdown and prices are written only after every lookup has succeeded, so a failed
    // Fill leaves them untouched.
    PanelParts::SetText(label_.Get(), package->desc);
    if (CountDownView* countdown = left_time.Get()) countdown->Init(info->end_time(), TimePackageView::kCountDownPrefix);
    TimePackageView::ShowPrices(*package, org_price.Get(), org_price_icon.Get(), price_.Get());
    return true;
}

void TimePackageSinglePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(help_.Get(), this, [] { Ports::Call(OpenEventHelp{TimePackageView::kHelpDoc}); });
    UIInput::AddOnClickEvent(buy_.Get(), this, [this] { OnbuyClick(); });
    subscriptions_.Listen<&TimePackageSinglePanel::OnRechargeDataUpdate>(GameSystemEvents::OnRechargeDataUpdate, this);
}

void TimePackageSinglePanel::OnbuyClick() {
    // Null after a failed Fill, when the button can still be pressed until the delayed close.
    if (!recharge_) return;
    if (PurchaseProxy* purchase = ProxyManager::GetProxy<PurchaseProxy>()) purchase->Purchase(recharge_->id);
}

void TimePackageSinglePanel::OnRechargeDataUpdate(int, const EventArgs&) {
    // Only info is replaced. The label, prices and recharge_ stay as they were at opening, so the
    // pack shown and the pack bought remain the same even when the new offer starts with another
    // one.
    info = Offer();
    // Unlike Fill, this does not look for the offer's row, so a new offer id alone does not close
    // the screen. State -1 means that the offer has ended. The null tests come first because the
    // later ones read through those pointers.
    if (!info || info->state() == -1 || !info->pack_data() || info->pack_data()->empty()) CloseSelf();
}

// Waits for the next frame so that InitUI, which starts this, can finish before the panel closes.
// The update handler runs outside the opening and closes without this wait.
Engine::Routine TimePackageSinglePanel::DelayClose() {
    co_await Engine::NextFrame{};
    CloseSelf(true);
}

std::vector<RewardItemView*> TimePackageSinglePanel::Cells() const { return RowsBeside(item_temple.Get()); }

void TimePackageSinglePanel::OnBeforeDestroy() {
    // Ended before the base class teardown, so a late recharge event cannot call the handler on a
    // panel being destroyed.
    subscriptions_.End(GameSystemEvents::OnRechargeDataUpdate);
    UIPanel::OnBeforeDestroy();
}

// Drops the references to the screen's parts only; info, data and recharge_ are left as they are.
void TimePackageSinglePanel::ClearUIComponents() {
    commonInfo_.Reset();
    cover_.Reset();
    help_.Reset();
    label_.Reset();
    item_temple.Reset();
    left_time.Reset();
    buy_.Reset();
    org_price.Reset();
    org_price_icon.Reset();
    price_.Reset();
}

Engine::Text* TimePackageSinglePanel::label() const { return label_.Get(); }
Engine::Text* TimePackageSinglePanel::orgPrice() const { return org_price.Get(); }
Engine::GameObject* TimePackageSinglePanel::orgPriceIcon() const { return org_price_icon.Get(); }
Engine::Text* TimePackageSinglePanel::price() const { return price_.Get(); }
CountDownView* TimePackageSinglePanel::leftTime() const { return left_time.Get(); }
Engine::Button* TimePackageSinglePanel::buy() const { return buy_.Get(); }

}  // namespace Norvane
