#pragma once
// The phone's contact list (Level1, from the main screen's message button and the new-message
// bar): one row per phone character of the player, those with something new first. The order:
// characters with an unfinished chat or a new reply, the latest progress first; then characters
// with topics; then the others; within a group the lower id first. A row opens the chat screen
// with the character's last five records (all of them when there are fewer) and its topics (the
// topics of the story card read last, then the open server dialogues).
//
// Template parts: bg, topRoot (CommonTopBarInfo with backBtn), loopListView (rows
// "Prefabs/UI/Message/MessageItem"), msgSkinBtn. Listens to OnMessageListUpdate (the rows are
// sorted again and the list returns to its start).
#include "chat/data/ChatRecord.h"
#include "engine/Ref.h"
#include "tables/ArticleAttrModel.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <map>
#include <memory>
#include <vector>

namespace SprotoType {
class CharacterData;
}

namespace Engine {
class Button;
class Image;
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace Norvane {

class ArticleCardProxy;
class CommonTopBarInfo;

class MessageListPanelData : public UIPanelData {};

class MessageListPanel : public UIPanel {
public:
    static constexpr const char* NAME = "MessageListPanel";
    bool KeepsMessageBarAway() const override { return true; }
    static constexpr const char* kRowTemplate = "Prefabs/UI/Message/MessageItem";
    static constexpr std::size_t kShownRecords = 5;
    static constexpr int kOpenSound = 2115, kLeaveSound = 2116;

    std::vector<std::shared_ptr<SprotoType::CharacterData>> characterInfoList;

    // The contact order's key of a character: -id, + 10000 + lasttime of its first record that is
    // unfinished or has a new reply, + 100 with topics.
    static std::int64_t SortKey(int id, const std::vector<ChatRecordPtr>* records, std::size_t topics);
    // The topics of a character: those of the story card it read last, then the open dialogues.
    std::vector<DialogueInfo> TopicsOf(const SprotoType::CharacterData& c) const;

    void LoadData();
    void SortMsgList();
    // A row tap: the chat screen with the character's records and topics.
    void OnItemClick(int index);
    void OnBackBtnClick();
    Engine::RectTransform* GetListItemById(int id) override;

    Engine::LoopListView* loopListView() const;
    Engine::Button* msgSkinBtn() const;
    CommonTopBarInfo* topRoot() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void Bind();
    void Reload();
    Engine::LoopListViewItem* BuildRow(Engine::LoopListView* view, int index);
    void OnMessageListUpdate(int key, const EventArgs& args);

    std::shared_ptr<MessageListPanelData> mData;
    ArticleCardProxy* _ArticleCardProxy = nullptr;
    Engine::Ref<Engine::Image> bg_;
    Engine::Ref<CommonTopBarInfo> topRoot_;
    Engine::Ref<Engine::LoopListView> loopListView_;
    Engine::Ref<Engine::Button> msgSkinBtn_;
};

}  // namespace Norvane
