#pragma once
// The phone's conversation screen with one character (Level2). It shows the character's latest
// chat records (at most five, handed in) as a recycling list of message rows, follows the chat
// the chat engine runs for that character and lets the player start a chat by choosing a topic
// or answer a running one. It sends nothing to the server itself: every choice goes to the
// chat engine, which records the answers and reports the finished chat.
//
// Opening (each showing): the character's new-reply marks are cleared, the records are rebuilt
// into rows (title, messages up to the progress, the end mark of a finished chat), the input
// area is reset and the chat status decided: no topics and no unfinished chat leaves an empty
// tappable input row; an unfinished chat waiting for an answer raises the answer chooser at
// once; topics and no chat raise the topic chooser at once (2 s after a topic refresh).
//
// Sending a topic records a new chat (refused, logged, when the dialogue is already among the
// shown records or the server does not list it), adds its title row, starts the chat in the
// engine at node 0 and hands in answer 0 for the player (the engine shows the opening answer as
// the player's message). The end mark "【name】" is added 1.5 s after the chat is over.
//
// Template parts: bg, chatListView (LoopListView on a ScrollRect; rows "CharacterItem",
// "PlayerItem", "SystemInfoItem", "TopicInfoItem" by message kind), viewport (Button behind the
// list), topRoot (CommonTopBarInfo with backBtn; its swipe from the left edge closes the screen),
// header/title, header/normalinputstate, header/lovehead with chrName, modifyChrNameBtn and
// inputstate, chatRecordBtn, the input area validStatus / chooseStoryStatus /
// chooseOptionStatus, nameCtrlRoot with closeModifyBtn, modifyNameBtn and recoveryNameBtn, the
// picture viewer ShowTexture with Texture (RawImage) and TextureBgBtn, and IntroBg with IntroTxt.
#include "chat/conversation/InputStatusEnum.h"
#include "chat/data/ChatMsg.h"
#include "chat/data/ChatRecord.h"
#include "engine/DelayedCalls.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "story/eds/DSData.h"
#include "tables/ArticleAttrModel.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SprotoType {
class CharacterData;
}

namespace Engine {
class Button;
class GameObject;
class Image;
class LoopListView;
class LoopListViewItem;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Norvane {

class CommonTopBarInfo;
class IMessageInputstatus;
class MessageChatChooseOptionStatus;
class MessageChatChooseStoryStatus;
class MessageChatValidStatus;
struct Character;
struct Dialogue;

class MessageChatPanelData : public UIPanelData {
public:
    std::vector<ChatRecordPtr> _TheThreeTopicOfTheLast;
    std::vector<ChatRecordPtr> _AllChatRecordList;
    std::vector<DialogueInfo> _TheTopicList;
    std::shared_ptr<SprotoType::CharacterData> _CharacterInfo;
};

class MessageChatPanel : public UIPanel {
public:
    static constexpr const char* NAME = "MessageChatPanel";
    static constexpr float TopicHeight = 400;
    static constexpr float OptionHeight = 322;
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr double kTopicOfferDelay = 2.0;
    static constexpr double kAnswerRaiseDelay = 1.5;
    static constexpr double kEndMarkDelay = 1.5;
    static constexpr int kOpenSound = 2115, kLeaveSound = 2116, kNewMsgSound = 4512, kEndSound = 4513;
    static constexpr int kRestoreNameDoc = 1515;
    static constexpr int kPictureEmojiFloor = 100000;
    static constexpr const char* kTyping = "正在输入中...";
    static constexpr const char* kEndMark = "【{0}】";

    // ---- state (see the header comment) ----
    std::vector<ChatMsgPtr> _MsgList;
    int _CurIdx = -1;
    InputStatusEnum _InputStatus = InputStatusEnum::Invalid;
    ChatStatusEnum _ChatStatusEnum = ChatStatusEnum::Nothing;
    bool _IsChatting = false;
    bool IsOver = true;
    bool waitforSelect = false;
    int _PreSelection = -1;
    int selection = -1;
    std::vector<Comment> _WaitAnswers;
    const Dialogue* _CurrentDialogue = nullptr;
    std::optional<DSData> dialogData;
    ChatRecordPtr _CurrentChatRecord;
    const Character* _Character = nullptr;
    std::shared_ptr<SprotoType::CharacterData> characterData;
    float InputFieldExtraHeight = 0;
    Engine::DelayHandle WaitForAnswer;

    const MessageChatPanelData& data() const { return *mData; }
    int CharacterId() const;

    // ---- the input area ----
    // Switches the input area; data1 is the chooser's list (std::vector<DialogueInfo> or
    // std::vector<Comment>), empty to keep what it shows.
    void SetInputStatus(InputStatusEnum s, const std::any& data1 = {}, const std::any& data2 = {});
    void AdjustScrollRectPosWhenReply(float d);
    Engine::Routine ScrollToBottomAfterTheMove();
    void KillWaitExecuteTask();

    // ---- actions ----
    void CheckChatStatus(bool immediately);
    void OnValidInputBtnClick();
    void OnBgBtnClick();
    void OnValidSendBtnClick();
    void TopicSelected(const DialogueInfo& info);
    void OptionSelected(int index, const std::string& text);
    bool RecordNewChat(int dlgId);
    void AddMsg(const ChatMsgPtr& msg);
    void SetHeadTitle(bool typing);
    void OnItemClick(int index, const std::any& clickData);
    void OnBackBtnClick();
    void OnHomeBtnClick();
    void OnChatRecordBtnClick();
    void OnRecoveryNameBtnClick();
    void OnModifyNameBtnClick();
    void HideTexture();

    // ---- guide hooks ----
    bool HandleGuideStart(const GuideAction* action) override;
    bool HandleGuideAction(const GuideAction* action, Engine::GameObject* target, std::function<void()> callback) override;
    Engine::RectTransform* HandleGuideUIData(const GuideAction* action, const std::string& uidata) override;

    // ---- parts ----
    MessageChatValidStatus* validStatus() const;
    MessageChatChooseStoryStatus* chooseStoryStatus() const;
    MessageChatChooseOptionStatus* chooseOptionStatus() const;
    Engine::LoopListView* chatListView() const;
    Engine::Button* viewport() const;
    CommonTopBarInfo* topRoot() const;
    Engine::Text* title() const;
    Engine::Text* normalinputstate() const;
    Engine::GameObject* lovehead() const;
    Engine::Text* chrName() const;
    Engine::Text* inputstate() const;
    Engine::Button* chatRecordBtn() const;
    Engine::GameObject* nameCtrlRoot() const;
    Engine::GameObject* ShowTexture() const;
    Engine::RawImage* Texture() const;
    Engine::Button* TextureBgBtn() const;
    Engine::GameObject* IntroBg() const;
    Engine::Text* IntroTxt() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnHide() override;
    void OnClose() override;
    void OnDisable() override;
    void ClearUIComponents() override;
    void OnAfterDestroy() override;

private:
    void Bind();
    Engine::Routine Opening();
    Engine::Routine ScrollToBottom();
    Engine::Routine ChatOver();
    void OfferTopics();
    void SendChoice(int n);
    void JumpToBottom();
    void ResetState();
    void StopTags();
    void Leave(bool alsoContacts);
    Engine::LoopListViewItem* BuildRow(Engine::LoopListView* view, int index);
    void MoveTo(Engine::Component* part, float y, const char* tag, std::function<void()> done = {});
    void PlaceAt(Engine::Component* part, float y);

    void OnDialogueDataUpdate(int key, const EventArgs& args);
    void OnMessageNewMsg(int key, const EventArgs& args);
    void OnMessageWaitAnswer(int key, const EventArgs& args);
    void OnMessageInputting(int key, const EventArgs& args);
    void OnMessageChatOver(int key, const EventArgs& args);
    void OnPlayerDataUpdate(int key, const EventArgs& args);
    void OnSimulationClick(int key, const EventArgs& args);

    std::shared_ptr<MessageChatPanelData> mData = std::make_shared<MessageChatPanelData>();
    std::vector<IMessageInputstatus*> _InputStatusRoot;
    Engine::Ref<MessageChatValidStatus> validStatus_;
    Engine::Ref<MessageChatChooseStoryStatus> chooseStoryStatus_;
    Engine::Ref<MessageChatChooseOptionStatus> chooseOptionStatus_;
    Engine::Ref<Engine::Image> bg_;
    Engine::Ref<Engine::LoopListView> chatListView_;
    // The chat list's place and size as the template has them, which a raised input area shrinks.
    std::optional<std::pair<Engine::Vector2, Engine::Vector2>> listBase_;
    Engine::Ref<Engine::ScrollRect> chatScroll_;
    Engine::Ref<Engine::Button> viewport_;
    Engine::Ref<CommonTopBarInfo> topRoot_;
    Engine::Ref<Engine::Text> title_, normalinputstate_, chrName_, inputstate_, IntroTxt_;
    Engine::Ref<Engine::GameObject> lovehead_, nameCtrlRoot_, ShowTexture_, IntroBg_;
    Engine::Ref<Engine::Button> chatRecordBtn_, modifyChrNameBtn_, closeModifyBtn_, modifyNameBtn_, recoveryNameBtn_;
    Engine::Ref<Engine::RawImage> Texture_;
    Engine::Ref<Engine::Button> TextureBgBtn_;
    Engine::RoutineHandle openingRoutine_;
};

}  // namespace Norvane
