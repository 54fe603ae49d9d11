#pragma once
// The callbacks of a purchase: the reward callback a caller hands to PurchaseProxy::Purchase
// (it gets the items the server delivered), and the default one used where a caller gave none
// or the caller's is gone (orders read back after a restart): the standard reward box with an
// empty title and text.
#include "sproto/Types.h"

#include <functional>

namespace SprotoType {
class ItemData;
}

namespace Norvane {

using PurchaseItems = sproto::RecordList<SprotoType::ItemData>;
using RewardCallback = std::function<void(const PurchaseItems& items)>;

RewardCallback DefaultRewardCallback();

}  // namespace Norvane
