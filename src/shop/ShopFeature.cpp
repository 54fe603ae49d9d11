#include "shop/ShopFeature.h"

#include "mainscreen/MainScreenEntries.h"
#include "shop/OpenEventHelp.h"

#include "rooms/RoomPurchases.h"
#include "shop/EventCurrencies.h"

#include "core/boot/ManagerRegistry.h"
#include "core/platform/HostReceivers.h"
#include "core/services/ProxyManager.h"
#include "mainscreen/EventRecords.h"
#include "mainscreen/RechargeOffers.h"
#include "navigation/EventRows.h"
#include "navigation/OpenFund.h"
#include "navigation/OpenRecharge.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "shop/CharacterFunds.h"
#include "shop/FundBannerPanel.h"
#include "shop/FundDetailPanel.h"
#include "shop/FundInfoPanel.h"
#include "shop/GetFundVIPPanel.h"
#include "shop/FirstRechargePanel.h"
#include "shop/IAPManager.h"
#include "shop/PayLoadingPanel.h"
#include "shop/PurchaseProxy.h"
#include "shop/RechargeDetailItemView.h"
#include "shop/RechargeDetailPanel.h"
#include "shop/RechargeItemView.h"
#include "shop/RechargePanel.h"
#include "shop/RechargePrivilegeView.h"
#include "shop/RechargeProxy.h"
#include "shop/Store.h"
#include "shop/StorePanel.h"
#include "shop/TimePackageMultiplePanel.h"
#include "shop/TimePackageSinglePanel.h"
#include "shop/TimePackageView.h"
#include "engine/ComponentTypes.h"
#include "mainscreen/MainScreenPorts.h"
#include "mainscreen/OpenFirstTopUp.h"
#include "navigation/StoreShown.h"
#include "ui/widgets/TopUpScreen.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

PurchaseProxy* Pipeline() { return ProxyManager::GetProxy<PurchaseProxy>(); }

// The host's purchase results go to the purchase service while it exists.
class PurchaseResults final : public HostPurchaseReceiver {
public:
    void Success(const std::string& text) override {
        if (PurchaseProxy* p = Pipeline()) p->PurchaseSuccess(text);
    }
    void Failure(const std::string& text) override {
        if (PurchaseProxy* p = Pipeline()) p->PurchaseFailure(text);
    }
    void Close() override {
        if (PurchaseProxy* p = Pipeline()) p->PurchaseClose();
    }
};
RechargeProxy* Recharges() { return ProxyManager::GetProxy<RechargeProxy>(); }

// What the main screen shows of the recharge state: the event-bag tag and the time-limited pack.
class Offers final : public RechargeOffers {
public:
    bool ActivityTabAvailable() override {
        const RechargeProxy* r = Recharges();
        return r && r->IsActivityTabAvailable();
    }
    std::shared_ptr<const SprotoType::TimeLimitPackData> TimeLimitPack() override {
        const RechargeProxy* r = Recharges();
        return r ? r->GetTimeLimitPackData() : nullptr;
    }
    void TimeLimitPackSeen() override {
        if (RechargeProxy* r = Recharges()) r->TimeLimitPackPopup();
    }
};

void InstallMainScreenAnswers() { Ports::Provide<RechargeOffers>("shop", std::make_shared<Offers>()); }

// The recharge screens, their row views (copied from row templates) and the jump hub's product
// jump (the row id in `id`).
void InstallRechargeScreens() {
    if (!Engine::ComponentTypes::Has(RechargeItemView::TypeName))
        Engine::ComponentTypes::Add<RechargeItemView>(RechargeItemView::TypeName);
    if (!Engine::ComponentTypes::Has(RechargePrivilegeView::TypeName))
        Engine::ComponentTypes::Add<RechargePrivilegeView>(RechargePrivilegeView::TypeName);
    if (!Engine::ComponentTypes::Has(RechargeDetailItemView::TypeName))
        Engine::ComponentTypes::Add<RechargeDetailItemView>(RechargeDetailItemView::TypeName);
    if (!Engine::ComponentTypes::Has(TimePackageView::TypeName))
        Engine::ComponentTypes::Add<TimePackageView>(TimePackageView::TypeName);
    Ports::ProvideEntry<OpenRecharge>("shop", [](const OpenRecharge& a) {
        auto data = std::make_shared<RechargePanelData>();
        data->jumpId = a.jumpId;
        UIMgr::OpenPanel<RechargePanel>(UILevel::Level1, data);
    });
    // The bars' diamond buttons.
    struct TopUp final : TopUpScreen {
        void Open() override { UIMgr::OpenPanel<RechargePanel>(UILevel::Level1, {}, {}, {}, true); }
        bool IsShown() override {
            RechargePanel* panel = UIMgr::GetPanel<RechargePanel>();
            return panel && panel->gameObject()->activeInHierarchy();
        }
    };
    Ports::Provide<TopUpScreen>("shop", std::make_shared<TopUp>());
    // The main screen's arrival waits for the first top-up offer to close; its entry opens it too.
    Ports::ProvideEntry<OpenFirstTopUp>("shop", [](const OpenFirstTopUp& a) {
        auto pending = std::make_shared<std::function<void()>>(a.closed);
        auto closed = [pending] {
            std::function<void()> once = std::move(*pending);
            *pending = nullptr;
            if (once) once();
        };
        FirstRechargePanel* offer = UIMgr::OpenPanel<FirstRechargePanel>(a.level, nullptr, false);
        if (!offer) {
            closed();
            return;
        }
        offer->OnClosed(closed);
        offer->OnPanelHide(closed);
    });
    // A guide that starts during the arrival's pop-ups closes the offers.
    Ports::ProvideEntry<CloseTopUpOffers>("shop", [](const CloseTopUpOffers&) {
        UIMgr::ClosePanel<FirstRechargePanel>(false);
        UIMgr::ClosePanel<TimePackageSinglePanel>(false);
        UIMgr::ClosePanel<TimePackageMultiplePanel>(false);
    });
}

}  // namespace

namespace {

// The coffee house's card is sold through the purchase pipeline.
class Purchases final : public RoomPurchases {
public:
    void Purchase(int rechargeId, std::function<void(const Items& items)> rewarded) override {
        if (auto* purchases = ProxyManager::GetProxy<PurchaseProxy>()) purchases->Purchase(rechargeId, std::move(rewarded));
    }
};

}  // namespace

void ShopFeature::Install() {
    ProxyManager::RegisterService<RechargeProxy>(RechargeProxy::NAME);
    ProxyManager::RegisterService<PurchaseProxy>(PurchaseProxy::NAME);
    Ports::Use<EventCurrencies>("shop");
    Ports::Use<OpenEventHelp>("shop");  // the time-limited packs' help buttons
    Ports::Use<EventRows>("shop");      // the first-recharge gift's settings
    Ports::Use<EventRecords>("shop");   // the fund event's record
    Ports::Provide<RoomPurchases>("shop", std::make_shared<Purchases>());
    NORVANE_LINK_PANEL(PayLoadingPanel);
    NORVANE_LINK_PANEL(RechargePanel);
    NORVANE_LINK_PANEL(RechargeDetailPanel);
    NORVANE_LINK_PANEL(FirstRechargePanel);
    NORVANE_LINK_PANEL(TimePackageSinglePanel);
    NORVANE_LINK_PANEL(TimePackageMultiplePanel);
    Ports::ProvideEntry<OpenTimePacks>("shop", [](const OpenTimePacks& a) {
        if (a.single) UIMgr::OpenPanel<TimePackageSinglePanel>(UILevel::Level2);
        else UIMgr::OpenPanel<TimePackageMultiplePanel>(UILevel::Level2);
    });
    CharacterFunds::Install();
    NORVANE_LINK_PANEL(FundBannerPanel);
    NORVANE_LINK_PANEL(FundInfoPanel);
    NORVANE_LINK_PANEL(FundDetailPanel);
    NORVANE_LINK_PANEL(GetFundVIPPanel);
    // The jump hub's fund jump and the relationship page's fund button name the character.
    Ports::ProvideEntry<OpenFund>("shop", [](const OpenFund& a) {
        auto data = std::make_shared<FundInfoPanelData>();
        data->chrId = a.chrId;
        UIMgr::OpenPanel<FundInfoPanel>(UILevel::Level1, data);
    });
    Store::Install();
    // The jump hub has the open store jump to the goods.
    struct StoreOpen final : StoreShown {
        bool IsOpen() override { return UIMgr::GetPanel<StorePanel>() != nullptr; }
    };
    Ports::Provide<StoreShown>("shop", std::make_shared<StoreOpen>());
    InstallRechargeScreens();

    // The store's manager survives restarts, so it has no teardown.
    ManagerRegistry::Register(ManagerId::IAPManager, [] {
        if (IAPManager* store = IAPManager::Instance()) store->InitializePurchasing();
    });

    InstallMainScreenAnswers();

    Ports::Provide<HostPurchaseReceiver>("shop", std::make_shared<PurchaseResults>());
}

}  // namespace Norvane
