/*
 * Hands out copies of one default callback, built on the first call, that shows the delivered
 * items in a reward box.
 */
#include "shop/PurchaseCallbacks.h"

#include "mail/DialogItems.h"
#include "ui/dialogs/MessageBox.h"

#include <string>

namespace Norvane {

RewardCallback DefaultRewardCallback() {
    static const RewardCallback shared = [](const PurchaseItems& items) {
        MessageBox::ShowReward(std::string(), std::string(), DialogItemsOf(items));
    };
    return shared;
}

}  // namespace Norvane
