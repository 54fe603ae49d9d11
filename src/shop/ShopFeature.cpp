#include "shop/ShopFeature.h"

#include "core/boot/ManagerRegistry.h"
#include "core/platform/BridgeHooks.h"
#include "core/services/ProxyManager.h"
#include "shop/IAPManager.h"
#include "shop/PayLoadingPanel.h"
#include "shop/PurchaseProxy.h"
#include "shop/RechargeProxy.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {
namespace {

PurchaseProxy* Pipeline() { return ProxyManager::GetProxy<PurchaseProxy>(); }

}  // namespace

void ShopFeature::Install() {
    ProxyManager::RegisterService<RechargeProxy>(RechargeProxy::NAME);
    ProxyManager::RegisterService<PurchaseProxy>(PurchaseProxy::NAME);
    NORVANE_LINK_PANEL(PayLoadingPanel);

    // The store's manager survives restarts, so it has no teardown.
    ManagerRegistry::Register(ManagerId::IAPManager, [] {
        if (IAPManager* store = IAPManager::Instance()) store->InitializePurchasing();
    });

    auto& bridge = BridgeHooks::Instance();
    bridge.purchaseSuccess = [](const std::string& text) {
        if (PurchaseProxy* p = Pipeline()) p->PurchaseSuccess(text);
    };
    bridge.purchaseFailure = [](const std::string& text) {
        if (PurchaseProxy* p = Pipeline()) p->PurchaseFailure(text);
    };
    bridge.purchaseClose = [] {
        if (PurchaseProxy* p = Pipeline()) p->PurchaseClose();
    };
}

}  // namespace Norvane
