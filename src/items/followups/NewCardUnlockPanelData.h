#pragma once
// Open data of the new story card screen (a later feature's panel, opened by name).
#include "sproto/Types.h"
#include "ui/panels/UIPanelData.h"

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class NewCardUnlockPanelData : public UIPanelData {
public:
    static constexpr const char* PanelName = "NewCardUnlockPanel";

    int id = 0;  // the story card id (the card item's effect_1)
    // The items the card was converted into; null when it was not converted.
    sproto::RecordList<SprotoType::ItemData> decomposeItems;
};

}  // namespace Norvane
