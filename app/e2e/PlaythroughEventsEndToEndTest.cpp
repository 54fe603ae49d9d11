// The events played by new players: each case a new data folder, the shipped content, the device
// host the program installs (and, for the purchases, the test store of --store approve), and the
// console's taps, drags and steps only. The seven days' task moves by its deed and turns the
// wheel; purchases move the cumulative top-up by what they cost and open its first tier, the
// first-purchase gift and a fund's levels; the survey leaves the list once answered; the spring
// festival's tasks move by their deeds and its free pack comes back with the day. In each road the
// program is quit and started again within the day, and the road's screens list what they listed
// before (ScreenSnapshot.h): what a quit must keep is kept.
#include "app/e2e/PlaythroughEndToEnd.h"
#include "app/e2e/PlaythroughQuit.h"
#include "app/testing/ConsoleListing.h"

#include "app/DeviceHost.h"
#include "app/TestPayments.h"
#include "app/testing/EventList.h"
#include "app/testing/RewardBoxes.h"
#include "engine/Application.h"

#include <cstdint>
#include <set>

namespace Norvane::App::playthrough {
namespace {

constexpr const char* kSeven = "UIRoot/Canvas/Level1/SevenDaysPanel/";

class PlaythroughEventsEndToEndTest : public PlaythroughEndToEndTest {
protected:
    void TearDown() override {
        if (store_) TestPayments::Uninstall(StoreAnswer::Approve);
    }

    // The start of a new player, the program run with --store approve.
    void StartWithTheTestStore() {
        DeviceHost::Install(Engine::Application::persistentDataPath());
        TestPayments::Install(StoreAnswer::Approve, Engine::Application::persistentDataPath());
        store_ = true;
        ASSERT_TRUE(e2e.Begin()) << e2e.server().failure();
        e2e.Run("step 1\nclick UIRoot/Canvas/Level2/UserAgreementPanel/acceptBtn\nstep 1\nclick guestBtn\nstep 3");
        e2e.Run("click enterButton\nstep 8");
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 20)) << e2e.Transcript();
        expected = TopBar();
    }


    // The seven days' screen from the event list, on the day of `tab`.
    std::string OpenSevenDays(int tab) {
        std::string out = OpenEventFromList(e2e, 4001);
        EXPECT_TRUE(e2e.StepUntil([] { return OnTop("SevenDaysPanel"); }, 5)) << out << e2e.Run("screens");
        return e2e.Run("step 1\nclick tableGroup/tab" + std::to_string(tab) + "\nstep 1");
    }

    // The number a listed button shows (its first text); -1 when none.
    static long long ButtonNumber(const std::string& out, const std::string& ending) {
        for (const auto& [path, rest] : ListedButtons(out))
            if (path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0 &&
                rest.size() > 2 && rest[1] == '"')
                return std::atoll(rest.c_str() + 2);
        return -1;
    }

    // The text of the seven days' task row that names `task`.
    static std::string TaskRow(const std::string& out, const std::string& task) {
        for (int row = 1; row <= 3; ++row) {
            const std::string text = ListedText(out, "sevenDaysRewardItem" + std::to_string(row) + "/taskrequire");
            if (Has(text, task)) return text;
        }
        return {};
    }
    static std::string TaskRowPath(const std::string& out, const std::string& task) {
        for (int row = 1; row <= 3; ++row)
            if (Has(ListedText(out, "sevenDaysRewardItem" + std::to_string(row) + "/taskrequire"), task))
                return std::string(kSeven) + "tasks/sevenDaysRewardItem" + std::to_string(row);
        return {};
    }

    // Gives the bag's gifts to the lover in his room, `gifts` of them.
    void GiveGifts(int gifts) {
        std::string out = e2e.Run("click room\nstep 6");
        out += e2e.TapThroughDialogue();
        Gain(RewardsListed(CloseRewardBox()));
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 10)) << out << e2e.Run("screens");
        for (int gift = 0; gift < gifts; ++gift) {
            out = e2e.Run("step 3\nclick Room/Character\nstep 2");
            out += e2e.TapThroughDialogue();
            ASSERT_TRUE(e2e.StepUntil([] { return OnTop("GivingPresentsPanel"); }, 10)) << out << e2e.Run("screens");
            out = e2e.Run("step 1\nclick menuRoot/givingPresentsBtn\nstep 1");
            const std::string first = ButtonEndingIn(out, "MultiDataItem0/0/bagItem/btn");
            ASSERT_FALSE(first.empty()) << out << "\na gift of the bag";
            out = e2e.Run("click " + first + "\nstep 0.5\nclick giftItemPanelRoot/giftItemPanel/sendGiftBtn\nstep 7");
            ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 10)) << out << e2e.Run("screens");
        }
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
        // What he gives back for the gifts passes in toasts, which the ledger counts.
        GainToasts();
    }

    // Back to the main screen from another after a midnight: the login cat of the new day meets
    // the player there (its day claimed, its reward counted), and the seven days it leads to are
    // left.
    void HomeAfterMidnight() {
        ASSERT_FALSE(OnTop("MainPanel")) << "the cat comes as the main screen shows";
        ASSERT_TRUE(BackToMainScreen() || OnTop("SevenDaysLoginPanel")) << e2e.Run("screens");
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SevenDaysLoginPanel"); }, 5)) << e2e.Run("screens");
        std::string out = e2e.Run("step 1\nclick cat/cat_click\nstep 2.5");
        // Every day of the seven the cat pays its day's box.
        Gain(RewardsListed(CloseRewardBox()));
        out += e2e.Run("step 1\nclick close_click\nstep 1.5");
        ASSERT_TRUE(e2e.StepUntil([] { return !OnTop("SevenDaysLoginPanel"); }, 5)) << out << e2e.Run("screens");
        ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
        GainToasts();
    }

private:
    bool store_ = false;
};

// The seven days: the first day's reading task is claimed for its points and the wheel turned;
// the points then fall short of the wheel's cost until the gift task, moved by two gifts in the
// lover's room from 1/3 to 3/3, is claimed; then the wheel turns again. The tasks' letters and
// the gifts are counted in the bag, the second prize (300 diamonds) on the top bar. Day 4 opens
// at the next midnight.
TEST_F(PlaythroughEventsEndToEndTest, TheSevenDaysTaskMovesByItsDeedAndTurnsTheWheel) {
    Start();
    if (HasFatalFailure()) return;
    const long long letters = BagCount("信件碎片");
    const long long roses = BagCount("玫瑰花束");
    ASSERT_EQ(roses, 2) << "the bag's two roses";

    std::string out = OpenSevenDays(1);
    ASSERT_TRUE(OnTop("SevenDaysPanel")) << out;
    EXPECT_EQ(TaskRow(out, "故事"), "2/2 阅读2个故事") << out << "\nthe reading task of day 1";
    EXPECT_EQ(TaskRow(out, "礼物"), "1/3 赠送3次礼物") << out << "\nthe gift task of day 1";
    const long long points = ListedNumber(out, "SevenDaysPanel/lotteryOwnNum");
    const long long cost = ButtonNumber(out, "lotteryRoot/lotteryBtn");
    ASSERT_EQ(cost, 100) << out << "\nthe wheel's cost on its button";
    ASSERT_EQ(points, 140) << out;
    out = e2e.Run("click " + TaskRowPath(out, "故事") + "/getRewardBtn\nstep 2");
    out = e2e.Run("step 2\nshow");
    EXPECT_EQ(ListedNumber(out, "SevenDaysPanel/lotteryOwnNum"), points + 50) << out << "\nthe task's points";
    // The wheel: its prize lands as the spin stops.
    out = e2e.Run("click lotteryRoot/lotteryBtn\nstep 1");
    for (int i = 0; i < 14; ++i) out += e2e.Run("step 0.5");
    EXPECT_TRUE(Has(out, "\"获得经验书(X3)\"")) << out << "\nthe first prize";
    out = e2e.Run("step 3\nshow");
    EXPECT_EQ(ListedNumber(out, "SevenDaysPanel/lotteryOwnNum"), points + 50 - cost) << out;
    // Short of the cost: the wheel does not turn.
    out = e2e.Run("click lotteryRoot/lotteryBtn\nstep 0.5");
    EXPECT_TRUE(Has(out, "积分不足")) << out;
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    CheckTopBar("the first prize pays no balance");

    // Quit with the reading task claimed and the wheel turned once: the points left, the claimed
    // task and the gift task's count are as before.
    const auto readTheSevenDays = [&](ScreenSnapshot& seen) {
        const std::string days = OpenSevenDays(1);
        ASSERT_TRUE(OnTop("SevenDaysPanel")) << days;
        seen.AddListing("seven days", days);
        EXPECT_EQ(ListedNumber(days, "SevenDaysPanel/lotteryOwnNum"), points + 50 - cost) << days;
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    };
    const std::string differs = ReadOverAQuit(e2e, readTheSevenDays);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(differs.empty()) << "the seven days after the quit:" << differs;
    CheckTopBar("kept over the quit");

    GiveGifts(2);
    if (HasFatalFailure()) return;
    EXPECT_EQ(BagCount("玫瑰花束"), roses - 2) << "the two gifts given";

    out = OpenSevenDays(1);
    EXPECT_EQ(TaskRow(out, "礼物"), "3/3 赠送3次礼物") << out << "\nmoved by the two gifts";
    out = e2e.Run("click " + TaskRowPath(out, "礼物") + "/getRewardBtn\nstep 2");
    out = e2e.Run("step 2\nshow");
    EXPECT_EQ(TaskRow(out, "礼物"), "3/3 赠送3次礼物") << out;
    EXPECT_TRUE(ButtonEndingIn(out, TaskRowPath(out, "礼物") + "/getRewardBtn").empty()) << out << "\nclaimed";
    EXPECT_EQ(ListedNumber(out, "SevenDaysPanel/lotteryOwnNum"), points + 50 - cost + 50) << out;
    out = e2e.Run("click lotteryRoot/lotteryBtn\nstep 1");
    for (int i = 0; i < 14; ++i) out += e2e.Run("step 0.5");
    EXPECT_TRUE(Has(out, "\"获得钻石(X300)\"")) << out << "\nthe second prize";
    out = e2e.Run("step 3\nshow");
    EXPECT_EQ(ListedNumber(out, "SevenDaysPanel/lotteryOwnNum"), points + 50 - cost + 50 - cost) << out;
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    GainToasts();
    CheckTopBar("the second prize");
    EXPECT_EQ(BagCount("信件碎片"), letters + 2) << "the two tasks' letters";

    // Day 4 is locked until the next midnight opens it.
    out = OpenSevenDays(4);
    EXPECT_TRUE(Has(out, "该天尚未开启")) << out;
    e2e.Run("step 86400\nstep 60");
    HomeAfterMidnight();
    if (HasFatalFailure()) return;
    out = OpenSevenDays(4);
    EXPECT_EQ(TaskRow(out, "抽卡"), "0/1 完成1次抽卡") << out << "\nday 4's tasks";
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
}

// Purchases through the test store: the cumulative top-up counts each by its price (6, 68 and
// 30 of the recharge screen, and the starter pack's 6, once a day: 0/100 becomes 110, its first
// tier claimed and paid); the first
// purchase opens the first-purchase gift, offered back on the main screen and claimed; a fund
// bought from its screen counts too, and its open levels are claimed. Every diamond the screens
// showed is on the top bar.
TEST_F(PlaythroughEventsEndToEndTest, PurchasesMoveTheTopUpAndOpenTheFirstGiftAndAFund) {
    StartWithTheTestStore();
    if (HasFatalFailure()) return;

    std::string out = OpenEventFromList(e2e, 14001);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivityRechargePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, "summary/summaryText"), "再充值100即可领取") << out;
    EXPECT_TRUE(Has(out, "\"0/100\"")) << out << "\nthe first tier's progress";
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");

    // Three diamond packs: the shown price of each, paid through the store; the reward boxes.
    long long paid = 0;
    out = e2e.Run("click recharge\nstep 2\nclick tabs/tab3\nstep 0.5");
    ASSERT_TRUE(Has(out, "screen RechargePanel")) << out;
    for (int pack = 0; pack < 3; ++pack) {
        out = e2e.Run("show");
        const std::string price = ListedText(out, "views/diamond/list/" + std::to_string(pack) + "/price");
        ASSERT_EQ(price.rfind("￥", 0), 0u) << out;
        paid += std::stoll(price.substr(std::string("￥").size()));
        out = e2e.Run("click views/diamond/list/" + std::to_string(pack) + "/button\nstep 0.2");
        if (Has(out, "请选择支付方式")) out = e2e.Run("click Views/MessageBoxSelectPayType/AliPayBtn\nstep 0.2");
        ASSERT_TRUE(e2e.StepUntil([] { return !OnTop("PayLoadingPanel"); }, 30)) << out << e2e.Run("screens");
        const std::string box = CloseRewardBox(10);
        ASSERT_FALSE(RewardsListed(box).empty()) << box << "\nthe pack's reward box";
        Gain(RewardsListed(box));
    }
    EXPECT_EQ(paid, 104) << "6 + 30 + 68";
    // The starter pack: once a day ("今日剩余1次"), bought, then none left today (as the weekend
    // pack beside it, which has none left).
    out = e2e.Run("click tabs/tab2\nstep 0.5");
    EXPECT_EQ(ListedText(out, "views/package/list/0/info"), "今日剩余1次") << out;
    const std::string starter = ListedText(out, "views/package/list/0/price");
    ASSERT_EQ(starter.rfind("￥", 0), 0u) << out;
    paid += std::stoll(starter.substr(std::string("￥").size()));
    out = e2e.Run("click views/package/list/0/button\nstep 0.5");
    ASSERT_TRUE(OnTop("RechargeDetailPanel")) << out << "\nthe pack's contents";
    out = e2e.Run("click UIRoot/Canvas/Level3/RechargeDetailPanel/buy\nstep 0.2");
    if (Has(out, "请选择支付方式")) out = e2e.Run("click Views/MessageBoxSelectPayType/AliPayBtn\nstep 0.2");
    ASSERT_TRUE(e2e.StepUntil([] { return !OnTop("PayLoadingPanel"); }, 30)) << out << e2e.Run("screens");
    Gain(RewardsListed(CloseRewardBox(10)));
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, "views/package/list/0/info"), "") << out << "\nnone left today: the row shows no count";
    out = e2e.Run("step 1\nclick common_info/back\nstep 3");

    // The first purchase opened the first-purchase event: its offer meets the player, and claims.
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("FirstRechargePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nclick UIRoot/Canvas/Level2/FirstRechargePanel/ok\nstep 1");
    // The gift's box and then its chat skins' (RewardTable 25001 and 25002), all of it.
    std::string box = CloseRewardBox();
    std::map<std::string, long long> gift = RewardsListed(box);
    const std::string skins = Norvane::App::CloseRewardBox(e2e, 3);
    for (const auto& [name, count] : RewardsListed(skins)) gift[name] += count;
    EXPECT_EQ(gift, (std::map<std::string, long long>{
                        {"钻石", 120}, {"经验书", 5}, {"回忆之书", 2}, {"聊天气泡·心跳", 1}, {"聊天气泡·星空", 1}}))
        << box << skins << "\nthe first-purchase gift";
    Gain(gift);
    out = e2e.Run("step 2\nshow");
    ASSERT_TRUE(OnTop("MainPanel")) << out;
    EXPECT_TRUE(ButtonEndingIn(out, "entries/first_recharge").empty()) << out << "\nthe gift is taken: its entry goes";
    // Its chat skins are the player's on the skins' screen (a new player has the first two).
    EXPECT_EQ(OwnedListed().skins, (std::set<std::string>{"默认", "心跳", "星光"})) << "the gift's chat skins";
    CheckTopBar("the packs and the first-purchase gift");

    // The top-up: the three prices counted, the first tier claimed and paid.
    out = OpenEventFromList(e2e, 14001);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivityRechargePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, "summary/summaryText"), "奖励可领取") << out;
    EXPECT_TRUE(Has(out, "\"" + std::to_string(paid) + "/300\"")) << out << "\nthe second tier's progress";
    const std::string claim = ButtonEndingIn(out, "ActivityRechargeRewardItem1/getBtn");
    ASSERT_FALSE(claim.empty()) << out;
    e2e.Run("click " + claim + "\nstep 1");
    box = CloseRewardBox();
    EXPECT_EQ(RewardsListed(box), (std::map<std::string, long long>{{"钻石", 50}, {"金币", 1000}})) << box;
    Gain(RewardsListed(box));
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, "summary/summaryText"), "再充值" + std::to_string(300 - paid) + "即可领取") << out;
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    CheckTopBar("the first tier");

    // A fund: the second character's, bought from its screen; its open levels claimed.
    out = OpenEventFromList(e2e, 2001);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("FundBannerPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("click bannerChr2\nstep 1\nstep 1");
    ASSERT_TRUE(OnTop("FundInfoPanel")) << out;
    out = e2e.Run("click getVIPBtn\nstep 1\nclick panel1/showReward1Btn\nstep 1\nclick panel2/getFundVIPBtn\nstep 0.2");
    if (Has(out, "请选择支付方式")) out = e2e.Run("click Views/MessageBoxSelectPayType/AliPayBtn\nstep 0.2");
    ASSERT_TRUE(e2e.StepUntil([] { return !OnTop("PayLoadingPanel"); }, 30)) << out << e2e.Run("screens");
    box = CloseRewardBox(10);
    Gain(RewardsListed(box));
    paid += 30;  // the discounted fund row
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("FundInfoPanel"); }, 10)) << box << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    ASSERT_FALSE(ButtonEndingIn(out, "FundInfoPanel/getRewardBtn").empty()) << out << "\nits two open levels";
    e2e.Run("click getRewardBtn\nstep 1");
    box = CloseRewardBox();
    EXPECT_EQ(RewardsListed(box), (std::map<std::string, long long>{{"钻石", 160}})) << box << "\nlevels 1 and 2: 100 and 60";
    Gain(RewardsListed(box));
    out = e2e.Run("step 1\nshow");
    EXPECT_TRUE(ButtonEndingIn(out, "FundInfoPanel/getRewardBtn").empty()) << out << "\nnothing more to claim";
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    CheckTopBar("the fund's levels");

    // Quit within the day: the top-up's count and its claimed tier, the fund's claimed levels,
    // the starter pack bought today, the first-purchase gift taken and its chat skin are as before.
    const auto readThePurchases = [&](ScreenSnapshot& seen) {
        std::string page = e2e.Run("step 2\nshow");
        ASSERT_TRUE(OnTop("MainPanel")) << page;
        seen.AddListing("main screen", page);
        EXPECT_TRUE(ButtonEndingIn(page, "entries/first_recharge").empty()) << page << "\nthe gift stays taken";
        page = OpenEventFromList(e2e, 14001);
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivityRechargePanel"); }, 5)) << page << e2e.Run("screens");
        seen.AddListing("top-up", e2e.Run("step 1"));
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
        page = OpenEventFromList(e2e, 2001);
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("FundBannerPanel"); }, 5)) << page << e2e.Run("screens");
        page = e2e.Run("click bannerChr2\nstep 1\nstep 1");
        ASSERT_TRUE(OnTop("FundInfoPanel")) << page;
        seen.AddListing("fund", page);
        EXPECT_TRUE(ButtonEndingIn(page, "FundInfoPanel/getRewardBtn").empty()) << page << "\nthe levels stay claimed";
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
        page = e2e.Run("click recharge\nstep 2\nclick tabs/tab2\nstep 0.5");
        ASSERT_TRUE(Has(page, "screen RechargePanel")) << page;
        seen.AddListing("packs", page);
        EXPECT_EQ(ListedText(page, "views/package/list/0/info"), "") << page << "\nthe starter pack, bought today";
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
        EXPECT_TRUE(OwnedListed().skins.count("星光")) << "the gift's chat skin stays the player's";
    };
    const std::string differs = ReadOverAQuit(e2e, readThePurchases);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(differs.empty()) << "the purchases after the quit:" << differs;
    CheckTopBar("the purchases, kept over the quit");

    out = OpenEventFromList(e2e, 14001);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivityRechargePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    EXPECT_TRUE(Has(out, "\"" + std::to_string(paid) + "/300\"")) << out << "\nthe fund's price counted";

    // The next day the starter pack is back.
    e2e.Run("step 86400\nstep 60");
    HomeAfterMidnight();
    if (HasFatalFailure()) return;
    out = e2e.Run("click recharge\nstep 2\nclick tabs/tab2\nstep 0.5");
    EXPECT_EQ(ListedText(out, "views/package/list/0/info"), "今日剩余1次") << out << "\na new day's purchase";
}

// The survey from the event list: its three questions answered, its reward box, and the event
// gone from the list when the player comes back to it.
TEST_F(PlaythroughEventsEndToEndTest, TheSurveyIsAnsweredAndLeavesTheList) {
    Start();
    if (HasFatalFailure()) return;
    std::string out = OpenEventFromList(e2e, 1);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SurveyPanel"); }, 5)) << out << e2e.Run("screens");
    const std::string at = "UIRoot/Canvas/Level2/SurveyPanel/";
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, "SurveyPanel/reward_label"), "参加调研，可立刻获得3经验书") << out;
    out = e2e.Run("click " + at + "selections/0\nclick " + at + "submit\nstep 0.5\n" +
                  "click " + at + "selections/1\nclick " + at + "submit\nstep 0.5\n" +
                  "click " + at + "selections/2\nclick " + at + "submit\nstep 1");
    const std::string box = CloseRewardBox();
    EXPECT_EQ(RewardsListed(box).count("经验书") ? RewardsListed(box).at("经验书") : 0, 3) << box << "\nwhat the survey said it pays";
    Gain(RewardsListed(box));
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    // The list without the survey, before a quit and after it.
    const auto readTheList = [&](ScreenSnapshot& seen) {
        const std::string list = e2e.Run("step 1\nclick banner/button\nstep 2");
        seen.AddListing("event list", list);
        ASSERT_TRUE(BackToMainScreen()) << list << e2e.Run("screens");
        const std::string open = OpenEventFromList(e2e, 1);
        EXPECT_TRUE(Has(open, "(no row for event 1)")) << open << "\nthe survey is done";
        EXPECT_FALSE(OnTop("SurveyPanel")) << open;
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    };
    const std::string differs = ReadOverAQuit(e2e, readTheList);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(differs.empty()) << "the event list after the quit:" << differs;
    CheckTopBar("the survey's reward, kept over the quit");
}

// The spring festival: the day's main task hands in the gold it asks for and pays; the login
// task counts the days played (1/3 on the first, 3/3 two midnights later) and is claimed; the
// beast task counts a stage won and claimed; the free pack is taken, refused the same day (its
// entry says so and takes no tap), still refused after a quit within the day (the hub, the tasks
// and the packs list what they listed before it) and taken again the next day.
TEST_F(PlaythroughEventsEndToEndTest, TheSpringFestivalsTasksMoveByTheirDeedsAndItsFreePackComesBackDaily) {
    Start();
    if (HasFatalFailure()) return;
    const auto openHub = [this] {
        std::string out = e2e.Run("step 1\nclick entries/spring\nstep 2");
        EXPECT_TRUE(e2e.StepUntil([] { return OnTop("SpringMainPanel"); }, 5)) << out << e2e.Run("screens");
        return out + e2e.Run("step 1");
    };
    const auto openTasks = [this] {
        std::string out = e2e.Run("click task\nstep 1");
        EXPECT_TRUE(e2e.StepUntil([] { return OnTop("SpringTaskPanel"); }, 5)) << out << e2e.Run("screens");
        return e2e.Run("step 1\nshow");
    };
    const auto closeTasks = [this] {
        return Leave("SpringTaskPanel", "UIRoot/Canvas/Level2/SpringTaskPanel/common_info/back");
    };
    const auto takeFreePack = [this] {
        std::string out = e2e.Run("click package\nstep 1.5");
        EXPECT_TRUE(OnTop("SpringPackagePanel")) << out;
        EXPECT_EQ(ListedText(out, "list/0/price"), "免费领取") << out;
        EXPECT_EQ(ListedText(out, "list/0/limit_num"), "1/1") << out;
        out = e2e.Run("click UIRoot/Canvas/Level2/SpringPackagePanel/list/0/button\nstep 1");
        EXPECT_TRUE(OnTop("SpringRechargeDetailPanel")) << out;
        e2e.Run("click UIRoot/Canvas/Level3/SpringRechargeDetailPanel/buy\nstep 1");
        const std::string box = CloseRewardBox();
        EXPECT_EQ(RewardsListed(box), (std::map<std::string, long long>{{"钻石", 50}, {"金币", 1000}})) << box;
        Gain(RewardsListed(box));
        out = e2e.Run("step 1\nshow");
        EXPECT_EQ(ListedText(out, "list/0/price"), "已领取") << out;
        EXPECT_EQ(ListedText(out, "list/0/limit_num"), "0/1") << out;
        return out;
    };

    const long long letters = BagCount("信件碎片");
    std::string out = openHub();
    out = openTasks();
    EXPECT_TRUE(Has(out, "\"进度：1/3\"")) << out << "\nthe first day played";
    EXPECT_TRUE(Has(out, "\"进度：2/7\"")) << out << "\nthe two stages won";
    // The day's main task: 100 gold handed in for its reward.
    e2e.Run("click UIRoot/Canvas/Level2/SpringTaskPanel/main/main_task_exchange\nstep 1");
    std::string box = CloseRewardBox();
    ASSERT_FALSE(RewardsListed(box).empty()) << box;
    Gain(RewardsListed(box));
    expected.gold -= 100;
    closeTasks();

    // The beast's third stage, won by three cards and claimed.
    out = e2e.Run("click beast\nstep 1\nclick map/level_content/level_3/level_temple/button\nstep 1");
    ASSERT_TRUE(OnTop("SpringBeastPanel")) << out;
    for (int card : {3, 4, 7}) {
        e2e.Run("click UIRoot/Canvas/Level2/SpringBeastPanel/level/block_" + std::to_string(card) + "/button");
        for (int i = 0; i < 16; ++i) {
            e2e.Run("step 0.5");
            if (!Has(e2e.Run("show"), "TopLayer/MessageTips/")) break;
        }
    }
    e2e.Run("click UIRoot/Canvas/Level2/SpringBeastPanel/level/level_reward/level_reward_next\nstep 1");
    Gain(RewardsListed(CloseRewardBox()));
    e2e.Run("step 2");
    Leave("SpringBeastPanel", "UIRoot/Canvas/Level2/SpringBeastPanel/common_info/back");
    out = openTasks();
    EXPECT_TRUE(Has(out, "\"进度：3/7\"")) << out << "\nthe third stage counted";
    closeTasks();

    // The free pack: taken, then refused the same day.
    out = takeFreePack();
    Leave("SpringPackagePanel", "UIRoot/Canvas/Level2/SpringPackagePanel/cover");
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the first day's task and pack");
    // The festival's hub, its tasks and its packs as the player reads them; the free pack, taken
    // today, is refused.
    const auto readTheFestival = [&](ScreenSnapshot& seen) {
        seen.AddListing("spring hub", openHub());
        seen.AddListing("spring tasks", openTasks());
        closeTasks();
        std::string packs = e2e.Run("click package\nstep 1.5");
        EXPECT_TRUE(OnTop("SpringPackagePanel")) << packs;
        seen.AddListing("spring packs", packs);
        EXPECT_EQ(ListedText(packs, "list/0/price"), "已领取") << packs << "\nthe free pack, taken today";
        EXPECT_EQ(ListedText(packs, "list/0/limit_num"), "0/1") << packs;
        packs = e2e.Run("click UIRoot/Canvas/Level2/SpringPackagePanel/list/0/button\nstep 1");
        EXPECT_FALSE(OnTop("SpringRechargeDetailPanel")) << packs << "\ntaken today";
        Leave("SpringPackagePanel", "UIRoot/Canvas/Level2/SpringPackagePanel/cover");
        EXPECT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    };
    // Quit within the day: the pack stays taken, the tasks where they were, the balances kept.
    const std::string differs = ReadOverAQuit(e2e, readTheFestival);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(differs.empty()) << "the festival after the quit:" << differs;
    CheckTopBar("the first day's task and pack, kept over the quit");

    // The next day (past the server's midnight): the pack is back, the login task moves.
    e2e.Run("step " + std::to_string(SecondsTo(1, 0)) + "\nstep 60");
    out = openHub();
    out = takeFreePack();
    Leave("SpringPackagePanel", "UIRoot/Canvas/Level2/SpringPackagePanel/cover");
    out = openTasks();
    EXPECT_TRUE(Has(out, "\"进度：2/3\"")) << out << "\nthe second day played";
    closeTasks();
    HomeAfterMidnight();
    if (HasFatalFailure()) return;

    // A day more: the login task is done and claimed.
    e2e.Run("step 86400\nstep 60");
    out = openHub();
    out = openTasks();
    EXPECT_TRUE(Has(out, "\"进度：3/3\"")) << out << "\nthe third day played";
    const std::string submit = ButtonEndingIn(out, "normal/normal_submit");
    ASSERT_FALSE(submit.empty()) << out;
    e2e.Run("click " + submit + "\nstep 1");
    box = CloseRewardBox();
    ASSERT_FALSE(RewardsListed(box).empty()) << box;
    Gain(RewardsListed(box));
    out = e2e.Run("step 1\nshow");
    EXPECT_TRUE(ButtonEndingIn(out, "normal/normal_submit").empty()) << out << "\nclaimed";
    closeTasks();
    HomeAfterMidnight();
    if (HasFatalFailure()) return;
    CheckTopBar("the festival's days");
    EXPECT_EQ(BagCount("信件碎片"), letters + 2) << "the main task's and the login task's letters";
}

}  // namespace
}  // namespace Norvane::App::playthrough
