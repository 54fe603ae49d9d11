// The contact list from its shipped template: each row's status line, frame and mark, the
// contact order (latest progress first, then topics, then by id), and a row tap opening the
// chat screen with the character's last five records and its topics.
#include "chat/contacts/MessageListPanel.h"

#include "chat/ChatTestSupport.h"
#include "chat/contacts/MessageItem.h"
#include "chat/conversation/MessageChatPanel.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "engine/Finder.h"
#include "engine/ui/Button.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DandelionData.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Builds a record with just the fields that the status and the sort key read, plus its id. An over
// of 0 means unfinished, so Rec(1, 0) is an open chat without any mark and Rec(1, 1) a finished
// one.
ChatRecordPtr Rec(int dlgid, int over, bool newReply = false, bool wait = false, std::int64_t lasttime = 0) {
    auto r = std::make_shared<ChatRecord>();
    r->DlgId = dlgid;
    r->over = over;
    r->NewReply = newReply;
    r->WaitReply = wait;
    r->lasttime = lasttime;
    return r;
}

// Checks the precedence as a table. The two waiting cases differ only in their topic count and
// give the same status, which shows that an open, waiting chat wins over topics; without the wait
// mark, the same topic does decide the status.
TEST(MessageItemStatus, FollowsTheMarksOfTheRecordsAndTheTopics) {
    using S = MessageItem::Status;
    struct Case {
        const char* what;
        std::vector<ChatRecordPtr> records;
        std::size_t topics;
        S status;
    } cases[] = {
        {"a new reply, with topics", {Rec(1, 0, true)}, 2, S::NewMsg},
        {"unfinished and waiting", {Rec(1, 0, false, true)}, 0, S::WaitReply},
        {"unfinished and waiting, with topics", {Rec(1, 0, false, true)}, 1, S::WaitReply},
        {"unfinished, not waiting, with topics", {Rec(1, 0)}, 1, S::NewTopic},
        {"no unfinished chat, topics", {Rec(1, 1)}, 1, S::NewTopic},
        {"unfinished, no wait, no topics", {Rec(1, 0)}, 0, S::Nothing},
        {"nothing at all", {}, 0, S::Nothing},
    };
    for (const Case& c : cases) {
        // Adds the case's description to a failure message, as the expectation inside the loop is
        // the same line for all cases.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MessageItem::StatusOf(&c.records, c.topics), c.status);
    }
}

// Tests put their data in place first and then call Open, which sets panel; Order and Row use that
// pointer unchecked and so must come after it.
class MessageListPanelTest : public chattest::ChatNetTest {
protected:
    void SetUp() override {
        chattest::ChatNetTest::SetUp();
        for (const char* path : {"Blueprints/UI/MessageListPanel.json", "Prefabs/UI/Message/MessageItem.prefab.json",
                                 "Blueprints/UI/MessageChatPanel.json", "Data/AtlasConfig.json", "Textures/Atlas/message.json",
                                 "Blueprints/Effects/Effect_Message_red.json", "Blueprints/Effects/Effect_Message_white.json"})
            chattest::CopyBundled(world, path);
        // Comes after the copies, which include the atlas config and the message atlas.
        AtlasManager::Instance()->Init();
        // Phone characters 1 to 6 (7 has type 3); 5 and 6 write on the phone only.
        SetPlayer({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    }
    MessageListPanel* Open() {
        panel = UIMgr::OpenPanel<MessageListPanel>(UILevel::Level1, nullptr, false);
        // An EXPECT rather than an ASSERT, because gtest's fatal assertions return without a value
        // and do not compile in a function that returns a pointer.
        EXPECT_NE(panel, nullptr);
        // One frame of zero length lets the list lay out its rows without moving time on, before a
        // test asks for them.
        world.StepFrames(1, 0.0);
        return panel;
    }
    std::vector<int> Order() const {
        std::vector<int> ids;
        for (const auto& c : panel->characterInfoList) ids.push_back(c->id());
        return ids;
    }
    // Takes a position in the sorted list, not a character id, and gives null for a row that is
    // not on show, so callers assert on the result.
    MessageItem* Row(int index) {
        Engine::LoopListViewItem* item = panel->loopListView()->GetShownItemByItemIndex(index);
        return item ? item->gameObject()->GetComponent<MessageItem>() : nullptr;
    }
    // Replaces all records of a character without sending an event; an open panel would not notice
    // until OnMessageListUpdate is sent.
    void Give(int chr, std::vector<ChatRecordPtr> records) { proxy->allRecord[chr]._ChatRecordList = std::move(records); }

    MessageListPanel* panel = nullptr;
};

TEST_F(MessageListPanelTest, RowsAreOrderedByProgressThenTopicsThenId) {
    Give(2, {Rec(1001, 0, false, false, 500)});
    // The finished record comes first on purpose: SortKey has to step over it and take the 900 of
    // the second one.
    Give(4, {Rec(1002, 1), Rec(1099, 0, false, true, 900)});
    Give(3, {Rec(1003, 0, true, false, 0)});  // a new reply that has not progressed yet
    proxy->UpdateDialogueData(chattest::Dlg(1004, 0, 6, 61));  // a topic of character 6
    Open();
    // The keys behind this order are 10896 for 4, 10498 for 2, 9997 for 3, 94 for 6, -1 for 1 and
    // -5 for 5. Character 3 stays ahead of the topic group although its lasttime is 0, thanks to
    // the 10000 given for a new reply.
    EXPECT_EQ(Order(), (std::vector<int>{4, 2, 3, 6, 1, 5}));

    // Rows 0 to 3 are characters 4, 2, 3 and 6. Row 1 shows that order and status follow different
    // rules: its open chat lifts it to second place, yet with no wait mark and no topics it has no
    // status line.
    struct Expect {
        int row;
        const char* tips;
        const char* frame;
        bool newmsg, redpoint, normal;
    } expects[] = {
        {0, "等待回复", "Message_img_Rolelist_informationavatarbg", true, false, false},
        {1, "", "Message_img_Rolelist_avatarbg", false, false, true},
        {2, "获得新消息", "Message_img_Rolelist_informationavatarbg", true, false, false},
        {3, "获得新话题", "Message_img_Rolelist_topicavatarbg", false, true, false},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.row);
        MessageItem* row = Row(e.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->msgtips()->text(), e.tips);
        EXPECT_EQ(row->iconbg()->sprite(), e.frame);
        EXPECT_EQ(row->newmsg()->activeSelf(), e.newmsg);
        EXPECT_EQ(row->redpoint()->activeSelf(), e.redpoint);
        EXPECT_EQ(row->normal()->activeSelf(), e.normal);
    }
    EXPECT_EQ(Row(1)->name()->text(), "B");

    // A change of the records re-sorts the list.
    proxy->allRecord[1]._ChatRecordList.push_back(Rec(1099, 0, true, false, 1000));
    // The new record gives character 1 the key 10000 + 1000 - 1 = 10999, just above the 10896 of
    // character 4. No frame is stepped before the check, so the panel has to re-sort while the
    // event is being sent.
    QEventSystem::SendEvent(GameSystemEvents::OnMessageListUpdate);
    EXPECT_EQ(Order().front(), 1);
}

TEST_F(MessageListPanelTest, ARowOpensTheChatWithTheLastFiveRecordsAndTheTopics) {
    std::vector<ChatRecordPtr> six;
    // All six records are finished, so they add nothing to the sort key; the ids 2000 to 2005 make
    // it visible which one is left out.
    for (int i = 0; i < 6; ++i) six.push_back(Rec(2000 + i, 1));
    Give(2, six);
    Give(3, {Rec(3001, 1), Rec(3002, 1), Rec(3003, 1)});
    proxy->UpdateDialogueData(chattest::Dlg(1004, 0, 2, 41));
    Open();
    // Character 2 has more records than the limit of five and loses the oldest, 2000. Character 3
    // has fewer and keeps all three.
    struct Case {
        int chr;
        std::vector<int> shown;
        std::size_t topics;
    } cases[] = {{2, {2001, 2002, 2003, 2004, 2005}, 1}, {3, {3001, 3002, 3003}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chr);
        const auto order = Order();
        // The topic gives character 2 the key 98 and moves it to the top, so positions are looked
        // up by id. An id that is not in the list would give index 6, which OnItemClick ignores,
        // and the null check on the chat panel would then fail.
        const int index = static_cast<int>(std::find(order.begin(), order.end(), c.chr) - order.begin());
        panel->OnItemClick(index);
        auto* chat = UIMgr::GetPanel<MessageChatPanel>();
        ASSERT_NE(chat, nullptr);
        std::vector<int> shown;
        for (const ChatRecordPtr& r : chat->data()._TheThreeTopicOfTheLast) shown.push_back(r->DlgId);
        EXPECT_EQ(shown, c.shown);
        // The full history is passed on as well, not only the five records to show.
        EXPECT_EQ(chat->data()._AllChatRecordList.size(), proxy->GetChatRecords(c.chr)->size());
        EXPECT_EQ(chat->data()._TheTopicList.size(), c.topics);
        EXPECT_EQ(chat->CharacterId(), c.chr);
        // Closing the chat makes sure the next round reads a newly opened panel, and lets the
        // check after the loop expect none.
        UIMgr::ClosePanel<MessageChatPanel>();
        world.StepFrames(1, 0.0);
    }
    panel->OnItemClick(99);
    EXPECT_EQ(UIMgr::GetPanel<MessageChatPanel>(), nullptr) << "an index outside the rows does nothing";
}

TEST_F(MessageListPanelTest, APartnerShowsItsNicknameAndThePartnerDandelion) {
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // The row takes the name from the info in the list and the badge's partner state from
    // GetCharacterInfoById, so this one change has to reach both.
    player->GetCharacterInfoById(1)->set_cp_state(1);
    player->GetCharacterInfoById(1)->set_cp_nickname("阿川");
    auto check = [](int chr, int days) {
        auto d = std::make_shared<SprotoType::DandelionData>();
        d->set_chr(chr);
        d->set_dandelion_a(days);
        // Has to be non-zero, as a row hides the badge when dandelion_c is 0.
        d->set_dandelion_c(1);
        return d;
    };
    auto* common = ProxyManager::GetProxy<CommonProxy>();
    // Both characters get the same number of days, so the differences expected below come from the
    // partner state alone. The entries are set before Open because the badge is decided when a row
    // is filled.
    common->_DandelionData = {check(1, 3), check(2, 3)};
    Open();
    struct Expect {
        int chr;
        const char* name;
        const char* bg;
        bool red;
    } expects[] = {{1, "阿川", "RP_img_dandelion_Loversbg", true}, {2, "B", "RP_img_dandelion_bg", false}};
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.chr);
        // Without records or topics the keys are just -id, which puts character 1 in row 0 and
        // character 2 in row 1; the check on ChrInfo confirms it.
        MessageItem* row = Row(e.chr - 1);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->ChrInfo()->id(), e.chr);
        EXPECT_EQ(row->name()->text(), e.name);
        ASSERT_TRUE(row->dandelionBtn()->gameObject()->activeSelf());
        EXPECT_EQ(row->dandelionbg()->sprite(), e.bg);
        // The effects are searched for below the icon, whose transform the row passes to
        // SetEffectActive. An effect that is not found counts as inactive in the two checks that
        // follow.
        Engine::GameObject* red = Engine::FindChild(row->dandelionicon()->gameObject(), "Effect_Message_red");
        Engine::GameObject* white = Engine::FindChild(row->dandelionicon()->gameObject(), "Effect_Message_white");
        EXPECT_EQ(red && red->activeSelf(), e.red);
        EXPECT_EQ(white && white->activeSelf(), !e.red);
    }
    // Row 2 is character 3, which has no entry in _DandelionData.
    EXPECT_FALSE(Row(2)->dandelionBtn()->gameObject()->activeSelf()) << "no check-in record";
}

}  // namespace
}  // namespace Norvane
