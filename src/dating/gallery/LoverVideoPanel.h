#pragma once
// The date replay gallery of one character: every date scene the character can have (one entry
// per dialogue of the character's dates), the played ones first. A played scene replays the
// player's recorded run: in the room or garden it took place in (after a question, behind the
// loading screen; the way back reloads the main scene and shows the sweetheart page and this
// gallery again), or over a still picture of the place. Locked entries tell how to get them.
//
// Parts: backBtn, title, videoListView (rows "LoverVideoListItem").
#include "dating/tables/DateEventModel.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class LoopListView;
class LoopListViewItem;
}  // namespace Engine
namespace SprotoType {
class SPDialogData;
}

namespace Norvane {

class LoverVideoPanelData;
struct Loading;

class LoverVideoPanel : public UIPanel {
public:
    static constexpr int kTitleDocBase = 1506;
    static constexpr int kConfirmDoc = 307;
    static constexpr const char* kTitle = "回顾";
    static constexpr const char* kGo = "前往";
    static constexpr const char* kNo = "不了";
    static constexpr const char* kMainScene = "Main";
    static constexpr double kSceneAfter = 0.8, kShowAfter = 0.9;
    static constexpr int kGardenFallbackHour = 7, kGardenFallbackWeather = 1;

    int chrId() const;
    void OnItemClick(int index);
    // The recorded run of the row's dialogue replays by the dialogue's background.
    void Replay(const DateEvent& row, const std::shared_ptr<SprotoType::SPDialogData>& spData);
    // The picture a still replay shows: the map row bg_id / 100 at the time part of hour bg_id % 100.
    static std::string StillPicture(int bgId);

    std::vector<DateEvent> CurrentData;
    Engine::LoopListView* videoListView() const { return list_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* view, int index);
    void ReplayInScene(const DateEvent& row, const std::shared_ptr<SprotoType::SPDialogData>& spData,
                       const std::string& scene, const Loading* loading);

    std::shared_ptr<LoverVideoPanelData> mData;
    Engine::LoopListView* list_ = nullptr;
};

}  // namespace Norvane
