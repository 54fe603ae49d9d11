#pragma once
// The temple fair's goods detail: the event goods detail whose buy button purchases the chosen
// count; on success the reward box shows the items, the open shop redraws and the detail closes.
#include "events/themed/common/ActivityShopDetailPanel.h"

namespace Norvane {

class TempleShopDetailPanelData : public ActivityShopDetailPanelData {};

class TempleShopDetailPanel : public ActivityShopDetailPanel {
public:
    void OnBuyClick() override;
};

}  // namespace Norvane
