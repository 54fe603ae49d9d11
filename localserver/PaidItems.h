#pragma once
// Rewards paid by the local server's modules: diamonds and gold go into the profile (and the
// client hears of them by a profile push), everything else into the bag under new uids.
#include "sproto/Types.h"

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class LocalServerCall;

void PayItems(LocalServerCall& call, const sproto::RecordList<SprotoType::ItemData>& items);

}  // namespace Norvane
