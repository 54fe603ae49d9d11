/*
 * Connects the store to the rest of the program through Install, which registers the data service,
 * links the panels, registers the view types and hands out three answers under the key "shop".
 * Shelf and Prices adapt the store to interfaces that other folders call, so callers need not know
 * StoreProxy, StorePanel or GoodsModel. Neither adapter keeps state: each call looks up the
 * current service, panel or row.
 */
#include "shop/Store.h"

#include "cards/lottery/GoodsPrices.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "navigation/StoreGoods.h"
#include "ui/widgets/OpenStore.h"
#include "shop/GoodsModel.h"
#include "shop/PriceTagView.h"
#include "shop/StoreBannerControl.h"
#include "shop/StoreDetailPanel.h"
#include "shop/StoreFashionItemGroupView.h"
#include "shop/StoreGoodsView.h"
#include "shop/StorePanel.h"
#include "shop/StoreProxy.h"
#include "shop/StoreRefleshPanel.h"
#include "shop/StoreRoleTabView.h"
#include "shop/StoreTypeTabView.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

// The jump hub's goods section: the store's record and the open store screen.
class Shelf final : public StoreGoods {
public:
    // Null while no StoreProxy is running, so a caller must be ready for a missing record.
    std::shared_ptr<SprotoType::ShopData> ShopData() override {
        const StoreProxy* store = ProxyManager::GetProxy<StoreProxy>();
        return store ? store->GetShopData() : nullptr;
    }
    // Acts only on a StorePanel that UIMgr already has and does not open one; false tells the
    // caller that nothing was jumped to.
    bool JumpTo(int goodsId) override {
        auto* screen = UIMgr::GetPanel<StorePanel>();
        if (!screen) return false;
        screen->Jump(goodsId);
        return true;
    }
};

// The lottery's and the classic draw's purchase boxes price their goods from the store's rows.
class Prices final : public GoodsPrices {
public:
    int PriceNow(int goodsId) const override { return GoodsModel::Instance().GetGoodsPrice(goodsId); }
};

}  // namespace

void Store::Install() {
    ProxyManager::RegisterService<StoreProxy>(StoreProxy::NAME);
    NORVANE_LINK_PANEL(StorePanel);
    NORVANE_LINK_PANEL(StoreDetailPanel);
    NORVANE_LINK_PANEL(StoreRefleshPanel);
    Engine::ComponentTypes::AddIfMissing<PriceTagView>(PriceTagView::TypeName);
    Engine::ComponentTypes::AddIfMissing<StoreGoodsView>(StoreGoodsView::TypeName);
    Engine::ComponentTypes::AddIfMissing<StoreFashionItemGroupView>(StoreFashionItemGroupView::TypeName);
    Engine::ComponentTypes::AddIfMissing<StoreBannerControl>(StoreBannerControl::TypeName);
    Engine::ComponentTypes::AddIfMissing<StoreBannerPartView>(StoreBannerPartView::TypeName);
    Engine::ComponentTypes::AddIfMissing<StoreBannerDotView>(StoreBannerDotView::TypeName);
    Engine::ComponentTypes::AddIfMissing<StoreRoleTabView>(StoreRoleTabView::TypeName);
    Engine::ComponentTypes::AddIfMissing<StoreTypeTabView>(StoreTypeTabView::TypeName);

    // Both adapters are stateless, so providing fresh instances on a repeated call loses nothing.
    Ports::Provide<StoreGoods>("shop", std::make_shared<Shelf>());
    Ports::ProvideEntry<OpenStore>("shop", [](const OpenStore& a) { StorePanel::OpenAt(a.goodsId, a.page, a.fade); });
    Ports::Provide<GoodsPrices>("shop", std::make_shared<Prices>());
}

}  // namespace Norvane
