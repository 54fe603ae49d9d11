#pragma once
// The collect map's dialogue history: the dialogues reached so far, by name, in the order the hub
// gives; tapping one asks whether to watch it again and, on yes, plays it over the list.
//
// Parts by path below the screen: loopListView (lines of the template "MapHistoryInfoItem").
#include "engine/Ref.h"
#include "engine/ui/LoopListView.h"

#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <any>
#include <vector>

namespace Engine {
class LoopListView;
}

namespace Norvane {

class DrawMapHistoryPanelData : public UIPanelData {
public:
    std::vector<int> spdList;
};

class DrawMapHistoryPanel : public UIPanel {
public:
    static constexpr const char* NAME = "DrawMapHistoryPanel";
    static constexpr int kDocReplay = 307;

    void ProcessMsg(int eventId, QMsg* msg) override;
    void OnItemClick(int index, const std::any& data);
    void OnbackBtnClick();

    Engine::LoopListView* loopListView() const { return loopListView_.Get(); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<DrawMapHistoryPanelData> mData;
    Engine::Ref<Engine::LoopListView> loopListView_;
};

}  // namespace Norvane
