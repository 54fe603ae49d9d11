#pragma once
// The chat history of one character (Level2, from the chat screen's record button): its finished
// chats, latest first (tab 0), or its starred chats in the server's order (tab 1), each with its
// star toggle. A row opens the replayed chat once the dialogue's answers are at hand.
//
// Template parts: topRoot (CommonTopBarInfo with backBtn), tableGroup/tab0 and tab1 (Buttons,
// each highlighted by its child "on"), loopListView (rows "Prefabs/UI/Message/MessageRecordItem").
// Listens to OnDialogueStarUpdate (the current tab is refreshed).
#include "chat/data/ChatRecord.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Engine {
class Button;
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace Norvane {

class CommonTopBarInfo;
class DialogueProxy;

class MessageRecordPanelData : public UIPanelData {
public:
    int chrId = 0;
    std::vector<ChatRecordPtr> recordList;
};

class MessageRecordPanel : public UIPanel {
public:
    static constexpr const char* NAME = "MessageRecordPanel";
    static constexpr const char* kRowTemplate = "Prefabs/UI/Message/MessageRecordItem";
    static constexpr int kTabs = 2;

    std::vector<ChatRecordPtr> recordList;
    int _CurTable = 0;

    void OnTableClick(int index);
    void Refresh();
    void OnItemClick(int index);

    const MessageRecordPanelData& data() const { return *mData; }
    Engine::LoopListView* loopListView() const;
    Engine::Button* tab(int i) const;
    CommonTopBarInfo* topRoot() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* BuildRow(Engine::LoopListView* view, int index);
    void OnDialogueStarUpdate(int key, const EventArgs& args);

    std::shared_ptr<MessageRecordPanelData> mData = std::make_shared<MessageRecordPanelData>();
    DialogueProxy* dialogueProxy = nullptr;
    Engine::Ref<CommonTopBarInfo> topRoot_;
    Engine::Ref<Engine::LoopListView> loopListView_;
    Engine::Ref<Engine::Button> tabs_[kTabs];
};

}  // namespace Norvane
