#pragma once
// The open record of the healing settlement, the reward screen after a won healing battle: the
// healed card and what runs after the screen closed. The battle screen opens it by name
// ("CardGameHealingSettlementPanel"); the screen itself belongs to the healing space.
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Norvane {

class CardGameHealingSettlementPanelData : public UIPanelData {
public:
    int cardId = 0;
    std::function<void()> callback;  // may be empty
};

}  // namespace Norvane
