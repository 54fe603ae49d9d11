// The feedback board: its topics from the HTTP feedback service and the rows of a conversation.
#include "account/FeedBackClientItem.h"
#include "account/FeedBackSystemInfoItem.h"
#include "account/FeedBackSystemItem.h"
#include "account/FeedbackItem.h"
#include "account/FeedbackPanel.h"

#include "account/AccountFeature.h"
#include "engine/GameObject.h"
#include "engine/Finder.h"
#include "engine/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/http/HttpManager.h"
#include "testkit/HttpTestServer.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Norvane {
namespace {

using Detail = HttpProtoco::feedback_detail_data;

// Appends piece whole each time, so a multi-byte glyph such as 好 is never split and n counts
// glyphs, not bytes. An n of zero or less gives an empty string.
std::string Repeat(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

// Shared ground for the board's tests. The account feature is installed before each test, since
// the board is opened through UIMgr; the HTTP client sits behind a static Instance(), so it is
// disposed of after each test rather than left for the next one.
class FeedbackPanelTest : public testkit::WorldTest {
protected:
    void SetUp() override { AccountFeature::Install(); }
    void TearDown() override { Engine::HttpClient::Dispose(); }

    // Steps one frame between opening and looking the panel up. The result is null when the panel
    // did not come up, so the callers assert on it before using it.
    FeedbackPanel* Open() {
        UIMgr::OpenPanel<FeedbackPanel>(UILevel::Level1);
        world.StepFrames(1);
        return UIMgr::GetPanel<FeedbackPanel>();
    }
    // Runs frames (and the HTTP client) until done holds.
    bool Until(const std::function<bool()>& done) {
        // The limit is 20 seconds of real time on a steady clock, so a reply that never comes ends
        // in a failed assertion and not in a hang.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            // The client is polled and the frame stepped on this same thread, so both must happen
            // in every pass for a reply to reach the board. The sleep keeps the loop from spinning
            // while the server works.
            Engine::HttpClient::Instance().Poll();
            world.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so a condition met by the last pass still counts when
        // the time ran out in that pass.
        return done();
    }
    // A conversation list beside the board, built by the board's message rows.
    Engine::LoopListView* ConversationList(FeedbackPanel* board) {
        // Made a child of the board. At 3000 high the list has room for the tallest row the tests
        // expect, 1075.
        auto* go = Engine::GameObject::Create("conversation", board->gameObject());
        go->AddComponent<Engine::RectTransform>()->SetSizeDelta({600, 3000});
        auto* list = go->AddComponent<Engine::LoopListView>();
        // The row count is taken from _msgList here, once, so a test fills _msgList before it asks
        // for this list.
        list->InitListView(static_cast<int>(board->_msgList.size()),
                           [board](Engine::LoopListView* v, int i) { return board->OnGetItemDetailByIndex(v, i); });
        return list;
    }
};

// Each size follows from the text's: the bubble is the content plus 65 across and 50 down, and the
// row is the bubble plus 25, but at least 125. One line gives 30 + 50 + 25 = 105, so the row is
// 125. A hundred wide glyphs are 1400 across, which is 4 lines of 350; 4 x 16.8 = 67.2 high makes
// a row of 142.2. Two thousand would need 80 lines, 1344 high, and stop at 1000, a row of 1075.
TEST_F(FeedbackPanelTest, ABubbleFitsItsTextBetweenItsBoundsAndTheRowFollowsTheBubble) {
    FeedbackPanel* board = Open();
    ASSERT_NE(board, nullptr);
    struct Case {
        std::string text;
        float width, height, timeWidth, rowHeight;
    };
    // At the default size a wide glyph is 14 wide and a line 16.8 high.
    const Case cases[] = {
        {"好", 80, 30, 115, 125},                          // one character: the smallest bubble
        {Repeat("a", 16), 112, 30, 115, 125},               // 112 wide, the time line still 115
        {Repeat("好", 25), 350, 30, 350, 125},              // exactly one line
        {Repeat("好", 100), 350, 4 * 16.8f, 350, 4 * 16.8f + 50 + 25},  // wraps at 350
        {Repeat("好", 2000), 350, 1000, 350, 1000 + 50 + 25},           // capped at 1000
    };
    // The player's and customer service's bubbles obey the same bounds, so one table of cases
    // serves both types.
    for (int type : {0, 1}) {
        // Emptied first, so that index i of the list is again case i in the second pass.
        board->_msgList.clear();
        for (const Case& c : cases) board->_msgList.push_back(std::make_shared<Detail>(Detail{1, type, 0, c.text, "10:00"}));
        Engine::LoopListView* list = ConversationList(board);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(testing::Message() << "type " << type << " case " << i);
            // The lookup below finds only rows on show, so the list is first moved to the row
            // being measured.
            list->MovePanelToItemIndex(static_cast<int>(i));
            Engine::LoopListViewItem* item = list->GetShownItemByItemIndex(static_cast<int>(i));
            ASSERT_NE(item, nullptr);
            // Fetched through the type common to both bubbles; ComponentName then tells which of
            // the two rows the board chose.
            auto* row = item->GetComponent<FeedBackBubbleItem>();
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->ComponentName(), type == 0 ? "FeedBackClientItem" : "FeedBackSystemItem");
            const Case& c = cases[i];
            auto* content = row->msgContent->gameObject()->GetComponent<Engine::RectTransform>();
            // Widths here are whole numbers and compared as equal floats. Heights add up multiples
            // of 16.8, so they get a tolerance of 0.01.
            EXPECT_FLOAT_EQ(content->size().x, c.width);
            EXPECT_NEAR(content->size().y, c.height, 0.01);
            EXPECT_FLOAT_EQ(row->msgTime->gameObject()->GetComponent<Engine::RectTransform>()->size().x, c.timeWidth);
            auto* bubble = Engine::FindChild(row->gameObject(), "MsgRoot/MsgBg")->GetComponent<Engine::RectTransform>();
            EXPECT_FLOAT_EQ(bubble->size().x, c.width + 65);
            EXPECT_NEAR(bubble->size().y, c.height + 50, 0.01);
            EXPECT_NEAR(item->GetComponent<Engine::RectTransform>()->size().y, c.rowHeight, 0.01);
            EXPECT_EQ(row->msgTime->text(), "10:00");
        }
        // The old list goes, and a frame passes, before the next type builds its own under the
        // same board.
        Engine::Destroy(list->gameObject());
        world.StepFrames(1);
    }
}

// Entry 0 is a system line and gets its own kind of row, entry 1 is null and entry 2 has type 3,
// which no row serves. The list must live with a null row in its middle.
TEST_F(FeedbackPanelTest, MessagesOfAnUnknownTypeEmptyEntriesAndIndexesOutsideTheListGiveNoRow) {
    FeedbackPanel* board = Open();
    ASSERT_NE(board, nullptr);
    board->_msgList = {std::make_shared<Detail>(Detail{1, 2, 0, "系统", ""}), nullptr,
                       std::make_shared<Detail>(Detail{1, 3, 0, "?", ""})};
    Engine::LoopListView* list = ConversationList(board);
    Engine::LoopListViewItem* info = list->GetShownItemByItemIndex(0);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->GetComponent<FeedBackSystemInfoItem>(), nullptr);
    EXPECT_EQ(list->GetShownItemByItemIndex(1), nullptr);
    EXPECT_EQ(list->GetShownItemByItemIndex(2), nullptr);
    // Asked of the board directly, because a list of three items has no item 3 or -1 to show.
    // These are the first index past the end and the one before the start.
    EXPECT_EQ(board->OnGetItemDetailByIndex(list, 3), nullptr);
    EXPECT_EQ(board->OnGetItemDetailByIndex(list, -1), nullptr);
}

// Runs the board through a good reply, a chosen topic and a failed reply. The route and the player
// source are set before Open, because showing the board is what sends the request.
TEST_F(FeedbackPanelTest, TheBoardListsThePlayersTopicsAndShowsTheEmptyLineWhenTheServiceFails) {
    testkit::HttpTestServer http;
    http.Body("/feedback/user/topic",
              R"({"ret":0,"data":[{"fb_id":7,"fb_type":1,"status":2,"fb_title":"无法登录","fb_content":"x","dt":"03-01"},)"
              R"({"fb_id":8,"fb_type":1,"status":0,"fb_title":"充值","fb_content":"y","dt":"03-02"}]})",
              "application/json");
    // Starts from the startup settings and replaces the feedback route alone, so the other
    // settings keep their startup values.
    HttpManager::Settings settings = HttpManager::FromStartup();
    settings.feedbackRoute = http.Url("/feedback");
    HttpManager::Instance().SetSettings(settings);
    HttpManager::Instance().SetPlayerSource([] { return HttpManager::PlayerIdentity{10001, "guest"}; });
    FeedbackPanel* board = Open();
    ASSERT_NE(board, nullptr);
    // The reply arrives some frames after the show; _topicsData gaining a value marks that it has
    // been handled, so the parts are checked only from here on.
    ASSERT_TRUE(Until([&] { return board->_topicsData.has_value(); }));
    EXPECT_FALSE(board->emptyTip()->activeSelf());
    ASSERT_EQ(board->listScrollView()->itemCount(), 2);
    auto* row = board->listScrollView()->GetShownItemByItemIndex(0)->GetComponent<FeedbackItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->titleText->text(), "无法登录");
    // The state is shown as the topic's plain status number.
    EXPECT_EQ(row->stateText->text(), "2");
    EXPECT_EQ(row->timeText->text(), "03-01");
    // One show sends exactly one request.
    ASSERT_EQ(http.Requests().size(), 1u);
    EXPECT_NE(http.Requests()[0].body.find("10001"), std::string::npos) << "the player's id";

    // A topic chosen: it is kept and the board's back button steps aside until the list returns.
    board->OnFeedbackItemClick(1);
    ASSERT_TRUE(board->_topicItem);
    // Index 1 is the second topic of the reply, whose fb_id is 8; the index counts from zero and
    // is not the topic's id.
    EXPECT_EQ(board->_topicItem->fb_id, 8);
    EXPECT_FALSE(board->panelBackBtn()->gameObject()->activeSelf());
    board->OnBackBtnClick();
    EXPECT_FALSE(board->_topicItem);
    EXPECT_TRUE(board->panelBackBtn()->gameObject()->activeSelf());

    // Shown again with the service gone: the empty line and no rows.
    UIMgr::ClosePanel<FeedbackPanel>();
    // Lets the close finish, so that the next Open is a fresh show with a fetch of its own.
    world.StepFrames(2);
    // No body was set up for this path, so the fetch fails.
    settings.feedbackRoute = http.Url("/missing");
    HttpManager::Instance().SetSettings(settings);
    board = Open();
    ASSERT_TRUE(Until([&] { return board->_topicsData.has_value(); }));
    // A failure is stored as a reply too, with ret -1. That is why waiting for _topicsData ends
    // here as it does on success.
    EXPECT_EQ(board->_topicsData->ret, -1);
    EXPECT_TRUE(board->emptyTip()->activeSelf());
    EXPECT_EQ(board->listScrollView()->itemCount(), 0);
    // Goes through the button's listener and not straight to the handler, so the wiring is tested
    // along with the closing.
    board->panelBackBtn()->onClick.Invoke();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<FeedbackPanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
