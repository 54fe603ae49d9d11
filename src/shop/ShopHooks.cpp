/*
 * Forwards each event-currency question to the callback held by the singleton, testing it first
 * because calling an empty std::function throws.
 */
#include "shop/ShopHooks.h"

namespace Norvane {

std::string ShopHooks::ActivityCurrencyIcon(int activityId, int currencyType) {
    const auto& hook = Instance().activityCurrencyIcon;
    return hook ? hook(activityId, currencyType) : std::string();
}

int ShopHooks::ActivityCurrencyNum(int activityId, int currencyType) {
    const auto& hook = Instance().activityCurrencyNum;
    return hook ? hook(activityId, currencyType) : 0;
}

}  // namespace Norvane
