#pragma once
// The coffee house's screen over the loaded coffee-house scene (its controller CoffeeHouseScene):
// the counter serves the ready coffee or sells one more cup while the server grants some (never
// while the scan buff is in effect), the music place opens the song list, and the unlocked songs
// play one after another in the chosen mode (the next song when one ends, posting
// OnCoffeeMusicChanged with its index among all songs). Leaving (backBtn, homeBtn) stops the song,
// starts no other and hands the exit to the opener's exitSceneCallback; the screen does not close
// itself. With no unlocked song nothing plays and no song is current.
// Parts: backBtn, homeBtn.
#include "engine/Ref.h"
#include "rooms/CafeBGMModel.h"
#include "rooms/CoffeeMusicPlayMode.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
}

namespace SprotoType {
class CafeData;
}

namespace Norvane {

class CoffeeHousePanelData;

class CoffeeHousePanel : public UIPanel {
public:
    static constexpr const char* NAME = "CoffeeHousePanel";
    static constexpr int kScanBuffDoc = 247;
    static constexpr int kNoCupsDoc = 306;
    static constexpr int kDrunkDoc = 305;
    static constexpr int kOneMoreTitleDoc = 308;
    static constexpr int kOneMoreDoc = 304;
    static constexpr int kOneMoreConfirmDoc = 309;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr const char* kDrinkPlace = "DrinkCoffee";
    static constexpr const char* kMusicPlace = "CoffeeMusic";

    CoffeeMusicPlayMode playMode = CoffeeMusicPlayMode::RandomMode;
    std::vector<CafeBGM> coffeeBGMList;
    std::vector<CafeBGM> coffeeValidBGMList;
    int curIdx = -1;
    int curValidIdx = -1;
    bool hasExit = false;

    void DrinkCoffee();
    void OpenMusicList();
    // Moves on by the play mode and posts OnCoffeeMusicChanged; nothing without unlocked songs.
    void PlayNextMusic();
    // The list's choices: play the song at that index of all songs (no event); the mode for the
    // next song.
    void OnPlayingMusicChanged(int musicIdx);
    void OnPlayModeChanged(CoffeeMusicPlayMode playmode);
    void Leave();

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void OnSceneButtonClick(int key, const EventArgs& args);
    void OnCoffeeDataUpdate(int key, const EventArgs& args);
    void SetCounterState();
    void PlayMusic(int index);

    std::shared_ptr<CoffeeHousePanelData> mData;
    std::shared_ptr<SprotoType::CafeData> _CoffeeData;
    Engine::Ref<Engine::Button> backBtn;
    Engine::Ref<Engine::Button> homeBtn;
};

}  // namespace Norvane
