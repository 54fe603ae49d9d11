#pragma once
// The coffee house's song list: every song of the song table (locked ones as "???"), the current
// one marked and named on top, a tap on an unlocked other song reported through the open data's
// playingMusicChanged, and the three play-mode tabs reported through playModeChanged. It plays
// nothing itself: when the coffee house moves on by itself (OnCoffeeMusicChanged) the list goes
// back to its start and marks the new song.
// Parts: backBtn, loopListView (rows "CoffeeMusicListItem"), songName, tablegroup (a TableGroup
// with the mode tabs in mode order).
#include "rooms/CafeBGMModel.h"
#include "rooms/CoffeeMusicPlayMode.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <vector>

namespace Engine {
class LoopListView;
class LoopListViewItem;
class Text;
}  // namespace Engine

namespace Norvane {

class CoffeeMusicPanelData;
class TableGroup;

class CoffeeMusicPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CoffeeMusicPanel";
    static constexpr const char* kRow = "CoffeeMusicListItem";

    CoffeeMusicPlayMode playMode = CoffeeMusicPlayMode::RandomMode;
    std::vector<CafeBGM> coffeeBGMList;
    std::vector<CafeBGM> coffeeValidBGMList;
    int curIdx = -1;

    void OnSongClick(int index);
    void OnModeClick(int mode);
    Engine::LoopListView* list() const { return loopListView; }
    Engine::Text* currentName() const { return songName; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* view, int index);
    void OnPlayingChanged(int key, const EventArgs& args);
    void Choose();
    void ResetList();

    std::shared_ptr<CoffeeMusicPanelData> mData;
    Engine::LoopListView* loopListView = nullptr;
    Engine::Text* songName = nullptr;
    TableGroup* tablegroup = nullptr;
};

}  // namespace Norvane
