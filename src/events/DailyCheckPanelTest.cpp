// The daily sign-in screen: the grid of days with its marks, the top reward, today's sign-in,
// the make-ups with their prices and the switch to a pushed event.
#include "events/DailyCheckPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "events/DailyCheckRewardItem.h"
#include "events/DailyRewardsTestSupport.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetSignInDailyReward.h"
#include "protocol/SprotoType/PGetSignInData.h"
#include "protocol/SprotoType/PUpdateSignInData.h"
#include "protocol/SprotoType/SignInDailyData.h"
#include "protocol/SprotoType/SignInData.h"
#include "protocol/SprotoType/TopUpMonthlyCardData.h"
#include "shop/RechargeProxy.h"
#include "shop/ShopFeature.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using eventstest::List;

// Builds the table rows of one event, with ids running from firstId. The third day gets reward 5,
// which has no item, and the others get the given reward. Rows(3001, 1, 31, 2) writes id 31 first
// and id 1 last, with reward 5 on id 3.
std::string Rows(int event, int firstId, int count, int reward) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        if (!rows.empty()) rows += ",";
        // Written in reverse, so the screen's own ordering by id shows.
        const int id = firstId + count - 1 - i;
        rows += "{\"id\":" + std::to_string(id) + ",\"activity_Id\":" + std::to_string(event) +
                ",\"month\":1,\"signInDate\":\"\",\"reward\":" + std::to_string(id == firstId + 2 ? 5 : reward) + "}";
    }
    return rows;
}

std::shared_ptr<ItemData> ItemRecord(int id, int count) {
    auto item = std::make_shared<ItemData>();
    item->set_item_id(id);
    item->set_count(count);
    return item;
}

// The sign-in state a test wants the server to report. By default it is day 5, day 2 is signed,
// days 1, 3 and 4 are missed, and one make-up is used. signedDays holds row ids, so the first day
// of event 3002 would be 101.
struct SignInRecord {
    int today = 5;
    std::vector<int> signedDays = {2};
    int patchTimes = 1;
    int rewardId = 1;
    int event = 3001;
};

// Turns the short form into the protocol record. Days that are not listed get no entry and count
// as unsigned.
std::shared_ptr<SignInData> Record(const SignInRecord& r) {
    auto d = std::make_shared<SignInData>();
    std::vector<std::shared_ptr<SignInDailyData>> days;
    for (int id : r.signedDays) {
        auto day = std::make_shared<SignInDailyData>();
        day->set_id(id);
        day->set_state(1);
        days.push_back(day);
    }
    d->set_signin_daily_data(List<SignInDailyData>(days));
    d->set_day_of_month(r.today);
    d->set_today_patch_times(r.patchTimes);
    d->set_reward_id(r.rewardId);
    // A fixed 7 that differs from the number of signed days, so a test can tell the two counters
    // on the screen apart.
    d->set_total_times(7);
    d->set_activity_id(r.event);
    // Not the received state, so the top reward shows as not yet got.
    d->set_state(0);
    return d;
}

class DailyCheckPanelTest : public eventstest::DailyRewardsTest {
protected:
    void WriteRewardTables() override {
        // Two events of different length: 31 rows leave a nearly empty last line, while 30 fill
        // five lines exactly.
        Table("SignInTable", Rows(3001, 1, 31, 2) + "," + Rows(3002, 101, 30, 3));
        // Two price lists in one table. Without the card, make-ups 1 to 3 cost 10, 20 and 30; with
        // it, 1 to 4 and 6 cost 5, 6, 7, 8 and 9. Make-up 5 has no card row, which the last test
        // relies on.
        Table("SignInComsumeTable",
              "{\"id\":1,\"times\":1,\"comsume\":10,\"needMC\":false},{\"id\":2,\"times\":2,\"comsume\":20,\"needMC\":false},"
              "{\"id\":3,\"times\":3,\"comsume\":30,\"needMC\":false},{\"id\":4,\"times\":1,\"comsume\":5,\"needMC\":true},"
              "{\"id\":5,\"times\":2,\"comsume\":6,\"needMC\":true},{\"id\":6,\"times\":3,\"comsume\":7,\"needMC\":true},"
              "{\"id\":7,\"times\":4,\"comsume\":8,\"needMC\":true},{\"id\":9,\"times\":6,\"comsume\":9,\"needMC\":true}");
    }
    void BeforeInit() override { ShopFeature::Install(); }

    // Fetches the record and opens the screen on event 3001.
    DailyCheckPanel* Open(const SignInRecord& r = {}) {
        // The reply has to be in place before the request below asks for it.
        Serve<PGetSignInData>([r](PGetSignInData::response& rsp) { rsp.set_data(Record(r)); });
        bool ok = false;
        Family().RequestDailySignIn([&](bool done) { ok = done; }, true);
        // Waits for the reply, so that ok is set and the record is there before the panel opens
        // and reads it.
        EXPECT_TRUE(Settled());
        EXPECT_TRUE(ok);
        auto data = std::make_shared<DailyCheckPanelData>();
        // Opens on 3001 whatever event the record names.
        data->activityId = 3001;
        UIMgr::OpenPanel<DailyCheckPanel>(UILevel::Level1, data);
        // One frame lets the panel and its list come up before a test looks at them.
        world.StepFrames(1);
        return UIMgr::GetPanel<DailyCheckPanel>();
    }
    static DailyCheckRewardItem* Cell(DailyCheckPanel* panel, int day) {
        Engine::LoopListViewItem* line = panel->loopListView()->GetShownItemByItemIndex(day / DailyCheckPanel::ItemCountPerRow);
        auto* multi = line ? line->GetComponent<MultiDataItem>() : nullptr;
        if (!multi) return nullptr;
        return dynamic_cast<DailyCheckRewardItem*>(multi->items[static_cast<std::size_t>(day % DailyCheckPanel::ItemCountPerRow)].Get());
    }
    // Looks at the object's own active flag, not at its parents'. A missing part counts as not
    // shown.
    static bool Shown(const Engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    // Calls the panel's handler directly with a zero-based index, so tapping day 5 is Tap(panel,
    // 4).
    void Tap(DailyCheckPanel* panel, int day) { panel->OnDailyChechRewardItemClick(day, {}); }
    // Replaces the monthly card in the proxy, which must already be registered. The tests use 0
    // days for a player without the card.
    void SetCard(int leftDays) {
        auto card = std::make_shared<TopUpMonthlyCardData>();
        card->set_left_days(leftDays);
        ProxyManager::GetProxy<RechargeProxy>()->vip = card;
    }
};

TEST_F(DailyCheckPanelTest, TheGridHasADayACellWithTodayMissedAndSignedMarked) {
    DailyCheckPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->dailyCheckData().size(), 31u);
    EXPECT_EQ(panel->dailyCheckData().front().id, 1) << "in id order";
    // 31 days at six a line need six lines.
    EXPECT_EQ(panel->loopListView()->itemCount(), 6);
    Engine::LoopListViewItem* last = panel->loopListView()->GetShownItemByItemIndex(5);
    ASSERT_NE(last, nullptr);
    int visible = 0;
    for (auto& cell : last->GetComponent<MultiDataItem>()->items) visible += cell->gameObject()->activeSelf();
    EXPECT_EQ(visible, 1) << "the 31st day alone on the sixth line";

    struct Expect {
        int day;  // 1-based
        bool today, badge, makeUp, checked;
    };
    // Covers each state of a cell: days 1 and 4 are missed, 2 is signed, 5 is today and 6 and 31
    // are still to come. Today must show no make-up mark although it is unsigned.
    for (const Expect& e : {Expect{1, false, false, true, false}, Expect{2, false, false, false, true},
                            Expect{4, false, false, true, false}, Expect{5, true, true, false, false},
                            Expect{6, false, false, false, false}, Expect{31, false, false, false, false}}) {
        DailyCheckRewardItem* cell = Cell(panel, e.day - 1);
        ASSERT_NE(cell, nullptr) << e.day;
        EXPECT_EQ(Shown(cell->today.Get()), e.today) << e.day;
        EXPECT_EQ(cell->RedPointShown(), e.badge) << e.day;
        EXPECT_EQ(Shown(cell->itemrerecheck.Get()), e.makeUp) << e.day;
        EXPECT_EQ(Shown(cell->itemchecked.Get()), e.checked) << e.day;
        EXPECT_EQ(cell->itemdate->text(), std::to_string(e.day));
    }
    EXPECT_EQ(Cell(panel, 0)->itemname->text(), "钻石");
    EXPECT_EQ(Cell(panel, 0)->itemnum->text(), "1");
    // Index 2 is the third day, the one that Rows gives the reward without an item.
    EXPECT_EQ(Cell(panel, 2)->itemname->text(), "") << "a day whose reward has no item shows an empty cell";
    // One signed day comes from signedDays, and the 7 below from the record's total.
    EXPECT_EQ(panel->totalsigndays()->text(), "1");
    EXPECT_EQ(panel->totalsigndaysrewardnum()->text(), "7");

    // Today signed: the mark stays, the badge goes.
    PushRecord(PUpdateSignInData::Tag, [] {
        auto push = std::make_shared<PUpdateSignInData::request>();
        // The fields follow SignInRecord's order: day 5, days 2 and 5 signed, one make-up used,
        // reward 1, event 3001.
        push->set_data(Record({5, {2, 5}, 1, 1, 3001}));
        return push;
    }(), GameSystemEvents::OnSignInDataUpdate);
    world.StepFrames(1);
    EXPECT_TRUE(Shown(Cell(panel, 4)->today.Get()));
    EXPECT_FALSE(Cell(panel, 4)->RedPointShown());
    EXPECT_TRUE(Shown(Cell(panel, 4)->itemchecked.Get()));
}

TEST_F(DailyCheckPanelTest, ThirtyRowsMakeFiveFullLinesAndAPushedEventSwitchesTheGrid) {
    DailyCheckPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    PushRecord(PUpdateSignInData::Tag, [] {
        auto push = std::make_shared<PUpdateSignInData::request>();
        // Same day but another event. The panel was opened on 3001 and must take over the pushed
        // id.
        push->set_data(Record({5, {}, 0, 1, 3002}));
        return push;
    }(), GameSystemEvents::OnSignInDataUpdate);
    world.StepFrames(1);
    EXPECT_EQ(panel->activityId(), 3002);
    ASSERT_EQ(panel->dailyCheckData().size(), 30u);
    EXPECT_EQ(panel->dailyCheckData().front().id, 101);
    // A multiple of six must not add an empty sixth line.
    EXPECT_EQ(panel->loopListView()->itemCount(), 5);
    Engine::LoopListViewItem* last = panel->loopListView()->GetShownItemByItemIndex(4);
    ASSERT_NE(last, nullptr);
    for (auto& cell : last->GetComponent<MultiDataItem>()->items) EXPECT_TRUE(cell->gameObject()->activeSelf());
}

TEST_F(DailyCheckPanelTest, TheTopRewardOfDiamondsReadsItsCountAndCoinName) {
    struct Case {
        int reward;
        std::string num, name, chrSprite;
        bool chrShown;
    };
    // Rewards 1 and 2 both give item 1 and differ in whether a count shows. Reward 3 has a name
    // picture of its own, 6 has none, and 5 has no item, so every part stays empty.
    for (const Case& c : {Case{1, "x 500", "钻石币", "SignIn_txt_name05", true}, Case{2, "", "钻石币", "SignIn_txt_name05", true},
                          Case{3, "", "碎片", "SignIn_txt_name01", true}, Case{6, "", "经验书", "", false},
                          Case{5, "", "", "", false}}) {
        SignInRecord r;
        r.rewardId = c.reward;
        DailyCheckPanel* panel = Open(r);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->toprewardNum()->text(), c.num) << c.reward;
        EXPECT_EQ(panel->toprewardname()->text(), c.name) << c.reward;
        EXPECT_EQ(Shown(panel->toprewardchricon()), c.chrShown) << c.reward;
        // The sprite is compared just where the picture is shown, because a hidden one has no
        // expected value.
        if (c.chrShown) {
            EXPECT_EQ(panel->toprewardchricon()->sprite(), c.chrSprite) << c.reward;
        }
        EXPECT_TRUE(Shown(panel->notget()));
        EXPECT_FALSE(Shown(panel->havegot()));
        // Closes the panel so that the next case opens a new one with its own record.
        UIMgr::ClosePanel<DailyCheckPanel>();
        world.StepFrames(1);
    }
}

TEST_F(DailyCheckPanelTest, TodaysSignInClearsTheBadgeToastsAndBoxesTheExtraItems) {
    DailyCheckPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Mark(RedPointModuleType::ActivityPoint, 3001);
    Serve<PGetSignInDailyReward>([](PGetSignInDailyReward::response& r) {
        // The normal items should end in the toast and the extra items in the reward box, so each
        // list gets one entry.
        r.set_items(List<ItemData>({ItemRecord(2, 100)}));
        r.set_ext_items(List<ItemData>({ItemRecord(1, 5)}));
    });
    // A later day and a signed day send nothing.
    Tap(panel, 5);
    // Index 1 is day 2, which the default record has as signed.
    Tap(panel, 1);
    EXPECT_EQ(Sent<PGetSignInDailyReward>(), 0u);
    Tap(panel, 4);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent<PGetSignInDailyReward>(), 1u);
    // The request carries the row id 5, not the tapped index 4.
    EXPECT_EQ(LastSent<PGetSignInDailyReward>()->id(), 5);
    EXPECT_EQ(LastSent<PGetSignInDailyReward>()->patch_signin(), 0);
    // Signing today clears the event's red point, which the make-up test below expects to stay.
    EXPECT_FALSE(Marked(RedPointModuleType::ActivityPoint, 3001));
    EXPECT_EQ(Toasts().size(), 1u);
    const auto boxes = RewardBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].mTitleTxt, "奖励");
    EXPECT_EQ(boxes[0].mContentTxt, "获得签到奖励:");

    // Result 2801 closes the screen; another refusal leaves it.
    Refuse<PGetSignInDailyReward>(7);
    // No push has marked day 5 as signed, so the same cell can be claimed again here and below.
    Tap(panel, 4);
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    EXPECT_NE(UIMgr::GetPanel<DailyCheckPanel>(), nullptr);
    Refuse<PGetSignInDailyReward>(RecurringEvents::kSignInRefused);
    Tap(panel, 4);
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    EXPECT_EQ(UIMgr::GetPanel<DailyCheckPanel>(), nullptr);
}

TEST_F(DailyCheckPanelTest, AMissedDayAsksForTheNextMakeUpsPriceOrSaysNoneAreLeft) {
    DailyCheckPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Mark(RedPointModuleType::ActivityPoint, 3001);
    // Day 1 is before today and unsigned, so the tap asks first instead of sending.
    Tap(panel, 0);
    MessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->current().mTitleTxt, "补签");
    EXPECT_EQ(box->current().mContentTxt, "花费20补签，还可2次") << "make-up 2 of 3";
    // The open box alone must not send the request.
    EXPECT_EQ(Sent<PGetSignInDailyReward>(), 0u);
    Serve<PGetSignInDailyReward>([](PGetSignInDailyReward::response& r) { r.set_items(List<ItemData>({ItemRecord(2, 100)})); });
    box->OnOK();
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent<PGetSignInDailyReward>(), 1u);
    // The id is that of the tapped day, and patch_signin tells the server this is a make-up.
    EXPECT_EQ(LastSent<PGetSignInDailyReward>()->id(), 1);
    EXPECT_EQ(LastSent<PGetSignInDailyReward>()->patch_signin(), 1);
    EXPECT_TRUE(Marked(RedPointModuleType::ActivityPoint, 3001)) << "a make-up leaves the event's badge";
    EXPECT_EQ(Toasts().size(), 1u);
    // This reply holds no extra items, so no reward box follows the toast.
    EXPECT_TRUE(RewardBoxes().empty());
    world.StepFrames(1);

    struct Case {
        int patchTimes;
        int cardDays;
        std::string title, text;
    };
    // Three used without the card reaches the limit of 3. With the card the limit is 6, so the
    // fourth costs 8 and 6 - 3 = 3 are left. Six used reaches the card's limit and shows its own
    // text.
    for (const Case& c : {Case{3, 0, "签到", "无补签"}, Case{3, 5, "补签", "花费8补签，还可3次"}, Case{6, 5, "签到", "月卡无补签"}}) {
        UIMgr::ClosePanel<DailyCheckPanel>();
        world.StepFrames(1);
        // The card must be set before the tap, since the panel asks for it at that moment.
        SetCard(c.cardDays);
        SignInRecord r;
        r.patchTimes = c.patchTimes;
        panel = Open(r);
        ASSERT_NE(panel, nullptr);
        // Index 3 is day 4, missed in each of these records.
        Tap(panel, 3);
        box = Box();
        ASSERT_NE(box, nullptr) << c.patchTimes;
        EXPECT_EQ(box->current().mTitleTxt, c.title) << c.patchTimes << " " << c.cardDays;
        EXPECT_EQ(box->current().mContentTxt, c.text) << c.patchTimes << " " << c.cardDays;
        box->OnCancel();
        world.StepFrames(1);
    }
    // The single request is the one confirmed at the start of the test.
    EXPECT_EQ(Sent<PGetSignInDailyReward>(), 1u) << "cancel sends nothing";
}

TEST_F(DailyCheckPanelTest, AMakeUpWithoutItsPriceRowShowsNoBoxAndSendsNothing) {
    // With a card the rows run to make-up 6, but make-up 5 has no row.
    SetCard(5);
    SignInRecord r;
    // Four used is below the card's limit of 6, so the limit check passes and the lookup of
    // make-up 5 is what stops the offer.
    r.patchTimes = 4;
    DailyCheckPanel* panel = Open(r);
    ASSERT_NE(panel, nullptr);
    Tap(panel, 0);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Sent<PGetSignInDailyReward>(), 0u);
    // The log line is the one visible trace of this case, so the test pins both its text and that
    // it appears once.
    EXPECT_EQ(LogCount("[ DailyCheckPanel:]no price for make-up 5 of the day"), 1);
}

}  // namespace
}  // namespace Norvane
