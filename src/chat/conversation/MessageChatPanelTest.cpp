// The chat screen and its input area from the shipped templates: the chat status decided at
// opening, a topic chosen and sent (title row, the chat started at node 0 with the player's
// opening answer), an answer chosen and sent, the end mark after the chat, the refusal of a chat
// that cannot be recorded, the chooser rules (tabs, three answers at most, the long line), the
// swipe that closes the screen and the picture viewer.
#include "chat/conversation/MessageChatPanel.h"

#include "chat/ChatTestSupport.h"
#include "chat/conversation/ChatOptionItem.h"
#include "chat/conversation/MessageChatChooseOptionStatus.h"
#include "chat/conversation/MessageChatChooseStoryStatus.h"
#include "chat/conversation/MessageChatValidStatus.h"
#include "chat/messages/MessageSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PFinishDialogs.h"
#include "tables/CharacterModel.h"
#include "tables/DialogueModel.h"
#include "ui/resources/TableRegistry.h"
#include "engine/ui/RawImage.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// A null part counts as hidden. Only the object's own flag is read, so a part under a hidden
// parent still counts as shown.
bool Shown(Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
bool Shown(Engine::GameObject* go) { return go && go->activeSelf(); }
bool Interactable(Engine::Button* b) { return b && b->interactable(); }

// 1002 (daily): the player's opening line (node 0), the character's greeting, four answers, a
// last line. 1001 (story card, type 1), 1004 (type 6, character 2).
constexpr const char* kDaily = R"({"nodes":[
    {"uType":1,"comment":[{"text":"早上好"}],"next":[1]},
    {"uType":0,"comment":[{"text":"早啊"}],"next":[2]},
    {"uType":1,"comment":[{"text":"A"},{"text":"B"},{"text":"C"},{"text":"D"}],"next":[3,3,3,3]},
    {"uType":0,"comment":[{"text":"好的"}],"next":[-1]}]})";

// SetUp gives two characters, the dialogue tables and two dialogues listed for character 1. A test
// then calls Open for a fresh panel and Run to let time and network answers pass. Tests read the
// panel's public state directly and drive it through real button clicks or through its public
// methods.
class MessageChatPanelTest : public chattest::ChatNetTest {
protected:
    void SetUp() override {
        chattest::ChatNetTest::SetUp();
        chattest::WriteTable(world, "DialogueTable", R"(
            {"id":1,"dlgid":1001,"name":"初见","type":1,"chr":1,"priority":1,"intro":"i1","introChat":"c1"},
            {"id":2,"dlgid":1002,"name":"日常","type":3,"chr":1,"priority":5,"intro":"聊聊天","introChat":"早上好"},
            {"id":3,"dlgid":1003,"name":"来信","type":2,"chr":1,"aiPush":true},
            {"id":4,"dlgid":1004,"name":"晚安","type":6,"chr":2,"loveMsg":1})");
        TableRegistry::ResetAll();  // the dialogue rows above replace the fixture's
        // The two emoji sit on either side of the picture rule: 100000 equals kPictureEmojiFloor
        // and 100001 is the first id above it.
        chattest::WriteTable(world, "EmojiTable", R"({"id":100000,"name":"[a]","resource":"pa"},{"id":100001,"name":"[b]","resource":"pb"})");
        chattest::WriteContent(world, "Data/DS/1002.json", kDaily);
        // The shipped templates and the atlas files have to be in the test world before
        // AtlasManager's Init and before a panel is opened from them.
        for (const char* path : {"Blueprints/UI/MessageChatPanel.json", "Prefabs/UI/Message/CharacterItem.prefab.json",
                                 "Prefabs/UI/Message/PlayerItem.prefab.json", "Prefabs/UI/Message/SystemInfoItem.prefab.json",
                                 "Prefabs/UI/Message/TopicInfoItem.prefab.json", "Prefabs/UI/Message/ChatStoryItem.prefab.json",
                                 "Data/AtlasConfig.json", "Textures/Atlas/message.json"})
            chattest::CopyBundled(world, path);
        AtlasManager::Instance()->Init();
        SetPlayer({{1, 0}, {2, 0}});
        // Only 1002 and 1001 are entered as dialogues the server lists, and recording a new chat
        // depends on that list. The last argument is the uuid the chat record is later expected to
        // carry.
        proxy->UpdateDialogueData(chattest::Dlg(1002, 0, 1, 10021));
        proxy->UpdateDialogueData(chattest::Dlg(1001, 0, 1, 10011));
        // The finished chat is reported with this request. The empty response gives it an answer,
        // so that Run's wait for pending sends can end.
        Serve(Protocol::PFinishDialogs::Tag, std::make_shared<SprotoType::PFinishDialogs::response>());
    }

    // The character's data is taken from the player proxy, so a test that needs a special state,
    // such as a partner, sets it there before calling this. The two frames of 0 s let the opening
    // routine advance without using up any of the timed delays.
    MessageChatPanel* Open(int chr, std::vector<DialogueInfo> topics, std::vector<ChatRecordPtr> records = {}) {
        auto data = std::make_shared<MessageChatPanelData>();
        data->_TheTopicList = std::move(topics);
        data->_TheThreeTopicOfTheLast = std::move(records);
        data->_CharacterInfo = ProxyManager::GetProxy<PlayerInfoProxy>()->GetCharacterInfoById(chr);
        panel = UIMgr::OpenPanel<MessageChatPanel>(UILevel::Level2, data, false);
        EXPECT_NE(panel, nullptr);
        world.StepFrames(2, 0.0);
        return panel;
    }
    static DialogueInfo Topic(int dlgid, std::int64_t uuid) { return DialogueInfo{dlgid, uuid, 0}; }
    // Moves the clock in steps of 0.1 s and after each one pumps until no send is pending, so an
    // answer is handled before more time passes. The length rounds up to whole steps: Run(0.05)
    // still makes one.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            world.Step(0.1, 0.05);
            PumpUntil([&] { return NetSender::PendingCount() == 0; });
        }
    }
    // Reads the message list behind the rows, not the row objects, so scrolling and recycling in
    // the list view have no effect on it.
    std::vector<int> RowTypes() const {
        std::vector<int> out;
        for (const ChatMsgPtr& m : panel->_MsgList) out.push_back(m->type);
        return out;
    }

    // The panel from the last Open. After a ClosePanel the looping tests call Open before they use
    // it again.
    MessageChatPanel* panel = nullptr;
};

// With neither topics nor a chat the status is still ChooseTopic, but the chooser stays down and
// the row has no placeholder. Tapping the row is what raises the chooser, which then shows its
// empty tip.
TEST_F(MessageChatPanelTest, WithoutTopicsOrChatTheInputRowIsEmptyAndOpensAnEmptyChooser) {
    Open(1, {});
    EXPECT_EQ(panel->_ChatStatusEnum, ChatStatusEnum::ChooseTopic);
    EXPECT_EQ(panel->_InputStatus, InputStatusEnum::valid);
    EXPECT_TRUE(panel->_MsgList.empty());
    EXPECT_EQ(panel->validStatus()->text(), "");
    EXPECT_TRUE(Interactable(panel->validStatus()->inputBtn()));
    chattest::Click(panel->validStatus()->inputBtn());
    EXPECT_EQ(panel->_InputStatus, InputStatusEnum::ChooseTopic);
    EXPECT_TRUE(Shown(panel->chooseStoryStatus()));
    EXPECT_TRUE(Shown(panel->chooseStoryStatus()->emptyTips()));
}

TEST_F(MessageChatPanelTest, ATopicIsChosenSentAnsweredAndEndsWithItsMark) {
    Open(1, {Topic(1001, 10011), Topic(1002, 10021)});
    // Topics and no chat: the chooser rises at once, on the first tab holding a topic.
    EXPECT_EQ(panel->_InputStatus, InputStatusEnum::ChooseTopic);
    EXPECT_EQ(panel->validStatus()->text(), "") << "the placeholder is cleared as the chooser rises";
    MessageChatChooseStoryStatus* topics = panel->chooseStoryStatus();
    EXPECT_EQ(topics->_CurTable, 1);
    ASSERT_EQ(topics->_ShowInfos.size(), 1u);
    topics->OnTableClick(1);
    ASSERT_EQ(topics->_ShowInfos.size(), 1u);
    // Choosing fills the row with 1002's introChat and the intro box with its intro. The chat
    // itself starts with the send click below.
    topics->OnItemClick(0);
    EXPECT_EQ(panel->validStatus()->text(), "早上好") << "the topic's opening line";
    EXPECT_TRUE(Shown(panel->IntroBg()));
    EXPECT_EQ(panel->IntroTxt()->text(), "聊聊天");
    EXPECT_TRUE(Interactable(panel->validStatus()->sendBtn()));

    chattest::Click(panel->validStatus()->sendBtn());
    EXPECT_FALSE(Shown(panel->IntroBg()));
    EXPECT_EQ(panel->_ChatStatusEnum, ChatStatusEnum::Chatting);
    EXPECT_EQ(panel->_InputStatus, InputStatusEnum::Option);
    // ASSERT ends the test on an empty list, where reading element 0 below would be undefined
    // behaviour.
    ASSERT_FALSE(panel->_MsgList.empty());
    EXPECT_EQ(panel->_MsgList[0]->type, ChatMsg::Title);
    EXPECT_EQ(panel->_MsgList[0]->systemTips, "日常");
    MessageSystem* engine = MessageSystem::Instance();
    EXPECT_TRUE(engine->IsChatting(1));
    ASSERT_TRUE(panel->_CurrentChatRecord);
    EXPECT_EQ(panel->_CurrentChatRecord->uuid, 10021);
    // Open handed in no records, so a count of 1 means the send added the new record to the
    // panel's own data.
    EXPECT_EQ(panel->data()._TheThreeTopicOfTheLast.size(), 1u);
    EXPECT_EQ(panel->validStatus()->text(), "") << "the line is not sent as text";
    EXPECT_TRUE(Shown(panel->chooseOptionStatus()->msgAnswer())) << "no answers yet";
    EXPECT_FALSE(Interactable(panel->validStatus()->sendBtn()));
    EXPECT_FALSE(Interactable(panel->validStatus()->inputBtn()));

    // The engine took answer 0 at node 0 (the player's opening line), then types and offers four.
    Run(4);
    EXPECT_EQ(RowTypes(), (std::vector<int>{ChatMsg::Title, ChatMsg::Player, ChatMsg::Character}));
    EXPECT_EQ(panel->_WaitAnswers.size(), 4u);
    Run(2);
    EXPECT_EQ(panel->_InputStatus, InputStatusEnum::Option) << "raised again 1.5 s after the offer";
    MessageChatChooseOptionStatus* answers = panel->chooseOptionStatus();
    EXPECT_TRUE(Shown(answers->ChatItem(2)));
    // Index 3 is "D". It is among the four waiting answers, but the chooser has items 0 to 2 only,
    // so the tap must leave the selection at -1.
    answers->OnItemClick(3);
    EXPECT_EQ(panel->_PreSelection, -1) << "a fourth answer is never shown";
    answers->OnItemClick(1);
    EXPECT_EQ(panel->validStatus()->text(), "B");
    EXPECT_FALSE(Interactable(answers->ChatItem(1)->itemBtn())) << "the chosen look";
    chattest::Click(panel->validStatus()->sendBtn());
    // Sending carries the tapped index, 1 for "B", into selection and ends the wait for an answer.
    EXPECT_EQ(panel->selection, 1);
    EXPECT_FALSE(panel->waitforSelect);
    // After a send, re-entering Option without data: the waiting mark, both buttons off.
    panel->SetInputStatus(InputStatusEnum::Option);
    EXPECT_TRUE(Shown(answers->msgAnswer()));
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Shown(answers->ChatItem(k)));
    EXPECT_FALSE(Interactable(panel->validStatus()->sendBtn()));
    EXPECT_FALSE(Interactable(panel->validStatus()->inputBtn()));

    // Chat over: the end mark comes 1.5 s later.
    bool over = false;
    // The handler keeps a reference to over, so over is declared before the token and outlives it.
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnMessageChatOver, [&](int, const EventArgs&) { over = true; });
    // Gives the chat at most 200 steps, about 20 s, and stops at the first step that sees the
    // event. The end mark's delay has then run for less than about 0.1 s: after Run(1.2) it is at
    // most near 1.3 s, and after Run(0.5) it is at least 1.7 s, on either side of 1.5 s.
    for (int i = 0; i < 200 && !over; ++i) Run(0.1);
    ASSERT_TRUE(over);
    EXPECT_EQ(panel->_InputStatus, InputStatusEnum::Invalid);
    EXPECT_NE(panel->_MsgList.back()->type, ChatMsg::End);
    Run(1.2);
    EXPECT_NE(panel->_MsgList.back()->type, ChatMsg::End) << "not before 1.5 s";
    Run(0.5);
    EXPECT_EQ(panel->_MsgList.back()->type, ChatMsg::End);
    EXPECT_EQ(panel->_MsgList.back()->systemTips, "【日常】");
}

// Covers both reasons for refusing a record. In each case the send must start no chat in the
// engine and leave the status and the input height as they were.
TEST_F(MessageChatPanelTest, AChatThatCannotBeRecordedIsNotStarted) {
    struct Case {
        const char* what;
        bool shownAlready;
        int dlgid;
    } cases[] = {{"already among the shown records", true, 1002}, {"not listed by the server", false, 1001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The comma makes both clear calls the body of the if. This case runs last because the
        // lists stay empty for the rest of the test, while the first case needs them filled so
        // that only the shown record can cause the refusal.
        if (!c.shownAlready) proxy->dialogDatasList->clear(), proxy->allDialogues.clear();
        std::vector<ChatRecordPtr> shown;
        // The topic below carries uuid 1, not this record's 10021, so the refusal rests on the
        // dialogue id 1002 that both share.
        if (c.shownAlready) shown.push_back(NewRecord(1002, 10021, 1));
        Open(1, {Topic(c.dlgid, 1)}, shown);
        panel->TopicSelected(Topic(c.dlgid, 1));
        // Read after the topic is selected, since its line may already have changed the height.
        // The refused send must not change it again.
        const float extra = panel->InputFieldExtraHeight;
        panel->OnValidSendBtnClick();
        EXPECT_FALSE(MessageSystem::Instance()->IsChatting(1));
        EXPECT_EQ(panel->_ChatStatusEnum, ChatStatusEnum::ChooseTopic);
        EXPECT_EQ(panel->InputFieldExtraHeight, extra);
        // The next case needs a new panel with its own records, so this one is closed and given a
        // frame first.
        UIMgr::ClosePanel<MessageChatPanel>();
        world.StepFrames(1, 0.0);
    }
}

TEST_F(MessageChatPanelTest, TheChoosersShowTheRightTabAndTheRowGrowsWithin120) {
    Open(2, {Topic(1004, 10041)});
    EXPECT_EQ(panel->chooseStoryStatus()->_CurTable, 2) << "type 6 topics sit on tab 2";
    EXPECT_EQ(panel->chooseStoryStatus()->highlighted(), 2);

    MessageChatValidStatus* input = panel->validStatus();
    // One short line stays under the minimum text height of 60, so nothing is added to the row.
    const float one = input->SetContent("短");
    EXPECT_EQ(one, 0);
    std::string longLine;
    for (int i = 0; i < 300; ++i) longLine += "长";
    // 300 characters wrap far past the limit, so the text is held at 180. The extra is 180 - 60 =
    // 120, and the row below becomes 115 + 120 = 235.
    const float extra = input->SetContent(longLine);
    EXPECT_EQ(extra, 120);
    auto* row = dynamic_cast<Engine::RectTransform*>(input->transform());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rect().height, 235);
}

// Two conditions are tested apart. The drag from 200 covers 500 pixels but starts too far from the
// edge; the two from 100 start near enough and cover 350 and 351, of which only the longer one
// closes the screen.
TEST_F(MessageChatPanelTest, ASwipeFromTheLeftEdgeBeyond350PixelsCloses) {
    struct Case {
        const char* what;
        float from, to;
        bool closes;
    } cases[] = {{"starts at 200", 200, 700, false}, {"exactly 350", 100, 450, false}, {"351 from 100", 100, 451, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(1, {});
        Engine::Input::Drag({c.from, 300}, {c.to, 300}, 12);
        world.RunInput();
        world.StepFrames(2, 0.0);
        EXPECT_EQ(UIMgr::GetPanel<MessageChatPanel>() == nullptr, c.closes);
        // Runs for the closing case too, where the swipe has already closed the panel.
        UIMgr::ClosePanel<MessageChatPanel>();
        world.StepFrames(1, 0.0);
    }
}

TEST_F(MessageChatPanelTest, OnlyAPictureAbove100000OpensTheViewer) {
    Open(1, {});
    Engine::GameObject* pictureObject = Engine::GameObject::Create("tapped");
    auto* picture = pictureObject->AddComponent<Engine::Image>();
    for (const char* name : {"[a]", "[b]"}) {
        auto msg = std::make_shared<ChatMsg>();
        // The list starts empty, so "[a]" (100000) lands at index 0 and "[b]" (100001) at index 1,
        // the indexes passed to OnItemClick below.
        msg->content.spriteName = name;
        panel->_MsgList.push_back(msg);
    }
    // std::any keeps the exact type it was given, so the image is passed as a Ref to Graphic. A
    // Ref to Image would be a different type to any_cast.
    panel->OnItemClick(0, Engine::Ref<Engine::Graphic>(picture));
    EXPECT_FALSE(Shown(panel->ShowTexture())) << "emoji 100000 is a sticker";
    panel->OnItemClick(1, std::any());
    EXPECT_FALSE(Shown(panel->ShowTexture())) << "not the tapped picture";
    panel->OnItemClick(1, Engine::Ref<Engine::Graphic>(picture));
    EXPECT_TRUE(Shown(panel->ShowTexture()));
    // 30 frames of 0.02 s give the viewer 0.6 s to reach its final size before it is read.
    world.StepFrames(30, 0.02);
    auto* rect = dynamic_cast<Engine::RectTransform*>(panel->Texture()->transform());
    EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2{750, 750}));
    chattest::Click(panel->TextureBgBtn());
    EXPECT_FALSE(Shown(panel->ShowTexture()));
}

TEST_F(MessageChatPanelTest, APartnerHasItsHeaderAndRestoringANameAlreadyInUseAsksNothing) {
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // State 1 makes character 1 a partner, which swaps the plain title for the lovehead header. It
    // is set before Open so that the opening sees it.
    player->GetCharacterInfoById(1)->set_cp_state(1);
    player->GetCharacterInfoById(1)->set_cp_nickname("A");  // the table name
    Open(1, {});
    EXPECT_TRUE(Shown(panel->lovehead()));
    EXPECT_FALSE(Shown(panel->title()));
    EXPECT_EQ(panel->chrName()->text(), "A");
    QEventSystem::SendEvent(GameSystemEvents::OnMessageInputting, EventArgs{1});
    EXPECT_EQ(panel->inputstate()->text(), MessageChatPanel::kTyping);
    QEventSystem::SendEvent(GameSystemEvents::OnMessageInputting, EventArgs{2});
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate);
    EXPECT_EQ(panel->inputstate()->text(), "") << "another character's typing changes nothing; the update clears it";
    // The nickname already equals the table name, so there is nothing to restore and no message
    // box may appear.
    panel->OnRecoveryNameBtnClick();
    EXPECT_EQ(MessageBox::Current(), nullptr);
}

}  // namespace
}  // namespace Norvane
