/*
 * Sends the purchase for the goods and count shown and leaves everything visible to the reply's
 * callback, so a purchase without a successful reply shows no reward and leaves the detail open.
 */
#include "festivals/temple/TempleShopDetailPanel.h"

#include "core/services/ProxyManager.h"
#include "events/ActivityProxy.h"
#include "festivals/temple/TempleShopPanel.h"
#include "items/rewards/RewardExtension.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(TempleShopDetailPanel)

void TempleShopDetailPanel::OnBuyClick() {
    ActivityShopDetailPanel::OnBuyClick();
    ActivityProxy* proxy = ProxyManager::GetProxy<ActivityProxy>();
    if (!proxy || !info) return;
    // The reply can come after this panel has gone, so the callback holds a Ref and tests it
    // before closing. The reward box and the shop redraw do not need the detail.
    Engine::Ref<TempleShopDetailPanel> self(this);
    proxy->RequestBuyActivityTempleGoods(static_cast<int>(info->goods_id()), number, [self](const ActivityProxy::Items& items) {
        MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items));
        if (TempleShopPanel* shop = UIMgr::GetPanel<TempleShopPanel>(); shop && !shop->IsDestroyed()) shop->UpdateInfo();
        if (TempleShopDetailPanel* p = self.Get()) p->CloseSelf(true);
    });
}

}  // namespace Norvane
