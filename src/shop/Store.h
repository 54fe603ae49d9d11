#pragma once
// The in-game store's entry: its data service in the "StoreProxy" slot, its screens linked, its
// view types registered for templates, and the navigation's store answers (the shop record for
// the jump hub's goods section, the open store's jump, the store screen's opener at a goods id).
// Called by ShopFeature::Install; idempotent.
namespace Norvane {

class Store {
public:
    static void Install();
};

}  // namespace Norvane
