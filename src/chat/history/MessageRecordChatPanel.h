#pragma once
// One finished chat replayed (Level2): the dialogue's name ("chattitle") and introduction
// ("msgIntroBg" with "msgIntro", hidden when the introduction is "0"), and the whole chat at
// once from the record's answers, without its title and end rows ("chatListView"). The list is
// 665.7 wide; its place and height follow the introduction: none -84.67 / 953.35, one line
// -101 / 920.7, more -110.7 / 901.3. A picture message whose emoji short name is a number of an
// emoji above 100000 opens the picture overlay ("showTexture" with "popTexture"; its invisible
// full-screen button "popTextureBgBtn" closes it). "backBtn" closes the screen.
#include "chat/data/ChatMsg.h"
#include "chat/data/ChatRecord.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
class LoopListView;
class LoopListViewItem;
class RawImage;
class Text;
}  // namespace Engine

namespace Norvane {

class MessageRecordChatPanelData : public UIPanelData {
public:
    ChatRecordPtr MsgList;  // the one record to replay
};

class MessageRecordChatPanel : public UIPanel {
public:
    static constexpr const char* NAME = "MessageRecordChatPanel";
    static constexpr float kListWidth = 665.7f;
    static constexpr float kOneLineIntro = 30;

    std::vector<ChatMsgPtr> _MsgList;

    void OnItemClick(int index, const std::any& clickData);
    void HideTexture();

    Engine::LoopListView* chatListView() const;
    Engine::Text* chattitle() const;
    Engine::GameObject* msgIntroBg() const;
    Engine::Text* msgIntro() const;
    Engine::GameObject* showTexture() const;
    Engine::RawImage* popTexture() const;
    Engine::Button* popTextureBgBtn() const;
    Engine::Button* backBtn() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* BuildRow(Engine::LoopListView* view, int index);

    std::shared_ptr<MessageRecordChatPanelData> mData = std::make_shared<MessageRecordChatPanelData>();
    Engine::Ref<Engine::LoopListView> chatListView_;
    Engine::Ref<Engine::Text> chattitle_, msgIntro_;
    Engine::Ref<Engine::GameObject> msgIntroBg_, showTexture_;
    Engine::Ref<Engine::RawImage> popTexture_;
    Engine::Ref<Engine::Button> popTextureBgBtn_, backBtn_, viewport_;
};

}  // namespace Norvane
