/*
 * Sends the spring purchase for the goods and count held by the common detail, then shows the
 * items received and closes the detail when the answer comes.
 */
#include "festivals/spring/SpringShopDetailPanel.h"

#include "core/services/ProxyManager.h"
#include "events/ActivityProxy.h"
#include "items/rewards/RewardExtension.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(SpringShopDetailPanel)

void SpringShopDetailPanel::OnBuyClick() {
    ActivityShopDetailPanel::OnBuyClick();
    ActivityProxy* proxy = ProxyManager::GetProxy<ActivityProxy>();
    if (!proxy || !info) return;
    // The panel may be gone when the answer arrives; the reference then gives null, so the box
    // still shows and only the closing is skipped.
    Engine::Ref<SpringShopDetailPanel> self(this);
    proxy->RequestSpringBuyGoods(static_cast<int>(info->goods_id()), number, [self](const ActivityProxy::Items& items) {
        MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items));
        if (SpringShopDetailPanel* p = self.Get()) p->CloseSelf(true);
    });
}

}  // namespace Norvane
