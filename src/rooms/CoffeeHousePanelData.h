#pragma once
// Open data of the coffee-house screen (opened by name, "CoffeeHousePanel"): what runs when the
// player leaves the coffee house.
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Norvane {

class CoffeeHousePanelData : public UIPanelData {
public:
    static constexpr const char* PanelName = "CoffeeHousePanel";
    std::function<void()> exitSceneCallback;
};

}  // namespace Norvane
