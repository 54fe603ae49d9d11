#pragma once
// The spring festival's goods detail: the event goods detail whose buy button purchases the chosen
// count; on success the reward box shows the items and the detail closes (the open shop redraws
// on the goods update the event service posts).
#include "events/themed/common/ActivityShopDetailPanel.h"

namespace Norvane {

class SpringShopDetailPanelData : public ActivityShopDetailPanelData {};

class SpringShopDetailPanel : public ActivityShopDetailPanel {
public:
    void OnBuyClick() override;
};

}  // namespace Norvane
