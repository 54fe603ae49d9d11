/*
 * Shows the packs of the current offer as rows made from a hidden template and keeps them in step
 * with the recharge data. InitUI finds the parts and calls UpdateInfo; each recharge event calls
 * it again, so opening and updating share one rebuild. UpdateInfo either fills the rows, the label
 * and the countdown, or starts a single delayed close. A row's buy button sends its own product to
 * PurchaseProxy.
 */
#include "shop/TimePackageMultiplePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/OnEvent.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "protocol/SprotoType/TimeLimitPackDataDetail.h"
#include "shop/OpenEventHelp.h"
#include "shop/PanelSorting.h"
#include "shop/PurchaseProxy.h"
#include "shop/RechargeModel.h"
#include "shop/RechargeProxy.h"
#include "shop/TimeLimitPackModel.h"
#include "shop/TimePackageView.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/CountDownView.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/widgets/GroupRows.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(TimePackageMultiplePanel)

void TimePackageMultiplePanel::InitUI(const UIDataPtr& uiData) {
    mData = UIData::As<TimePackageMultiplePanelData>(uiData);
    if (!mData) mData = std::make_shared<TimePackageMultiplePanelData>();
    Engine::GameObject* go = gameObject();
    cover_ = PanelParts::Get<Engine::Button>(go, "cover");
    help_ = PanelParts::Get<Engine::Button>(go, "root/help");
    label_ = PanelParts::Get<Engine::Text>(go, "root/label");
    left_time = PanelParts::Get<CountDownView>(go, "root/left_time");
    reward_package_temple = PanelParts::Get<TimePackageView>(go, "root/packs/reward_package_temple");
    // The template serves only as the pattern for the rows; left active it would appear as one
    // pack too many.
    if (reward_package_temple) reward_package_temple->gameObject()->SetActive(false);

    if (AudioManager* audio = AudioManager::Instance()) audio->Play(TimePackageView::kSound);
    UIBlur::GenerateBlurBackground(cover_.Get(), true);
    // The callback goes through a Ref and tests it, so a back press does nothing once the panel
    // can no longer be reached.
    Engine::Ref<TimePackageMultiplePanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                                    [self] {
                                                                        if (auto* panel = self.Get()) panel->CloseSelf(true);
                                                                    }),
                                                   transform());
    PanelSorting::AddPanelOrder(this, false);
    UpdateInfo();
    // This runs even when UpdateInfo has just scheduled the close, since UpdateInfo reports no
    // result.
    if (Engine::Animator* animator = go->GetComponent<Engine::Animator>()) animator->SetTrigger("play");
}

void TimePackageMultiplePanel::UpdateInfo() {
    const RechargeProxy* proxy = ProxyManager::GetProxy<RechargeProxy>();
    info = proxy ? proxy->GetTimeLimitPackData() : nullptr;
    data = TimePackageView::ValidOffer(info);
    if (!data) {
        // More recharge events can arrive before the delayed close runs. Without the flag each of
        // them would log again and start another DelayClose.
        if (!closing_) {
            closing_ = true;
            ShowLog("no offer to show");
            StartCoroutine(DelayClose());
        }
        return;
    }
    // From here on the code relies on ValidOffer having accepted info; neither info nor its pack
    // list is tested again.
    const auto entries = info->pack_data();
    // The group view removes the rows it shows; the hidden ones (packs without a row) go here.
    for (TimePackageView* old : Views())
        if (!old->gameObject()->activeSelf()) Engine::Destroy(old->gameObject());
    // The cleanup loop has to run before this call. The callback below hides rows of its own, and
    // a later cleanup would destroy those new rows, which Views still has to report.
    UIRows::FillGroupView<TimePackageView>(
        reward_package_temple.Get(), static_cast<int>(entries->size()), [&](int i, TimePackageView* view) {
            const auto& entry = (*entries)[i];
            const TimeLimitPack* package = entry ? TimeLimitPackModel::Instance().GetTimeLimitPackById(entry->id()) : nullptr;
            // A null entry or an id without a pack row keeps its place as a hidden view, so view i
            // still belongs to entry i. With packs 7101, 7102 and 7999, where 7999 has no row,
            // three views exist and the third is inactive.
            if (!package) {
                view->gameObject()->SetActive(false);
                return;
            }
            view->Init(*package, *entry);
            Engine::Ref<TimePackageView> packView(view);
            UIInput::AddOnClickEvent(view->buy, view, [packView] {
                // The product is read from the view at the moment of the click, so the handler
                // follows what the view holds then and buys nothing when it has no product.
                const TimePackageView* v = packView.Get();
                if (!v || !v->recharge) return;
                if (PurchaseProxy* purchase = ProxyManager::GetProxy<PurchaseProxy>()) purchase->Purchase(v->recharge->id);
            });
            // All entries write to the same label, so the last one with a pack row wins: for 7101,
            // 7102, 7999 the text of 7102 remains.
            PanelParts::SetText(label_.Get(), package->desc);
        });
    // Set again on each rebuild, so an update that moves the end time also moves the countdown.
    if (CountDownView* countdown = left_time.Get()) countdown->Init(info->end_time(), TimePackageView::kCountDownPrefix);
}

void TimePackageMultiplePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(help_.Get(), this, [] { Ports::Call(OpenEventHelp{TimePackageView::kHelpDoc}); });
    subscriptions_.Listen<&TimePackageMultiplePanel::OnRechargeDataUpdate>(GameSystemEvents::OnRechargeDataUpdate, this);
}

void TimePackageMultiplePanel::OnRechargeDataUpdate(int, const EventArgs&) { UpdateInfo(); }

// Lets the caller return before the panel closes. The first UpdateInfo runs inside InitUI, and
// closing there would end the panel in the middle of its own opening.
Engine::Routine TimePackageMultiplePanel::DelayClose() {
    co_await Engine::NextFrame{};
    CloseSelf(true);
}

std::vector<TimePackageView*> TimePackageMultiplePanel::Views() const {
    // The true argument keeps hidden rows in the result; the cleanup in UpdateInfo finds them only
    // this way.
    return RowsBeside(reward_package_temple.Get(), true);
}

void TimePackageMultiplePanel::OnBeforeDestroy() {
    // Ended before the base class teardown, so no recharge event calls UpdateInfo on a panel that
    // is being destroyed.
    subscriptions_.End(GameSystemEvents::OnRechargeDataUpdate);
    UIPanel::OnBeforeDestroy();
}

void TimePackageMultiplePanel::ClearUIComponents() {
    commonInfo_.Reset();
    cover_.Reset();
    help_.Reset();
    label_.Reset();
    left_time.Reset();
    reward_package_temple.Reset();
}

Engine::Text* TimePackageMultiplePanel::label() const { return label_.Get(); }
CountDownView* TimePackageMultiplePanel::leftTime() const { return left_time.Get(); }

}  // namespace Norvane
