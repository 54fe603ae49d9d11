// The chat history from its shipped templates: the finished chats latest first and the starred
// ones, the replayed chat's introduction deciding the list's place and height, and the picture
// overlay opened only for an emoji named by a number above 100000.
#include "chat/history/MessageRecordPanel.h"

#include "chat/ChatTestSupport.h"
#include "chat/history/MessageRecordChatPanel.h"
#include "chat/history/MessageRecordItem.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/DialogData.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/TableRegistry.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Sets up three finished chats, one of them starred, from rows written here and the shipped
// layouts, so the tests can expect exact titles, order and sizes.
class MessageRecordPanelTest : public chattest::ChatNetTest {
protected:
    void SetUp() override {
        chattest::ChatNetTest::SetUp();
        // The second test expects an intro of "0" to show no introduction (1001) and real text to
        // show one (1003). The row of 1005 has chr 9, yet the first test expects it in the list
        // opened for character 1.
        chattest::WriteTable(world, "DialogueTable", R"(
            {"id":1,"dlgid":1001,"name":"初见","type":1,"chr":1,"intro":"0"},
            {"id":3,"dlgid":1003,"name":"来信","type":2,"chr":1,"intro":"一行"},
            {"id":5,"dlgid":1005,"name":"远方","type":2,"chr":9,"intro":"0"})");
        chattest::WriteTable(world, "EmojiTable", R"({"id":100001,"name":"100001","resource":"pb"},{"id":100002,"name":"[b]","resource":"pc"})");
        TableRegistry::ResetAll();  // the rows above replace the fixture's
        // One node of lines with two comments and next -1: the replay has the numbered picture at
        // index 0 and the other at index 1, then ends.
        chattest::WriteContent(world, "Data/DS/1001.json",
                               R"({"nodes":[{"uType":0,"comment":[{"text":"看","spriteName":"100001"},{"text":"也看","spriteName":"[b]"}],"next":[-1]}]})");
        for (const char* path : {"Blueprints/UI/MessageRecordPanel.json", "Blueprints/UI/MessageRecordChatPanel.json",
                                 "Prefabs/UI/Message/MessageRecordItem.prefab.json", "Prefabs/UI/Message/CharacterItem.prefab.json",
                                 "Prefabs/UI/Message/PlayerItem.prefab.json", "Data/AtlasConfig.json", "Textures/Atlas/message.json"})
            chattest::CopyBundled(world, path);
        // Comes after the copying above, so that the atlas configuration is in place when the
        // manager starts.
        AtlasManager::Instance()->Init();
        SetPlayer({{1, 0}});
        // The finish times 100, 300 and 200 do not follow the ids, so neither insertion order nor
        // sorting by id would give the expected 1003, 1005, 1001.
        for (auto [id, finished] : {std::pair{1001, 100}, std::pair{1003, 300}, std::pair{1005, 200}}) {
            auto d = chattest::Dlg(id, 1, 1, id * 10);
            d->set_read_dt(finished);
            proxy->UpdateDialogueData(d);
        }
        // The ordered list and the lookup by id are set together and must agree on 1003.
        proxy->allDlgStarList = {1003};
        proxy->allDialogueStar = {{1003, true}};
    }
    // Opens the replay directly from the chat's record, without going through the list panel, and
    // steps one frame of zero length before handing the panel back.
    MessageRecordChatPanel* Replay(int dlgid) {
        auto data = std::make_shared<MessageRecordChatPanelData>();
        data->MsgList = proxy->GetChatRecord(dlgid);
        auto* panel = UIMgr::OpenPanel<MessageRecordChatPanel>(UILevel::Level2, data, false);
        world.StepFrames(1, 0.0);
        return panel;
    }
};

TEST_F(MessageRecordPanelTest, FinishedChatsAreListedLatestFirstAndTheStarredOnTheirTab) {
    auto data = std::make_shared<MessageRecordPanelData>();
    data->chrId = 1;
    auto* panel = UIMgr::OpenPanel<MessageRecordPanel>(UILevel::Level2, data, false);
    ASSERT_NE(panel, nullptr);
    world.StepFrames(1, 0.0);
    auto ids = [&] {
        std::vector<int> out;
        for (const ChatRecordPtr& r : panel->recordList) out.push_back(r->DlgId);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int>{1003, 1005, 1001}));
    Engine::LoopListViewItem* second = panel->loopListView()->GetShownItemByItemIndex(1);
    ASSERT_NE(second, nullptr);
    auto* row = second->gameObject()->GetComponent<MessageRecordItem>();
    EXPECT_EQ(row->dlgTitle()->text(), "远方");
    EXPECT_EQ(row->starBtn()->gameObject()->GetComponent<Engine::Image>()->sprite(), MessageRecordItem::kStarOff);
    panel->OnTableClick(1);
    EXPECT_EQ(ids(), (std::vector<int>{1003}));
}

TEST_F(MessageRecordPanelTest, TheIntroductionPlacesTheListAndOnlyANumberedPictureOpensTheOverlay) {
    struct Case {
        int dlgid;
        bool intro;
        // With an introduction the list sits 16.33 lower and loses 32.65 of height, about twice
        // the shift. For a centred pivot that leaves the bottom edge at about -561.35 in both
        // cases.
        float y, height;
    } cases[] = {{1001, false, -84.67f, 953.35f}, {1003, true, -101, 920.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dlgid);
        MessageRecordChatPanel* panel = Replay(c.dlgid);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->msgIntroBg()->activeSelf(), c.intro);
        auto* rect = dynamic_cast<Engine::RectTransform*>(panel->chatListView()->transform());
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.y);
        EXPECT_FLOAT_EQ(rect->rect().height, c.height);
        EXPECT_FLOAT_EQ(rect->rect().width, MessageRecordChatPanel::kListWidth);
        // Closed, and a frame stepped, before the next case opens the same panel type with other
        // data.
        UIMgr::ClosePanel<MessageRecordChatPanel>();
        world.StepFrames(1, 0.0);
    }
    MessageRecordChatPanel* panel = Replay(1001);
    // An ASSERT, because the clicks below need rows 0 and 1 to exist.
    ASSERT_EQ(panel->_MsgList.size(), 2u) << "no title and no end rows";
    EXPECT_EQ(panel->chattitle()->text(), "初见");
    // The name that is not a number is clicked first, while the overlay is still closed; after the
    // other click an open overlay would say nothing about this row.
    panel->OnItemClick(1, std::any());
    EXPECT_FALSE(panel->showTexture()->activeSelf()) << "a name that is not a number";
    panel->OnItemClick(0, std::any());
    EXPECT_TRUE(panel->showTexture()->activeSelf());
    EXPECT_TRUE(panel->popTexture()->gameObject()->activeSelf());
    chattest::Click(panel->popTextureBgBtn());
    EXPECT_FALSE(panel->showTexture()->activeSelf());
}

}  // namespace
}  // namespace Norvane
