#pragma once
// The replay gallery: the standing-picture dialogues the player has played, in five tabs (0: the
// dialogues of type 1, 1 to 4: the characters'), refetched at every show. A row replays its
// dialogue after a confirmation: dialogue 1 (the opening CG) by loading "CG" over the gallery;
// any other in replay mode (no report), in the scene where it took place (a room, the garden,
// "Indoor_08_day", the coffee house; behind the loading screen, the gallery hidden until the
// replay ends or is left) or, without such a scene, over the gallery on the main map's picture
// of its place and hour. Opened by the main screen's review button without panel data.
//
// Parts by path: topRoot (the top bar), leftList (an alpha group) with tableGroup (a TableGroup)
// holding tableBtn_1 .. tableBtn_5, videoList (a LoopListView with the row template
// "VideoListItem"), scrollbar (an alpha group).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace SprotoType {
class SPDialogData;
}

namespace Norvane {

class TableGroup;

class VideoPanelData : public UIPanelData {};

class VideoPanel : public UIPanel {
public:
    static constexpr const char* NAME = "VideoPanel";
    static constexpr int kTabs = 5;
    static constexpr int kCGDialogue = 1;
    static constexpr int kTabSound = 2118, kRowSound = 2115;
    static constexpr int kConfirmDoc = 307;
    static constexpr const char* kTitle = "回顾";
    static constexpr const char* kCGText = "是否回顾CG";
    static constexpr const char* kGo = "前往";
    static constexpr const char* kNo = "不了";
    static constexpr const char* kCGScene = "CG";
    static constexpr const char* kIndoorScene = "Indoor_08_day";
    using Record = std::shared_ptr<SprotoType::SPDialogData>;

    std::map<int, std::vector<Record>> dataInfo;
    std::vector<Record> CurrentData;
    std::vector<Engine::Ref<Engine::GameObject>> leftBtnGroup;
    int CurrentTable = 0;
    std::shared_ptr<VideoPanelData> mData;

    void LoadData();
    void RefreshData();
    void OnTableClick(int index);
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* listView, int index);
    void OnVideoItemClick(int index, const std::any& clickData);
    void ReviewSpd(const Record& data);
    void OnBackBtnClick();
    // The scene a record replays in ("" for none: over the gallery) and its loading row's keys.
    struct ReplayPlace {
        std::string scene;
        int system = 0, chr = -1, timePart = -1, weather = -1, love = -1;
    };
    static ReplayPlace PlaceOf(const SprotoType::SPDialogData& data);
    // The main-map picture a replay over the gallery shows ("" when there is none).
    static std::string StillPicture(const SprotoType::SPDialogData& data);

    const Engine::Ref<Engine::LoopListView>& videoList() const { return videoList_; }
    const Engine::Ref<Engine::CanvasGroup>& leftList() const { return leftList_; }
    const Engine::Ref<TableGroup>& tableGroup() const { return tableGroup_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;
    void OnBeforeDestroy() override;

private:
    void ReplayInScene(const Record& data, const ReplayPlace& place);
    void ReplayHere(const Record& data);
    static void FadeBlack(UILevel level);
    Engine::Ref<Engine::GameObject> topRoot_;
    Engine::Ref<Engine::LoopListView> videoList_;
    Engine::Ref<Engine::CanvasGroup> scrollbar_, leftList_;
    Engine::Ref<TableGroup> tableGroup_;
    Engine::Ref<Engine::Button> tableBtn_[kTabs];
};

}  // namespace Norvane
