#pragma once
// The bubble-skin screen (opened at Level3 without data, from the contact list's skin button):
// every skin of the table, two to a list row, highest priority first, each showing whether it is
// worn, owned or still to be had. Selecting an owned skin clears its badge and offers the use
// button (unless it is the one in use); selecting one not owned shows how to get it: up to three
// jump buttons (the skin's skipId ids, "-1" dropped), or a notice when it has none. The use
// button asks the player service to change the skin; on success the screen shows Doc text 273
// and closes. The full-screen button behind it closes it, so does a jump.
//
// Template parts: emptyBg (Button), loopListView (LoopListView whose row template
// "MultiDataItem" holds two MsgStyleItem), useBtn (Button), acquireWay with getWay (holding
// acquire1, acquire2, acquire3: Buttons with a label "Text") and haveNotGetWay.
//
// Listens to OnMessageSkinDataUpdate (the items refresh and a selected skin is selected again)
// and OnRedpointDataUpdate (the items refresh). The selection survives a hide and show.
#include "chat/tables/MessageSkinModel.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace Norvane {

class MessageStylePanelData : public UIPanelData {};

class MessageStylePanel : public UIPanel {
public:
    static constexpr const char* NAME = "MessageStylePanel";
    static constexpr int kChangedDoc = 273;
    static constexpr int kItemsPerRow = 2;
    static constexpr int kJumpButtons = 3;

    std::vector<MessageSkin> allSkin;
    int curIdx = -1;

    void OnItemClick(int index);
    void OnUseBtnClick();

    Engine::LoopListView* loopListView() const;
    Engine::Button* emptyBg() const;
    Engine::Button* useBtn() const;
    Engine::GameObject* acquireWay() const;
    Engine::GameObject* getWay() const;
    Engine::GameObject* haveNotGetWay() const;
    Engine::Button* acquire(int i) const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void Bind();
    Engine::LoopListViewItem* BuildRow(Engine::LoopListView* view, int row);
    void RefreshItems();
    void OnMessageSkinDataUpdate(int key, const EventArgs& args);
    void OnRedpointDataUpdate(int key, const EventArgs& args);

    std::shared_ptr<MessageStylePanelData> mData;
    Engine::Ref<Engine::LoopListView> loopListView_;
    Engine::Ref<Engine::Button> emptyBg_;
    Engine::Ref<Engine::Button> useBtn_;
    Engine::Ref<Engine::GameObject> acquireWay_;
    Engine::Ref<Engine::GameObject> getWay_;
    Engine::Ref<Engine::GameObject> haveNotGetWay_;
    Engine::Ref<Engine::Button> acquire_[kJumpButtons];
};

}  // namespace Norvane
