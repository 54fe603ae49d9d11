// The notice table's filters and the announcement board.
#include "account/AccountTestSupport.h"
#include "account/GameAnnounceItem.h"
#include "account/GameAnnouncePanel.h"
#include "account/NoticeModel.h"
#include "account/NoticeStaticHelper.h"
#include "core/boot/GamePlayManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/platform/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/LocalDataManager.h"
#include "ui/widgets/JumpHelp.h"

#include <cstdint>

namespace Norvane {
namespace {

// The server time the board tests start from; the rows' windows are given relative to it.
constexpr std::int64_t kNow = 1'700'000'000;

// Builds one table row as JSON. The default window reaches 100 seconds to each side of kNow, so a
// row is current unless a test passes other bounds. The strings are pasted in unescaped, so a name
// must not hold a quote or a backslash.
std::string Row(int id, const char* name, const char* channel, bool available, int skip = -1,
                std::int64_t from = kNow - 100, std::int64_t to = kNow + 100) {
    return "{\"id\":" + std::to_string(id) + ",\"name\":\"" + name + "\",\"notice\":\"https://notice.example/" +
           std::to_string(id) + "\",\"channel\":\"" + channel + "\",\"skipId\":" + std::to_string(skip) +
           ",\"isAvailable\":" + (available ? "true" : "false") + ",\"priority\":0,\"ActiveTime\":" +
           std::to_string(from) + ",\"CloseTime\":" + std::to_string(to) + "}";
}

// Calls the two filters directly on hand-made notices, without a table, a panel or the server
// clock.
TEST(NoticeStaticHelperTest, ChannelsMatchMinusOneOrAListedNumberAndWindowsIncludeBothEnds) {
    struct ChannelCase {
        const char* text;
        int channel;
        bool match;
    };
    // The less plain texts: an empty one names no channel, so 3 fails; the gap in "3;;5" does not
    // keep 5 from being found; "-1;3" is an ordinary list, because the minus one counts as "every
    // channel" only when it stands alone.
    for (const ChannelCase& c : {ChannelCase{"-1", 0, true}, ChannelCase{"-1", 7, true}, ChannelCase{"3;5", 3, true},
                                 ChannelCase{"3;5", 5, true}, ChannelCase{"3;5", 4, false}, ChannelCase{"", 3, false},
                                 ChannelCase{"3;;5", 5, true}, ChannelCase{"-1;3", 4, false}}) {
        Notice n;
        n.channel = c.text;
        EXPECT_EQ(NoticeStaticHelper::IsMatchChannel(n, c.channel), c.match) << c.text << " / " << c.channel;
    }
    Notice n;
    n.ActiveTime = 1000;
    n.CloseTime = 2000;
    // The window 1000 to 2000 is tried one second outside and exactly on each end. The last value,
    // 1 << 33, does not fit in 32 bits and has to be compared as a 64-bit time.
    for (auto [now, valid] : {std::pair<std::int64_t, bool>{999, false}, {1000, true}, {2000, true}, {2001, false},
                              {std::int64_t{1} << 33, false}})
        EXPECT_EQ(NoticeStaticHelper::IsTimeValid(n, now), valid) << now;
}

// Sets up a table in which each row passes or fails for its own reason, with a channel and a
// server time to filter by.
class NoticeBoardTest : public accounttest::AccountTest {
protected:
    void SetUp() override {
        // Rows 1 and 5 are open to every channel, row 2 to channels 3 and 5. Row 3 is current but
        // not available, and row 4 is available but its window ended 200 seconds before kNow. Rows
        // 2 and 5 also carry jumps, 101 and 102.
        accounttest::WriteTable(world, "NoticeTable",
                                Row(1, "公告", "-1", true) + "," + Row(2, "活动", "3;5", true, 101) + "," +
                                    Row(3, "关闭", "-1", false) + "," + Row(4, "旧", "-1", true, -1, kNow - 300, kNow - 200) +
                                    "," + Row(5, "商店", "-1", true, 102));
        AccountTest::SetUp();
        gpm = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        // Belongs to the channels listed in row 2, so the tests start with three valid notices: 1,
        // 2 and 5.
        gpm->channelType = ChannelType::StoreChannel3;
        // Ties kNow to the present reading of the real-time clock; without this the windows around
        // kNow would be compared with some other time.
        TimeManager::SetServerTime(kNow, Engine::Time::realtimeSinceStartup());
    }
    // Opens the board and steps one frame before looking it up. The result can be null, so callers
    // assert on it first.
    GameAnnouncePanel* Open() {
        UIMgr::OpenPanel<GameAnnouncePanel>(UILevel::Level1);
        world.StepFrames(1);
        return UIMgr::GetPanel<GameAnnouncePanel>();
    }
    // Gives null when the list has no item on show at that index, so a test must check a row
    // before it reads its parts.
    static GameAnnounceItem* RowAt(GameAnnouncePanel* board, int index) {
        Engine::LoopListViewItem* item = board->loopListView()->GetShownItemByItemIndex(index);
        return item ? item->GetComponent<GameAnnounceItem>() : nullptr;
    }
    // Keeps the order of the input, so comparing the ids also checks that the notices come in
    // table order.
    static std::vector<int> Ids(const std::vector<const Notice*>& notices) {
        std::vector<int> ids;
        for (const Notice* n : notices) ids.push_back(n->id);
        return ids;
    }
    GamePlayManager* gpm = nullptr;
};

TEST_F(NoticeBoardTest, OnlyAvailableNoticesOfTheChannelInTheirWindowAreValid) {
    EXPECT_EQ(Ids(NoticeModel::Instance().GetValidNotice()), (std::vector<int>{1, 2, 5}));
    // On this channel row 2 drops out, since "3;5" does not name it, while the "-1" rows stay.
    gpm->channelType = ChannelType::HuaWei;
    EXPECT_EQ(Ids(NoticeModel::Instance().GetValidNotice()), (std::vector<int>{1, 5}));
    // Looking up by id skips the filters: notice 3 is found although it is not available, and only
    // an unknown id such as 9 gives null.
    ASSERT_NE(NoticeModel::Instance().GetNoticeById(3), nullptr);
    EXPECT_EQ(NoticeModel::Instance().GetNoticeById(9), nullptr);
}

TEST_F(NoticeBoardTest, TheFirstNoticeIsSelectedAndEachBecomesReadATenthOfASecondAfterItsSelection) {
    // The mark must be there before the board opens, because opening is what reports module 21 as
    // seen further down.
    Common().redPoints.modules[21]->push_back(12001);
    GameAnnouncePanel* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(Ids(board->validNotice), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(board->curIdx, 0);
    EXPECT_EQ(board->webView()->url(), "https://notice.example/1");
    // Notice 1 has skipId -1, so there is no jump to offer; notice 2 brings the button back with
    // 101.
    EXPECT_FALSE(board->jumpBtn()->gameObject()->activeSelf());
    // No page result has been reported yet, so the loading sign shows and the content stays
    // hidden.
    EXPECT_TRUE(board->loadingCricle()->activeSelf());
    EXPECT_FALSE(board->webViewContent()->activeSelf());
    // The rows: the selected one white and not clickable, the others grey; all unread.
    ASSERT_NE(RowAt(board, 2), nullptr);
    EXPECT_EQ(RowAt(board, 0)->btn_label->text(), "公告");
    EXPECT_FALSE(RowAt(board, 0)->itemBtn->interactable());
    EXPECT_TRUE(RowAt(board, 1)->itemBtn->interactable());
    EXPECT_FLOAT_EQ(RowAt(board, 0)->btn_label->color().r, 1.0f);
    EXPECT_FLOAT_EQ(RowAt(board, 1)->btn_label->color().r, 98.0f / 255);
    EXPECT_TRUE(RowAt(board, 1)->redpoint->activeSelf());
    // The event list's mark for the board is reported as seen.
    ASSERT_TRUE(ServerGot(Protocol::PCleanRedPoints::Tag, 1));
    EXPECT_EQ(LastSent<SprotoType::PCleanRedPoints>()->module(), 21);

    // The page fails, yet the notice is read 0.1 s after it was selected.
    board->webView()->ReportPageError(-2, "timeout");
    // The two steps straddle the delay: after 0.05 s the notice is still unread, after 0.15 s in
    // all it is read.
    world.Step(0.05);
    EXPECT_FALSE(GameAnnounceItem::IsRead(1));
    world.Step(0.1);
    EXPECT_TRUE(GameAnnounceItem::IsRead(1));

    // The selected row again: nothing; another: its page, its jump, the highlight moves.
    const int loads = board->webView()->loadCount();
    // The current row is tried by a tap and by a direct call. The load count must not move, or the
    // same page would be fetched again.
    accounttest::Tap(RowAt(board, 0)->gameObject());
    board->OnItemClick(0);
    EXPECT_EQ(board->webView()->loadCount(), loads);
    accounttest::Tap(RowAt(board, 1)->gameObject());
    world.StepFrames(1);
    EXPECT_EQ(board->curIdx, 1);
    EXPECT_EQ(board->webView()->loadCount(), loads + 1);
    EXPECT_EQ(board->webView()->url(), "https://notice.example/2");
    EXPECT_TRUE(board->jumpBtn()->gameObject()->activeSelf());
    EXPECT_EQ(board->jumpBtn()->jumpId, 101);
    EXPECT_TRUE(RowAt(board, 0)->itemBtn->interactable());
    EXPECT_FALSE(RowAt(board, 1)->itemBtn->interactable());
    EXPECT_FALSE(RowAt(board, 0)->redpoint->activeSelf()) << "read, shown on the next refresh";
    // Out of range: ignored.
    board->OnItemClick(3);
    // Three notices give the indexes 0 to 2, so 3 is the first one past the end and -1 the first
    // one before the start.
    board->OnItemClick(-1);
    EXPECT_EQ(board->curIdx, 1);
}

TEST_F(NoticeBoardTest, PageResultsShowThePageTheReloadButtonOrTheErrorAndTheCancelledErrorIsIgnored) {
    GameAnnouncePanel* board = Open();
    ASSERT_NE(board, nullptr);
    Engine::WebView* view = board->webView();
    // A cancelled load is no result: the loading sign stays and no error text appears.
    view->ReportPageError(GameAnnouncePanel::kCancelledError, "cancelled");
    EXPECT_FALSE(board->errMsg()->gameObject()->activeSelf());
    EXPECT_TRUE(board->loadingCricle()->activeSelf());

    // An HTTP error status arrives as a finished page, not as a page error. So there is a reload
    // button but no message text.
    view->ReportPageFinished(404);
    EXPECT_FALSE(board->loadingCricle()->activeSelf());
    EXPECT_TRUE(board->reloadBtn()->gameObject()->activeSelf());
    EXPECT_FALSE(board->errMsg()->gameObject()->activeSelf());

    board->reloadBtn()->onClick.Invoke();
    // One load from opening the board and one from the button, both for the same address.
    EXPECT_EQ(view->loadCount(), 2);
    EXPECT_EQ(view->url(), "https://notice.example/1");
    EXPECT_FALSE(board->reloadBtn()->gameObject()->activeSelf());
    EXPECT_TRUE(board->loadingCricle()->activeSelf());

    // A page error brings its own text, which is shown together with the reload button.
    view->ReportPageError(-1009, "no network");
    EXPECT_TRUE(board->errMsg()->gameObject()->activeSelf());
    EXPECT_EQ(board->errMsg()->text(), "no network");
    EXPECT_TRUE(board->reloadBtn()->gameObject()->activeSelf());

    // The good result after this reload must also clear away the error text left by the failed
    // attempt.
    board->OnReloadBtnClick();
    view->ReportPageFinished(200);
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(board->webViewContent()->activeSelf());
    EXPECT_FALSE(board->errMsg()->gameObject()->activeSelf());

    // The page asks to close: granted, the board goes.
    EXPECT_TRUE(view->ReportShouldClose());
    // The closed panel is looked for only after two frames, which gives the close time to finish.
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<GameAnnouncePanel>(), nullptr);
}

TEST_F(NoticeBoardTest, WithoutAValidNoticeNothingIsSelectedAndReloadLoadsNothing) {
    gpm->channelType = ChannelType::None;
    // The latest window in the table ends at kNow + 100, so 1000 seconds later no row is valid,
    // whatever the channel.
    TimeManager::SetServerTime(kNow + 1000, Engine::Time::realtimeSinceStartup());
    GameAnnouncePanel* board = Open();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->validNotice.empty());
    // The index -1 stands for "nothing selected"; reload has to respect it, as there is no address
    // to load.
    EXPECT_EQ(board->curIdx, -1);
    EXPECT_EQ(board->webView()->loadCount(), 0);
    board->OnReloadBtnClick();
    EXPECT_EQ(board->webView()->loadCount(), 0);
    EXPECT_EQ(board->loopListView()->itemCount(), 0);
}

TEST_F(NoticeBoardTest, AMessageBoxHidesTheBoardsWebViewUntilItCloses) {
    GameAnnouncePanel* board = Open();
    ASSERT_NE(board, nullptr);
    Engine::GameObject* view = board->webView()->gameObject();
    // The board listens for panels being shown. Another panel's name, or an event with no
    // arguments at all, must leave the web view alone.
    QEventSystem::SendEvent(GameSystemEvents::OnPanelShow, EventArgs{std::string("RewardPanel")});
    QEventSystem::SendEvent(GameSystemEvents::OnPanelShow, EventArgs{});
    EXPECT_TRUE(view->activeSelf()) << "other panels and empty arguments are ignored";
    // The box makes the board switch off the web view's object; OnOK closes the box and the object
    // comes back on.
    MessageBox::Show("提醒", "网络异常");
    world.StepFrames(2);
    EXPECT_FALSE(view->activeSelf());
    ASSERT_NE(MessageBox::Current(), nullptr);
    MessageBox::Current()->OnOK();
    world.StepFrames(2);
    EXPECT_TRUE(view->activeSelf());

    // Back cleans the page's cache and closes the board.
    board->OnbackBtnClick();
    // Read before the next frames are stepped, while the board still exists; two frames later the
    // lookup gives null.
    EXPECT_EQ(board->webView()->cacheCleanCount(), 1);
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<GameAnnouncePanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
