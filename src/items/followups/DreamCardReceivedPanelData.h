#pragma once
// Open data of the received dream card screen (a later feature's panel, opened through its entry, ItemFollowUps.h).
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Norvane {

class DreamCardReceivedPanelData : public UIPanelData {
public:
    int cardId = 0;  // the dream card id (the item's effect_1)
    std::function<void()> endCallback;
};

}  // namespace Norvane
