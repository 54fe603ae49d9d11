#pragma once
// The open record of the result screen of a battle or a quick finish.
#include "sproto/Types.h"
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class CardGameCombatSettlementPanelData : public UIPanelData {
public:
    int result = 0;    // 1 victory, anything else failure
    int cardId = 0;    // the stage card shown; -1 none
    int hitcount = 0;  // shown as "X{0}"
    sproto::RecordList<SprotoType::ItemData> rewards;  // at most four are shown; null: none
    std::function<void()> callback;  // after the close button closed the screen
};

}  // namespace Norvane
