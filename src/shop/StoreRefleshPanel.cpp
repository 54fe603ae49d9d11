/*
 * Shows what the next refresh costs and carries the player's answer to the service and to the open
 * store screen. InitUI sets the parts from the data it is given, and OK holds the screen's
 * rebuilds, sends the request and closes the pop-up, in that order. The reply is then handled
 * without the pop-up, by looking the store screen up again.
 */
#include "shop/StoreRefleshPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "protocol/SprotoType/PRefreshShop.h"
#include "shop/PriceTagView.h"
#include "shop/StorePanel.h"
#include "shop/StoreProxy.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

// Looked up at each use, as the screen may have closed since the last one. A panel of another type
// gives null as well, so callers must check.
StorePanel* OpenStore() { return dynamic_cast<StorePanel*>(UIMgr::GetPanel(StorePanel::NAME)); }

}  // namespace

NORVANE_REGISTER_PANEL(StoreRefleshPanel)

void StoreRefleshPanel::ProcessMsg(int eventId, QMsg*) { ShowLog(fmt::format("ProcessMsg {0} is not taken", eventId)); }

void StoreRefleshPanel::InitUI(const UIDataPtr& uiData) {
    mData = UIData::As<StoreRefleshPanelData>(uiData);
    // Data that is missing or of another type is replaced by a default row, so mData can be read
    // below without a check.
    if (!mData) mData = std::make_shared<StoreRefleshPanelData>();
    cover = PanelParts::Get<Engine::Button>(this, "cover");
    payment = PanelParts::Get<Engine::GameObject>(this, "payment");
    price_mark = PanelParts::Get<Engine::GameObject>(this, "payment/price_mark");
    free = PanelParts::Get<Engine::GameObject>(this, "free");
    cancel = PanelParts::Get<Engine::Button>(this, "cancel");
    oK = PanelParts::Get<Engine::Button>(this, "oK");
    refleshPrice = PriceTagView::Create(price_mark->transform());
    // With a price of 0 the note is shown; from 1 on, the price tag.
    if (mData->shopRefresh.refPrice < 1) {
        PanelParts::SetShown(payment, false);
        PanelParts::SetShown(free, true);
    } else {
        PanelParts::SetShown(payment, true);
        PanelParts::SetShown(free, false);
        if (refleshPrice) refleshPrice->Init(1, -1, mData->shopRefresh.refPrice, PriceTagView::kDark);
    }
    // The blurred picture hides the box's parts until the end of the frame and then brings back
    // what it found: they are set for this refresh first, so the free note or the price stays.
    UIBlur::GenerateBlurBackground(cover, true);
}

void StoreRefleshPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cancel, this, [this] { OnCancelClick(); });
    UIInput::AddOnClickEvent(oK, this, [this] { OnOKClick(); });
}

void StoreRefleshPanel::ClearUIComponents() {
    cover = cancel = oK = nullptr;
    payment = price_mark = free = nullptr;
    refleshPrice = nullptr;
}

void StoreRefleshPanel::OnCancelClick() { CloseSelf(true); }

void StoreRefleshPanel::OnOKClick() {
    // The hold must stand before the request leaves, so that nothing arriving with the reply can
    // rebuild the page ahead of the animation.
    if (StorePanel* store = OpenStore()) store->SetRefleshAnimationDelay();
    if (StoreProxy* service = ProxyManager::GetProxy<StoreProxy>()) service->RequestRefreshShop(&OnReceiveRefreshShop);
    CloseSelf(true);
}

void StoreRefleshPanel::OnReceiveRefreshShop(const RecordPtr& reply) {
    StorePanel* store = OpenStore();
    // With the screen gone there is neither an animation to start nor a hold to end.
    if (!store) return;
    auto rsp = std::dynamic_pointer_cast<SprotoType::PRefreshShop::response>(reply);
    // A reply of another type counts as a refusal and also ends the hold.
    if (rsp && rsp->result() == 0) {
        store->ShowRefleshAnimation();
        return;
    }
    // A refused refresh must not leave the screen's rebuilds held back.
    store->ClearRefleshAnimationDelay();
}

}  // namespace Norvane
