#pragma once
// What the shop reads of the features above it: the event currencies that the event shops'
// price tags show (icon and the player's count of currency type 10 and above of an event). The
// program fills the entries at start-up (app/ClientWiring.cpp); an unset entry answers none: no
// icon, a count of 0. Kept in a singleton, so every test world starts without them.
#include "core/util/Singleton.h"

#include <functional>
#include <string>

namespace Norvane {

class ShopHooks : public Singleton<ShopHooks> {
    NORVANE_SINGLETON(ShopHooks);

public:
    std::function<std::string(int activityId, int currencyType)> activityCurrencyIcon;
    std::function<int(int activityId, int currencyType)> activityCurrencyNum;

    static std::string ActivityCurrencyIcon(int activityId, int currencyType);
    static int ActivityCurrencyNum(int activityId, int currencyType);

private:
    ShopHooks() = default;
};

}  // namespace Norvane
