#pragma once
// The shop feature's entry point: the recharge and purchase services in their slots, the waiting
// screen linked (it is opened by the pipeline only), the store's manager (IAPManager, started in
// the start-up's manager order), the platform bridge's payment reports sent to the purchase
// service, and the main screen's recharge answers (the event-bag tag, the time-limited pack).
// Idempotent.
namespace Norvane {

class ShopFeature {
public:
    static void Install();
};

}  // namespace Norvane
