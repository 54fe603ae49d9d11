#pragma once
// The card battle's reward tasks, on Level2: the stored record's tasks sorted by id (the record's
// own list is sorted in place), each with its quest texts, its first reward item and its state
// (in progress, claimable with a claim button, claimed). Refreshes when shown and on every
// OnCardGameDataUpdate. A task without a CardsQuest row or without a reward item shows no row.
//
// Parts by path: bg, topRoot (CommonTopBarInfo), loopListView (rows "CardGameRewardItem{id}").
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "sproto/Types.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <vector>

namespace Engine {
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace SprotoType {
class TaskData;
}

namespace Norvane {

class CardGameRewardPanelData;
class CommonTopBarInfo;

class CardGameRewardPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardGameRewardPanel";

    // The stored record's task list, sorted (the record's own list).
    sproto::RecordList<SprotoType::TaskData> rewardTask;
    // The tasks shown, in list order (those with a quest row and a reward item).
    std::vector<std::shared_ptr<SprotoType::TaskData>> shownTasks;
    std::shared_ptr<CardGameRewardPanelData> mData;

    void Refresh();
    void OnCardGameDataUpdate(int, const EventArgs&) { Refresh(); }
    Engine::LoopListView* list() const;

    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* list, int index);

    Engine::Ref<CommonTopBarInfo> topRoot;
    Engine::Ref<Engine::LoopListView> loopListView;
};

}  // namespace Norvane
