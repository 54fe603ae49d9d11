// The phone chat in the running program: after a guest login against the local server the
// dialogue service fetches the server dialogues, the recent chats and the stars, in that order,
// and the server pushes the pushed chat of character 1. The main screen's showing starts it, and
// the console's steps play it on game time: its first line at once, the next after the typing
// pause, then it waits for the player's answer; answered as the chat screen would, it ends and
// is reported, the server marks the dialogue read and pays its reward, and the record
// rebuilds into the whole chat with its end mark. The whisper service fetches character 1's
// whispers, whose badge is on.
#include "app/testing/EndToEnd.h"

#include "chat/contacts/MessageListPanel.h"
#include "chat/conversation/MessageChatPanel.h"
#include "chat/messages/DialogueModelChat.h"
#include "chat/messages/MessageSystem.h"
#include "chat/service/DialogueProxy.h"
#include "chat/service/WhisperProxy.h"
#include "core/services/ProxyManager.h"
#include "localserver/LocalServerState.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DialogData.h"
#include "protocol/SprotoType/PFinishDialogs.h"
#include "protocol/SprotoType/PGetChrWhisper.h"
#include "ui/panels/UIMgr.h"
#include "ui/atlas/AtlasManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace Norvane::App {
namespace {

using Norvane::DialogueProxy;
using Norvane::MessageSystem;

// The chat requests the server received, in order.
std::vector<int> ChatRequests(const Norvane::LocalGameServer& server) {
    std::vector<int> out;
    for (const auto& r : server.Received())
        if (r.tag >= Protocol::PGetDialogs::Tag && r.tag <= Protocol::PFinishDialogs::Tag) out.push_back(r.tag);
    return out;
}

TEST(ChatEndToEndTest, ThePushedChatOfCharacterOnePlaysToItsEndAndIsReported) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* dialogues = Norvane::ProxyManager::GetProxy<DialogueProxy>();
    ASSERT_NE(dialogues, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return !dialogues->GetPushDlg().empty(); }, 5));
    EXPECT_EQ(ChatRequests(e2e.server()), (std::vector<int>{Protocol::PGetDialogs::Tag, Protocol::PGetChrRecentDialogs::Tag,
                                                            Protocol::PGetStarDialog::Tag}));
    EXPECT_EQ(dialogues->dialogDatasList->size(), 6u);
    EXPECT_EQ(dialogues->GetPushDlg(), (std::vector<std::int64_t>{10051, 0, 0, 0}));
    EXPECT_EQ(dialogues->allDlgStarList, (std::vector<int>{1007}));
    ASSERT_NE(dialogues->GetChatRecords(1), nullptr);
    ASSERT_EQ(dialogues->GetChatRecords(1)->size(), 2u) << "the read chat and the pushed one";
    EXPECT_EQ(dialogues->GetChatRecords(1)->front()->Answers, (std::vector<int>{0, 1}));
    EXPECT_EQ(dialogues->GetChatRecords(1)->back()->DlgId, 1005);
    EXPECT_EQ(dialogues->GetTopics(2).size(), 1u);
    EXPECT_EQ(dialogues->GetAllChatRecords(1).size(), 1u);
    ASSERT_NE(Norvane::AtlasManager::Instance(), nullptr);
    EXPECT_NE(Norvane::AtlasManager::Instance()->GetEmojiIcon("Smile "), nullptr) << "emoji through the chat's table";

    // The main screen's showing has started the pushed chat; the console's steps play it.
    MessageSystem* chats = MessageSystem::TryInstance();
    ASSERT_NE(chats, nullptr);
    ASSERT_TRUE(chats->IsChatting(1));
    const Norvane::ChatRecordPtr record = chats->CurChatRecord(1);
    ASSERT_TRUE(record);
    EXPECT_EQ(dialogues->GetChatRecords(1)->back(), record);
    EXPECT_EQ(record->DlgId, 1005);
    EXPECT_TRUE(record->NewReply) << "the character has written";
    // Its two lines take the typing pause of the second (about 2.3 s): then it waits.
    e2e.Run("step 5\n");
    EXPECT_TRUE(record->WaitReply) << "typed, then the choice";
    EXPECT_EQ(record->Progress, 2);
    EXPECT_EQ(chats->GetWaitAnswers(1).size(), 2u);
    EXPECT_EQ(Norvane::DialogueModelChat::LoadRecord(*record, true, true).size(), 3u) << "title and the two lines";

    // Answered as the chat screen does: the chat ends, is reported and marked over.
    const auto diamonds = [&] { return e2e.server().WithState([](Norvane::LocalServerState& s) { return s.player->diamond(); }); };
    const int diamondsBefore = diamonds();
    chats->Answer(1, 0);
    ASSERT_TRUE(e2e.StepUntil([&] { return record->over == 1; }, 10));
    EXPECT_FALSE(chats->IsChatting(1));
    auto report = e2e.server().LastRequest<SprotoType::PFinishDialogs>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->id(), 1005);
    EXPECT_EQ(report->uuid(), 10051);
    EXPECT_EQ(report->data(), "0");
    ASSERT_TRUE(report->rewards());
    EXPECT_EQ(*report->rewards(), (std::vector<std::int32_t>{300}));
    EXPECT_EQ(diamonds(), diamondsBefore + 10) << "the reward is paid";
    const auto chat = Norvane::DialogueModelChat::LoadRecord(*record, true, true);
    ASSERT_EQ(chat.size(), 6u);
    EXPECT_EQ(chat.back()->systemTips, "【深夜来信】");
    EXPECT_EQ(chat[3]->content.text, "还没呢。");
    // A second call starts nothing: the pushed dialogue has its record.
    dialogues->RequestPushDialogue();
    EXPECT_FALSE(chats->IsChatting(1));

    // Character 1's whispers: two listened to, one not: the badge is on.
    auto* whispers = Norvane::ProxyManager::GetProxy<Norvane::WhisperProxy>();
    ASSERT_NE(whispers, nullptr);
    bool fetched = false;
    whispers->RequestWhisperData(1, [&] { fetched = true; });
    ASSERT_TRUE(e2e.StepUntil([&] { return fetched; }, 5));
    EXPECT_EQ(whispers->GetChrWhisperData(1).size(), 3u);
    EXPECT_TRUE(whispers->GetRedPoint({Norvane::WhisperProxy::kWhisperBadge, 1}));
    EXPECT_FALSE(whispers->GetRedPoint({Norvane::WhisperProxy::kWhisperBadge, 2}));
}

// From the main screen's message button the player opens the contacts, opens the chat of
// character 2, starts its topic, answers it and sees the end mark; the server has the chat read
// and pushes it back, the character's history lists it and replays it, and the player goes back
// to the main screen.
TEST(ChatEndToEndTest, ThePlayerStartsAndAnswersATopicFromTheContactList) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* dialogues = Norvane::ProxyManager::GetProxy<DialogueProxy>();
    ASSERT_TRUE(e2e.StepUntil([&] { return !dialogues->GetPushDlg().empty(); }, 5));

    std::string out = e2e.Run("click message\nstep 1\n");
    auto* contacts = Norvane::UIMgr::GetPanel<Norvane::MessageListPanel>();
    ASSERT_NE(contacts, nullptr) << out;
    ASSERT_GE(contacts->characterInfoList.size(), 2u);
    EXPECT_EQ(contacts->characterInfoList[0]->id(), 1) << "the pushed chat runs";
    EXPECT_EQ(contacts->characterInfoList[1]->id(), 2) << "a topic";
    EXPECT_NE(out.find("loopListView/Content/MessageItem2 \"林夜\""), std::string::npos) << out;

    out = e2e.Run("click loopListView/Content/MessageItem2\nstep 0.5\n");
    auto* chat = Norvane::UIMgr::GetPanel<Norvane::MessageChatPanel>();
    ASSERT_NE(chat, nullptr) << out;
    EXPECT_EQ(chat->CharacterId(), 2);
    EXPECT_EQ(chat->_InputStatus, Norvane::InputStatusEnum::ChooseTopic) << "the topic chooser rises at once";
    out = e2e.Run("click chooseStoryStatus/loopListView/Content/ChatStoryItem1\nstep 0.3\n");
    EXPECT_NE(out.find("外面下雨了"), std::string::npos) << out;
    out = e2e.Run("click validStatus/sendBtn\nstep 6\n");
    EXPECT_NE(out.find("记得带伞。"), std::string::npos) << out;
    EXPECT_NE(out.find("忘了……"), std::string::npos) << "the answers are offered\n" << out;
    out = e2e.Run("click chooseOptionStatus/OptionList/chatOptionItem2\nstep 0.3\nclick validStatus/sendBtn\n");
    for (int i = 0; i < 20 && out.find("【雨天】") == std::string::npos; ++i) out = e2e.Run("step 1\n");
    EXPECT_NE(out.find("【雨天】"), std::string::npos) << out;
    EXPECT_NE(out.find("我去接你。"), std::string::npos) << out;

    auto report = e2e.server().LastRequest<SprotoType::PFinishDialogs>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->id(), 1006);
    EXPECT_EQ(report->data(), "01");
    EXPECT_EQ(dialogues->GetState(1006), -1) << "recorded";
    ASSERT_EQ(dialogues->GetAllChatRecords(2).size(), 1u) << "the history lists the chat";
    EXPECT_EQ(dialogues->GetAllChatRecords(2).front()->DlgId, 1006);

    // The history button lists the finished chat; its row replays it.
    out = e2e.Run("click chatRecordBtn\nstep 0.5\n");
    EXPECT_NE(out.find("screen MessageRecordPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("MessageRecordItem1 \"雨天\""), std::string::npos) << out;
    out = e2e.Run("click loopListView/Content/MessageRecordItem1\nstep 0.5\n");
    EXPECT_NE(out.find("screen MessageRecordChatPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("我去接你。"), std::string::npos) << out;
    out = e2e.Run("click backBtn\nstep 0.5\nclick topRoot/backBtn\nstep 0.5\n");
    EXPECT_NE(out.find("screen MessageChatPanel"), std::string::npos) << out;

    out = e2e.Run("click topRoot/backBtn\nstep 1\n");
    EXPECT_EQ(Norvane::UIMgr::GetPanel<Norvane::MessageChatPanel>(), nullptr) << out;
    ASSERT_NE(Norvane::UIMgr::GetPanel<Norvane::MessageListPanel>(), nullptr);
    EXPECT_EQ(contacts->characterInfoList[0]->id(), 1);
    out = e2e.Run("click topRoot/backBtn\nstep 1\n");
    EXPECT_EQ(Norvane::UIMgr::GetPanel<Norvane::MessageListPanel>(), nullptr) << out;
}

}  // namespace
}  // namespace Norvane::App
