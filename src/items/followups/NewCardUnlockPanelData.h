#pragma once
// Open data of the new story card screen (a later feature's panel, opened through its entry, ItemFollowUps.h).
#include "sproto/Types.h"
#include "ui/panels/UIPanelData.h"

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class NewCardUnlockPanelData : public UIPanelData {
public:
    int id = 0;  // the story card id (the card item's effect_1)
    // The items the card was converted into; null when it was not converted.
    sproto::RecordList<SprotoType::ItemData> decomposeItems;
};

}  // namespace Norvane
