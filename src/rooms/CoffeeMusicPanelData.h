#pragma once
// Open data of the coffee house's song list (opened by name, "CoffeeMusicPanel"): every song, the
// unlocked ones, the playing song's index among all songs, the play mode, and where the list
// reports the player's choices.
#include "rooms/CafeBGMModel.h"
#include "rooms/CoffeeMusicPlayMode.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <vector>

namespace Norvane {

class CoffeeMusicPanelData : public UIPanelData {
public:
    static constexpr const char* PanelName = "CoffeeMusicPanel";
    std::vector<CafeBGM> coffeeBGMList;
    std::vector<CafeBGM> coffeeValidBGMList;
    int curIdx = -1;
    CoffeeMusicPlayMode playMode = CoffeeMusicPlayMode::RandomMode;
    std::function<void(int)> playingMusicChanged;
    std::function<void(CoffeeMusicPlayMode)> playModeChanged;
};

}  // namespace Norvane
