#pragma once
// The topic chooser of the chat screen: three tabs ("buttomTable/tab1" .. 3, each highlighted by
// its child "on") over a recycling list of ChatStoryItem rows ("loopListView"), and the mark
// "emptyTips" for a tab without topics. Tab 1 holds the story-card topics (dialogue type 1), tab
// 2 the daily ones (types 3 and 6), tab 3 the event ones (type 2); a tab's topics are listed by
// their dialogue's priority, highest first. Handed a topic list, the chooser opens on the first
// tab that holds one. A chosen topic stays marked in its own tab.
#include "chat/conversation/IMessageInputstatus.h"
#include "engine/Ref.h"
#include "tables/ArticleAttrModel.h"
#include "ui/panels/UIElement.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace Norvane {

class MessageChatChooseStoryStatus : public UIElement, public IMessageInputstatus {
public:
    static constexpr int kTabs = 3;
    static constexpr int kTabSound = 2118;
    static constexpr std::array<int, kTabs> sort{1, 3, 2};

    std::function<void(const DialogueInfo&)> itemCallback;
    std::vector<DialogueInfo> _DialogueInfos;
    std::vector<DialogueInfo> _ShowInfos;
    std::optional<DialogueInfo> _SelectedDialogueInfo;
    int _CurIdx = -1;
    int _CurTable = 1;

    void Init(MessageChatPanel* parent) override;
    void SetTable(bool active, const std::any& data1, const std::any& data2) override;
    void OnTableClick(int index);
    void OnItemClick(int index);
    void ClearStatus();
    void RefreshData();
    void Clear();

    // Whether the topic belongs to tab (1 to 3).
    static bool InTab(const DialogueInfo& info, int tab);
    Engine::LoopListView* loopListView() const;
    Engine::GameObject* emptyTips() const;
    Engine::Button* tab(int i) const;
    // The highlighted tab (1 to 3).
    int highlighted() const { return highlighted_; }

protected:
    void OnDisable() override;

private:
    void Bind();
    void Highlight(int table);
    Engine::LoopListViewItem* BuildRow(Engine::LoopListView* view, int index);

    MessageChatPanel* _Parent = nullptr;
    bool listReady_ = false;
    int highlighted_ = 1;
    Engine::Ref<Engine::GameObject> emptyTips_;
    Engine::Ref<Engine::LoopListView> loopListView_;
    Engine::Ref<Engine::Button> tabs_[kTabs];
};

}  // namespace Norvane
