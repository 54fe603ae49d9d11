#pragma once
// The feedback board over the HTTP feedback service: the player's topics, fetched anew on every
// show, with an empty-list line when there are none, and the row views of a topic's
// conversation. Nothing in the game opens it yet, and creating, reading and answering a topic
// are not offered (their handlers do nothing); the service's four requests are HttpManager's.
//
// Parts by path: listView (the topic area), listScrollView (rows "FeedbackItem"), emptyTip,
// createBtn, panelBackBtn.
#include "engine/Ref.h"
#include "net/http/HttpProtoco.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <any>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace Norvane {

class FeedbackPanelData : public UIPanelData {};

class FeedbackPanel : public UIPanel {
public:
    static constexpr const char* NAME = "FeedbackPanel";

    // ---- state ----
    std::optional<HttpProtoco::feedback_topics_rsp> _topicsData;
    // The messages of the open topic (an empty entry shows no row).
    std::vector<std::shared_ptr<const HttpProtoco::feedback_detail_data>> _msgList;
    std::optional<HttpProtoco::feedback_topics_data> _topicItem;

    void OnShow(const UIDataPtr& data) override;
    void OnTopicsReceived(const HttpProtoco::feedback_topics_rsp& reply);
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* list, int index);
    // The row of message `index` of _msgList in `list`, by the message's type (0 the player,
    // 1 customer service, 2 a system line); none for another type, an empty entry or an index
    // outside the list.
    Engine::LoopListViewItem* OnGetItemDetailByIndex(Engine::LoopListView* list, int index);
    void OnFeedbackItemClick(int index, const std::any& data = {});
    void OnPanelBackClick();
    void OnBackBtnClick();
    void OnCreateBtnClick() {}
    void OnReplyBtnClick() {}
    void OnSubmitBtnClick() {}
    void OnReplySendBtnClick() {}
    void UpdateDetail(int /*id*/) {}

    // ---- parts ----
    Engine::GameObject* listView() const;
    Engine::LoopListView* listScrollView() const;
    Engine::GameObject* emptyTip() const;
    Engine::Button* panelBackBtn() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<FeedbackPanelData> mData;
    Engine::Ref<Engine::GameObject> listView_, emptyTip_;
    Engine::Ref<Engine::LoopListView> list_;
    Engine::Ref<Engine::Button> createBtn_, panelBackBtn_;
};

}  // namespace Norvane
