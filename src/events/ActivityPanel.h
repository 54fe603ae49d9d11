#pragma once
// The event list: one banner row per event open now (ActivityProxy::GetAllActivity), highest
// priority first, rebuilt from the service every time the screen is shown. A tap starts the
// event's own screen (fetching its data first where the event needs it) and closes the list at
// once, without fade, so the list is gone before any reply arrives; a failed fetch opens nothing.
//
// Screens of features above this folder are opened by name (one that is not built logs one
// error line and nothing opens); those needing open data of a later folder and the requests of
// later folders are the typed entries OpenCharacterBirthday (the birthday event 19001 to 22001)
// and FetchCollectMap, provided by the festivals. The DIY shop's fetch is the rooms' own.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <any>
#include <memory>
#include <vector>

namespace Engine {
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace SprotoType {
class ActivityData;
class ActivityDrawingData;
}

namespace Norvane {

class ActivityProxy;
class CommonInfoView;

class ActivityPanelData : public UIPanelData {};

class ActivityPanel : public UIPanel {
public:
    using Events = std::vector<std::shared_ptr<SprotoType::ActivityData>>;

    // The events sorted for display: by their rows' priority, highest first.
    static void SortByPriority(Events& events);
    // Starts the screen of the event (the tap's action, without closing anything).
    static void StartActivity(const SprotoType::ActivityData& event);

    void OnItemClick(int index, const std::any& clickData);
    void OnbackBtnClick();

    const Events& allActivity() const { return allActivity_; }
    Engine::LoopListView* loopListView() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* listView, int index);
    // A row template for that name: kept when the list has one, else made plain.
    void EnsureRowTemplate(const std::string& name);
    static void OpenCollectMap(const std::shared_ptr<SprotoType::ActivityDrawingData>& data, bool afterIntroduction);

    ActivityProxy* activityProxy = nullptr;
    Events allActivity_;
    std::shared_ptr<ActivityPanelData> mData;
    Engine::Ref<Engine::LoopListView> loopListView_;
    Engine::Ref<CommonInfoView> commonInfo_;
};

}  // namespace Norvane
