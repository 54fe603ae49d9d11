// The festivals as new players play them: a new data folder, the shipped content, the console's
// taps, drags and steps only. Each case is one player: the collect map finished by the fragments
// and fish its help names; the shares that move the secrets event's share task and give the
// invitation's first-share key; a match test taken and a questionnaire answered by the character
// it was shared with; the timed lottery's dig watched to its end and collected without paying; a
// birthday walked to its last task; the temple fair's riddle paying its coins. Half-way through
// each road the program is quit and started again, and the road's screens list what they listed
// before, their countdowns gone on by the time passed. Every count is read from what the screens
// list, and every balance compared with what the screens showed paid or charged.
#include "app/e2e/PlaythroughEndToEnd.h"
#include "app/e2e/PlaythroughQuit.h"

#include "app/testing/ConsoleListing.h"
#include "app/testing/EventList.h"
#include "engine/GameObject.h"
#include "testkit/TempDir.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Norvane::App::playthrough {
namespace {

// The number at the end of a text ("绘制￼10" -> 10); -1 when it ends in none.
long long TrailingNumber(const std::string& text) {
    std::size_t at = text.size();
    while (at > 0 && text[at - 1] >= '0' && text[at - 1] <= '9') --at;
    return at == text.size() ? -1 : std::stoll(text.substr(at));
}

// The text of the button the console last listed whose path ends in `ending` ("" when none).
std::string ButtonText(const std::string& out, const std::string& ending) {
    std::string text;
    for (const auto& [path, rest] : ListedButtons(out))
        if (path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0) {
            const std::size_t open = rest.find('"'), close = rest.find('"', open + 1);
            text = open == std::string::npos || close == std::string::npos ? "" : rest.substr(open + 1, close - open - 1);
        }
    return text;
}

class PlaythroughFestivalsEndToEndTest : public PlaythroughEndToEndTest {
protected:

    static constexpr const char* kHub = "UIRoot/Canvas/Level1/CollectMapPanel/";

    // The collect map's pieces the hub shows (its pictures take no tap, so the console lists
    // none: they are read as a finger sees them).
    int PiecesShown() {
        int shown = 0;
        for (int piece = 1; piece <= 9; ++piece)
            if (Engine::GameObject* map = e2e.Find(std::string(kHub) + "map" + std::to_string(piece)); map && map->activeInHierarchy())
                ++shown;
        return shown;
    }
    // The hub's mask is down: the draw's sequence (reward box, dialogues, fetches) has ended.
    bool HubReady() {
        Engine::GameObject* mask = e2e.Find(std::string(kHub) + "mask");
        return OnTop("CollectMapPanel") && mask && !mask->activeInHierarchy();
    }
    // One draw on the hub: the fragments it costs and the reward box it pays (counted on the top
    // bar's balances); the closing dialogue after the last piece is read to its end.
    void Draw(int piecesBefore) {
        std::string out = e2e.Run("show");
        const long long fragments = ListedNumber(out, "CollectMapPanel/pieceCount");
        const long long cost = TrailingNumber(ButtonText(out, "CollectMapPanel/drawingMapBtn"));
        ASSERT_GE(fragments, cost) << out;
        out = e2e.Run(std::string("click ") + kHub + "drawingMapBtn\nstep 1");
        const std::string box = CloseRewardBox(6);
        const auto paid = RewardsListed(box);
        ASSERT_FALSE(paid.empty()) << box << "\nthe piece's reward box";
        Gain(paid);
        if (piecesBefore + 1 == 9) {
            ASSERT_TRUE(e2e.StepUntil([] { return OnTop("StandingPicDialogPanel"); }, 6)) << e2e.Run("screens")
                                                                                      << "\nthe closing dialogue";
            e2e.TapThroughDialogue();
        }
        ASSERT_TRUE(e2e.StepUntil([this] { return HubReady(); }, 10)) << e2e.Run("screens");
        out = e2e.Run("step 1");
        EXPECT_EQ(ListedNumber(out, "CollectMapPanel/pieceCount"), fragments - cost) << out << "\nthe draw's price";
        EXPECT_EQ(PiecesShown(), piecesBefore + 1) << "the drawn piece on the map";
    }
    // The feedings left before the guarantee, as the feeding screen's line says them
    // ("再喂10次必得稀有奖励"); -1 when it does not.
    static long long GuaranteeShown(const std::string& out) {
        const std::string tip = ListedText(out, "CMFeedCatPanel/rewardTips");
        const std::string lead = "再喂", tail = "次必得稀有奖励";
        if (tip.rfind(lead, 0) != 0 || tip.size() <= lead.size() + tail.size()) return -1;
        return std::stoll(tip.substr(lead.size(), tip.size() - lead.size() - tail.size()));
    }
    std::vector<long long> guarantees;  // the guarantee's count at each feeding screen opened

    // Feeds the cat (`button` feed1Btn or feed5Btn, `fish` the fish it takes) and collects the
    // reward it marks on the map: what the reward pop-up listed, by name.
    std::map<std::string, long long> FeedAndCollect(const std::string& button, long long fish) {
        std::string out = e2e.Run(std::string("click ") + kHub + "feedCatBtn\nstep 1");
        EXPECT_TRUE(Has(out, "screen CMFeedCatPanel")) << out;
        const long long held = ListedNumber(out, "CMFeedCatPanel/fishCount");
        guarantees.push_back(GuaranteeShown(out));
        out = e2e.Run("click UIRoot/Canvas/Level2/CMFeedCatPanel/" + button + "\nstep 1");
        EXPECT_EQ(ListedNumber(out, "CMFeedCatPanel/fishCount"), held - fish) << out << "\nthe fish fed";
        EXPECT_TRUE(e2e.StepUntil([] { return OnTop("CollectMapPanel"); }, 6)) << e2e.Run("screens");
        out = e2e.Run("step 0.5");
        EXPECT_EQ(ListedNumber(out, "CollectMapPanel/fishCount"), held - fish) << out;
        EXPECT_FALSE(ButtonEndingIn(out, "CollectMapPanel/locate").empty()) << out << "\nthe cat's mark on the map";
        out = e2e.Run(std::string("click ") + kHub + "locate\nstep 1");
        EXPECT_TRUE(Has(out, "screen CMRewardPanel")) << out;
        std::map<std::string, long long> got;
        for (const char* slot : {"itemRoot1", "itemRoot2"}) {
            const std::string name = ListedText(out, std::string("CMRewardPanel/") + slot + "/itemname");
            if (!name.empty()) got[name] += ListedNumber(out, std::string("CMRewardPanel/") + slot + "/itemcount");
        }
        e2e.Run("click UIRoot/Canvas/Level2/CMRewardPanel/closeBtn\nstep 1");
        Gain(got);
        return got;
    }
};

// The collect map from a new player's sample record: pieces drawn for their fragments, the cat
// fed for more fragments, fish bought in the event's shop when they run out, the ninth piece and
// the closing dialogue, and the final reward.
TEST_F(PlaythroughFestivalsEndToEndTest, TheCollectMapIsFinishedByItsDrawsFeedingsAndFishBought) {
    Start();
    std::string out = OpenEventFromList(e2e, 10001);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CollectMapPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1");
    e2e.ExpectAllReachable("CollectMapPanel");
    // The help names where fragments come from: the cat's feedings (and the event's tasks).
    out = e2e.Run(std::string("click ") + kHub + "pieceHelpBtn\nstep 1");
    EXPECT_TRUE(Has(out, "喂猫")) << out;
    e2e.Run("click UIRoot/Canvas/Level2/TipsHelpPanel/closeBtn\nstep 1");

    int pieces = PiecesShown();
    ASSERT_EQ(pieces, 2) << "the sample's two pieces";
    // Draws while the fragments last.
    auto drawWhilePossible = [&] {
        for (;;) {
            const std::string hub = e2e.Run("show");
            const long long cost = TrailingNumber(ButtonText(hub, "CollectMapPanel/drawingMapBtn"));
            if (pieces == 9 || ListedNumber(hub, "CollectMapPanel/pieceCount") < cost) return;
            Draw(pieces);
            if (HasFatalFailure()) return;
            ++pieces;
        }
    };
    drawWhilePossible();
    ASSERT_EQ(pieces, 4) << e2e.Run("show");
    // Too few fragments: the hub says so and draws nothing.
    out = e2e.Run(std::string("click ") + kHub + "drawingMapBtn\nstep 0.5");
    EXPECT_TRUE(Has(out, "地图碎片不足")) << out;
    e2e.StepUntil([] { return !OnTop("MessageTips"); }, 6);

    // Five fish at once, then one: each collected mark pays fragments by the fish fed.
    long long fragments = ListedNumber(e2e.Run("show"), "CollectMapPanel/pieceCount");
    auto got = FeedAndCollect("feed5Btn", 5);
    ASSERT_GT(got["地图碎片"], 0) << "the cat's reward brings fragments";
    fragments += got["地图碎片"];
    EXPECT_EQ(ListedNumber(e2e.Run("step 0.5"), "CollectMapPanel/pieceCount"), fragments) << "the fragments collected";
    drawWhilePossible();
    got = FeedAndCollect("feed1Btn", 1);
    drawWhilePossible();
    ASSERT_LT(pieces, 9) << "the sample's fish do not finish the map";

    // Quit half-way: the pieces drawn, the fragments and fish left and the guarantee's count
    // are on the hub and the feeding screen as before.
    const auto readTheMap = [&](ScreenSnapshot& seen) {
        std::string map = OpenEventFromList(e2e, 10001);
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CollectMapPanel"); }, 5)) << map << e2e.Run("screens");
        seen.AddListing("collect map", e2e.Run("step 1"));
        seen.Add("collect map pieces shown", std::to_string(PiecesShown()));
        map = e2e.Run(std::string("click ") + kHub + "feedCatBtn\nstep 1");
        ASSERT_TRUE(Has(map, "screen CMFeedCatPanel")) << map;
        seen.AddListing("feeding", map);
        e2e.Run("click UIRoot/Canvas/Level2/CMFeedCatPanel/backBtn\nstep 1");
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    };
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    const std::string differs = ReadOverAQuit(e2e, readTheMap);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(differs.empty()) << "the collect map after the quit:" << differs;
    CheckTopBar("the collect map's rewards, kept over the quit");
    out = OpenEventFromList(e2e, 10001);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CollectMapPanel"); }, 5)) << out << e2e.Run("screens");
    e2e.Run("step 1");

    // No fish left: the feeding screen sends the player to the shop, where fish are bought with
    // diamonds.
    out = e2e.Run(std::string("click ") + kHub + "feedCatBtn\nstep 1");
    guarantees.push_back(GuaranteeShown(out));
    ASSERT_EQ(ListedNumber(out, "CMFeedCatPanel/fishCount"), 0) << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/CMFeedCatPanel/feed1Btn\nstep 0.5");
    ASSERT_TRUE(Has(out, "小鱼干不足，是否前往商店兑换？")) << out;
    out = e2e.Run("click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/OKBtn\nstep 2");
    ASSERT_TRUE(Has(out, "screen CollectMapShopPanel")) << out;
    e2e.ExpectAllReachable("CollectMapShopPanel");
    const long long diamonds = ListedNumber(out, "CollectMapShopPanel/money1Count");
    EXPECT_EQ(diamonds, expected.diamonds) << out << "\nthe shop's diamonds are the top bar's";
    // The fish's cell: the first of the shop, whose buy pop-up names it.
    out = e2e.Run("click UIRoot/Canvas/Level2/CollectMapShopPanel/loopListView/Content/ItemsMultiItem/cell0\nstep 0.5");
    ASSERT_TRUE(Has(out, "screen ActivityBuyItemPanel")) << out;
    ASSERT_EQ(ListedText(out, "ActivityBuyItemPanel/itemname"), "小鱼干") << out;
    e2e.ExpectAllReachable("ActivityBuyItemPanel");
    const long long each = TrailingNumber(ListedText(out, "ActivityBuyItemPanel/buydesc"));
    const long long perPiece = ListedNumber(out, "ActivityBuyItemPanel/itemRoot/itemcount");
    const std::string left = ListedText(out, "ActivityBuyItemPanel/remainCount");
    ASSERT_GT(each, 0) << out;
    ASSERT_EQ(left.rfind("剩余", 0), 0u) << out;
    const long long stock = std::stoll(left.substr(std::string("剩余").size()));
    for (int i = 0; i < 4; ++i) out = e2e.Run("click UIRoot/Canvas/Level2/ActivityBuyItemPanel/canBuy/selectNumber/plusBtn\nstep 0.2");
    EXPECT_EQ(TrailingNumber(ListedText(out, "ActivityBuyItemPanel/buydesc")), 5 * each) << out << "\nthe price of five";
    out = e2e.Run("click UIRoot/Canvas/Level2/ActivityBuyItemPanel/buyBtn\nstep 1.5");
    EXPECT_TRUE(Has(out, "\"获得小鱼干(X" + std::to_string(5 * perPiece) + ")\"")) << out;
    expected.diamonds -= 5 * each;
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CollectMapShopPanel"); }, 5)) << e2e.Run("screens");
    EXPECT_EQ(ListedNumber(e2e.Run("show"), "CollectMapShopPanel/money1Count"), expected.diamonds) << "charged";
    out = e2e.Run("click UIRoot/Canvas/Level2/CollectMapShopPanel/loopListView/Content/ItemsMultiItem/cell0\nstep 0.5");
    EXPECT_EQ(ListedText(out, "ActivityBuyItemPanel/remainCount"), "剩余" + std::to_string(stock - 5) + "件") << out;
    e2e.Run("click UIRoot/Canvas/Level2/ActivityBuyItemPanel/closeBtn\nstep 0.5");
    out = e2e.Run("click UIRoot/Canvas/Level2/CollectMapShopPanel/common_info/back\nstep 1");
    ASSERT_TRUE(OnTop("CollectMapPanel")) << out;
    EXPECT_EQ(ListedNumber(out, "CollectMapPanel/fishCount"), 5 * perPiece) << out << "\nthe fish bought";

    // The fish bought finish the map; the guarantee falls due on the way.
    std::map<std::string, long long> rare;
    while (pieces < 9 && !HasFatalFailure()) {
        const long long fish = ListedNumber(e2e.Run("show"), "CollectMapPanel/fishCount");
        ASSERT_GT(fish, 0) << e2e.Run("show");
        for (const auto& [name, count] : FeedAndCollect(fish >= 5 ? "feed5Btn" : "feed1Btn", fish >= 5 ? 5 : 1))
            if (name == "钻石") rare[name] += count;
        drawWhilePossible();
    }
    out = e2e.Run(std::string("click ") + kHub + "feedCatBtn\nstep 1");
    EXPECT_EQ(GuaranteeShown(out), 10) << out << "\nthe guarantee starts again";
    e2e.Run("click UIRoot/Canvas/Level2/CMFeedCatPanel/backBtn\nstep 1");
    ASSERT_EQ(pieces, 9);
    // The guarantee counted down by the fish fed (5, then 1, then 5 of the fish bought), and the
    // feeding that used it up paid the rare reward (its diamonds) and started it again.
    ASSERT_GE(guarantees.size(), 4u);
    EXPECT_EQ(guarantees[0], 10);
    EXPECT_EQ(guarantees[1], 5);
    EXPECT_EQ(guarantees[2], 4);  // the screen that sent the player to the shop
    EXPECT_EQ(guarantees[3], 4);  // the fish bought
    EXPECT_GT(rare["钻石"], 0) << "the guarantee's reward";
    // The final reward, and the map's closing text.
    out = e2e.Run("step 1");
    ASSERT_EQ(ButtonText(out, "CollectMapPanel/drawingMapBtn"), "领取最终奖励") << out;
    out = e2e.Run(std::string("click ") + kHub + "drawingMapBtn\nstep 1");
    const auto finalReward = RewardsListed(CloseRewardBox(5));
    ASSERT_FALSE(finalReward.empty()) << e2e.Run("screens") << "\nthe final reward's box";
    Gain(finalReward);
    out = e2e.Run("step 1");
    EXPECT_EQ(ListedText(out, "CollectMapPanel/finalTips"), "九块地图已全部绘制完成，感谢参与！") << out;
    EXPECT_TRUE(ButtonEndingIn(out, "CollectMapPanel/drawingMapBtn").empty()) << out << "\nnothing more to draw";
    // The history lists the opening, the cat's and the closing dialogue.
    out = e2e.Run(std::string("click ") + kHub + "historyBtn\nstep 1");
    EXPECT_TRUE(Has(out, "\"藏宝图的终点\"")) << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/DrawMapHistoryPanel/common_info/back\nstep 1");
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    CheckTopBar("the collect map's rewards and the fish bought");
}


// Shares as a player makes them, each through the share chooser and a messaging app picked
// there: three move the secrets event's share clue ("分享游戏3次") to its claim; the invitation
// page's first share does its share task, whose silver key is taken.
TEST_F(PlaythroughFestivalsEndToEndTest, SharesMoveTheSecretsShareTaskAndGiveTheInvitationsFirstShareKey) {
    Start();
    std::string out = e2e.Run("click entries/secret\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("StandingPicDialogPanel"); }, 5)) << out << e2e.Run("screens");
    e2e.TapThroughDialogue();
    // The introduction's reward.
    Gain(RewardsListed(CloseRewardBox(3)));
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivitySecretsPanel"); }, 5)) << e2e.Run("screens");
    out = e2e.Run("click UIRoot/Canvas/Level1/ActivitySecretsPanel/todayBtn\nstep 1");
    ASSERT_TRUE(Has(out, "screen ActivitySecretsTodayPanel")) << out;
    const std::string today = "UIRoot/Canvas/Level2/ActivitySecretsTodayPanel/";
    out = e2e.Run("click " + today + "contentView1/getBtn\nstep 2");
    const std::string task = today + "contentView2/taskItem2/stateContent/";
    ASSERT_EQ(ListedText(out, "contentView2/taskItem2/infoText"), "分享游戏3次") << out;
    ASSERT_EQ(ListedText(out, "taskItem2/stateContent/progressText"), "0/3") << out;
    // Each share: the chooser, a messaging app picked, the share reported; the count moves by one.
    const char* apps[] = {"wechat", "qq", "weibo"};
    for (int shared = 1; shared <= 3; ++shared) {
        out = e2e.Run("click " + task + "shareBtn\nstep 1");
        ASSERT_TRUE(Has(out, "screen SharePanel")) << out;
        e2e.ExpectAllReachable("SharePanel");
        out = e2e.Run(std::string("click UIRoot/Canvas/Level3/SharePanel/") + apps[shared - 1] + "\nstep 1");
        EXPECT_TRUE(Has(out, "\"分享成功\"")) << out << "\nshare " << shared;
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivitySecretsTodayPanel"); }, 5)) << e2e.Run("screens");
        out = e2e.Run("step 0.5");
        if (shared < 3) {
            EXPECT_EQ(ListedText(out, "taskItem2/stateContent/progressText"), std::to_string(shared) + "/3") << out;
        }
    }
    // Three shares: the task is done and claimed, its reward shown as a toast.
    ASSERT_FALSE(ButtonEndingIn(out, "contentView2/taskItem2/stateContent/taskBtn").empty()) << out << "\nthe claim";
    EXPECT_TRUE(ButtonEndingIn(out, "contentView2/taskItem2/stateContent/shareBtn").empty()) << out;
    out = e2e.Run("click " + task + "taskBtn\nstep 1.5");
    EXPECT_TRUE(Has(out, "\"获得金币(X800)\"")) << out;
    GainToasts();
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the secrets event's introduction and share task");

    // Quit: the share task stays claimed, the day's clue taken.
    const auto readTheSecrets = [&](ScreenSnapshot& seen) {
        std::string page = e2e.Run("click entries/secret\nstep 2");
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivitySecretsPanel"); }, 5)) << page << e2e.Run("screens");
        seen.AddListing("secrets", e2e.Run("step 1"));
        page = e2e.Run("click UIRoot/Canvas/Level1/ActivitySecretsPanel/todayBtn\nstep 1");
        ASSERT_TRUE(Has(page, "screen ActivitySecretsTodayPanel")) << page;
        seen.AddListing("secrets today", page);
        EXPECT_TRUE(ButtonEndingIn(page, "contentView2/taskItem2/stateContent/taskBtn").empty()) << page << "\nclaimed";
        EXPECT_TRUE(ButtonEndingIn(page, "contentView2/taskItem2/stateContent/shareBtn").empty()) << page;
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    };
    const std::string differs = ReadOverAQuit(e2e, readTheSecrets);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(differs.empty()) << "the secrets event after the quit:" << differs;
    CheckTopBar("the share task's gold, kept over the quit");

    // The invitation page: its share tip names the first share's key; the share is reported and
    // the share task's key waits; taking it adds a silver key.
    out = OpenEventFromList(e2e, 9001);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("InviationCodePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1");
    e2e.ExpectAllReachable("InviationCodePanel");
    const long long silver = ListedNumber(out, "InviationCodePanel/silver_num");
    ASSERT_GE(silver, 0) << out;
    EXPECT_TRUE(ButtonEndingIn(out, "InviationCodePanel/reach_2/button").empty()) << out << "\nthe share task not done yet";
    out = e2e.Run("click UIRoot/Canvas/Level1/InviationCodePanel/share_inviation_code\nstep 1");
    ASSERT_TRUE(Has(out, "screen SharePanel")) << out;
    EXPECT_EQ(ListedText(out, "SharePanel/tips_bg/tips"), "首次分享可获得一把银钥匙") << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/SharePanel/wechat_timeline\nstep 1");
    EXPECT_TRUE(Has(out, "\"分享成功\"")) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("InviationCodePanel"); }, 5)) << e2e.Run("screens");
    out = e2e.Run("step 0.5");
    ASSERT_FALSE(ButtonEndingIn(out, "InviationCodePanel/reach_2/button").empty()) << out << "\nthe share task's key waits";
    out = e2e.Run("click UIRoot/Canvas/Level1/InviationCodePanel/reach_2/button\nstep 1.5");
    EXPECT_EQ(ListedNumber(out, "InviationCodePanel/silver_num"), silver + 1) << out << "\nthe first share's silver key";
    // A second share is reported too, but the key was the first share's.
    out = e2e.Run("click UIRoot/Canvas/Level1/InviationCodePanel/share_inviation_code\nstep 1");
    EXPECT_EQ(ListedText(out, "SharePanel/tips_bg/tips"), "分享给好友，邀请好友一起来玩吧") << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/SharePanel/qq\nstep 1.5");
    EXPECT_TRUE(Has(out, "\"分享成功\"")) << out;
    out = e2e.Run("click UIRoot/Canvas/Level1/InviationCodePanel/reach_2/button\nstep 1.5");
    EXPECT_EQ(ListedNumber(out, "InviationCodePanel/silver_num"), silver + 1) << out << "\nno second key";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the invitation's share");
}

// The match test: the test in progress finished, a new one started (one attempt less at once,
// while it runs) and finished, the own questionnaire made and shared, and answered by that
// character a while later; the next day brings the attempts back.
TEST_F(PlaythroughFestivalsEndToEndTest, AMatchTestIsTakenAndASharedQuestionnaireIsAnswered) {
    Start();
    std::string out = OpenEventFromList(e2e, 7001);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MatchTestSectionPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1");
    e2e.ExpectAllReachable("MatchTestSectionPanel");
    const std::string hub = "UIRoot/Canvas/Level1/MatchTestSectionPanel/";
    const long long attempts = ListedNumber(out, "MatchTestSectionPanel/last_time");
    ASSERT_GT(attempts, 1) << out;
    // Another character's test runs: a new one waits.
    out = e2e.Run("click " + hub + "tavin/button\nstep 0.5");
    EXPECT_TRUE(Has(out, "还有角色正在答题中哦")) << out;
    e2e.StepUntil([] { return !OnTop("MessageTips"); }, 6);

    // Answers the questions the answer screen asks (the first choice each) up to its result page;
    // `upTo` questions at most. What the result page listed, or the question page after `upTo`.
    const auto answer = [&](int upTo) {
        std::string page = e2e.Run("show");
        for (int q = 0; q < upTo && !ButtonEndingIn(page, "answer_panel/selections/0").empty(); ++q) {
            e2e.Run("click UIRoot/Canvas/Level2/MatchTestAnswerQuestionPanel/answer_panel/selections/0\nstep 1.5");
            page = e2e.Run("show");
        }
        return page;
    };
    const auto resultOf = [](const std::string& page) { return ListedText(page, "MatchTestAnswerQuestionPanel/result_panel/result_num"); };

    // The test in progress is resumed and finished: its result page and the hub's badge.
    out = e2e.Run("click " + hub + "quen/button\nstep 1");
    ASSERT_TRUE(Has(out, "screen MatchTestAnswerQuestionPanel")) << out;
    e2e.ExpectAllReachable("MatchTestAnswerQuestionPanel");
    out = answer(10);
    const std::string quen = resultOf(out);
    ASSERT_FALSE(quen.empty()) << out << "\nthe result page";
    EXPECT_FALSE(ListedText(out, "result_panel/result_score").empty()) << out << "\nthe grade";
    out = e2e.Run("click UIRoot/Canvas/Level2/MatchTestAnswerQuestionPanel/close\nstep 1");
    EXPECT_EQ(ListedText(out, "MatchTestSectionPanel/quen/badge/today"), quen) << out;
    EXPECT_EQ(ListedNumber(out, "MatchTestSectionPanel/last_time"), attempts) << out << "\na resumed test takes no attempt";

    // A new test: the attempt is taken as it starts, shown while it runs.
    out = e2e.Run("click " + hub + "tavin/button\nstep 1");
    ASSERT_TRUE(Has(out, "screen MatchTestAnswerQuestionPanel")) << out;
    answer(2);
    out = e2e.Run("click UIRoot/Canvas/Level2/MatchTestAnswerQuestionPanel/close\nstep 1");
    EXPECT_EQ(ListedNumber(out, "MatchTestSectionPanel/last_time"), attempts - 1) << out << "\nthe attempt, while the test runs";
    // Quit while it runs: the attempt stays taken, the finished test's badge stays, and the test
    // goes on from the question it was left at.
    const auto readTheHub = [&](ScreenSnapshot& seen) {
        const std::string section = OpenEventFromList(e2e, 7001);
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MatchTestSectionPanel"); }, 5)) << section << e2e.Run("screens");
        seen.AddListing("match test", e2e.Run("step 1"));
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    };
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    const std::string differs = ReadOverAQuit(e2e, readTheHub);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(differs.empty()) << "the match test after the quit:" << differs;
    out = OpenEventFromList(e2e, 7001);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MatchTestSectionPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nclick " + hub + "tavin/button\nstep 1");
    ASSERT_TRUE(Has(out, "screen MatchTestAnswerQuestionPanel")) << out;
    EXPECT_FALSE(ButtonEndingIn(out, "answer_panel/selections/0").empty()) << out << "\nthe test goes on";
    out = answer(10);
    const std::string tavin = resultOf(out);
    ASSERT_FALSE(tavin.empty()) << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/MatchTestAnswerQuestionPanel/close\nstep 1");
    EXPECT_EQ(ListedText(out, "MatchTestSectionPanel/tavin/badge/today"), tavin) << out;
    EXPECT_EQ(ListedNumber(out, "MatchTestSectionPanel/last_time"), attempts - 1) << out;

    // The own questionnaire: five answers saved, shared with a character.
    out = e2e.Run("click " + hub + "my_questions\nstep 1");
    ASSERT_TRUE(Has(out, "screen MatchTestMyQuestionsPanel")) << out;
    out = e2e.Run("click UIRoot/Canvas/Level1/MatchTestMyQuestionsPanel/no_question_panel/make_question\nstep 1");
    ASSERT_TRUE(Has(out, "screen MatchTestMakeQuestionPanel")) << out;
    e2e.ExpectAllReachable("MatchTestMakeQuestionPanel");
    // Each answer by the questionnaire's table: the question asked and the choice taken.
    const nlohmann::json asked =
        nlohmann::json::parse(testkit::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Data/Table/MTQuestionsPlayerTable.json"));
    std::map<int, int> answers;
    for (int q = 0; q < 5; ++q) {
        const std::string option = ButtonEndingIn(out, "question_panel/selections/1");
        ASSERT_FALSE(option.empty()) << out << "\nquestion " << q + 1;
        const std::string question = ListedText(out, "question_panel/question");
        const std::vector<std::string> said = ButtonTexts(out, option);
        ASSERT_EQ(said.size(), 1u) << out;
        for (const nlohmann::json& row : asked.at("TableData"))
            if (row.at("question").get<std::string>() == question)
                for (int choice = 1; choice <= 4; ++choice)
                    if (row.value("choice_" + std::to_string(choice), std::string()) == said[0]) answers[row.at("id").get<int>()] = choice;
        ASSERT_EQ(answers.size(), static_cast<std::size_t>(q + 1)) << out << "\n" << question << ": " << said[0];
        out = e2e.Run("click " + option + "\nstep 1");
    }
    ASSERT_FALSE(ButtonEndingIn(out, "finish_panel/share").empty()) << out << "\nsaved";
    out = e2e.Run("click UIRoot/Canvas/Level1/MatchTestMakeQuestionPanel/finish_panel/share\nstep 1");
    ASSERT_TRUE(OnTop("MatchTestMyQuestionsPanel")) << out;
    e2e.ExpectAllReachable("MatchTestMyQuestionsPanel");
    const std::string rows = "UIRoot/Canvas/Level1/MatchTestMyQuestionsPanel/list_panel/";
    const long long shares = ListedNumber(out, "list_panel/last_time");
    ASSERT_GT(shares, 0) << out;
    EXPECT_EQ(ListedText(out, "rows/sorra/match_grade"), "还未答题") << out;
    out = e2e.Run("click " + rows + "rows/sorra/share\nstep 1");
    EXPECT_TRUE(Has(out, "已经把问卷分享给")) << out;
    out = e2e.Run("step 0.5");
    EXPECT_EQ(ListedText(out, "rows/sorra/match_grade"), "答题中..稍后来看结果！") << out;
    EXPECT_EQ(ListedNumber(out, "list_panel/last_time"), shares - 1) << out << "\nthe share taken";
    EXPECT_TRUE(ButtonEndingIn(out, "rows/sorra/share").empty()) << out;
    // Later the character has answered: the match and its grade.
    out = e2e.Run("step 600");
    EXPECT_EQ(ListedText(out, "rows/sorra/match_grade"), "答题中..稍后来看结果！") << out << "\nnot at once";
    out = e2e.Run("step 1800");
    const std::string match = ListedText(out, "rows/sorra/match_grade");
    // The share of the five answers the character guesses (MatchTestEvent/rules.json; the fourth row's
    // character).
    const nlohmann::json guesses =
        nlohmann::json::parse(testkit::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Server/MatchTestEvent/rules.json")).at("guesses").at("4");
    int guessed = 0;
    for (const auto& [question, choice] : answers)
        if (guesses.value(std::to_string(question), 0) == choice) ++guessed;
    EXPECT_EQ(match, "与你的默契度：" + std::to_string(guessed * 100 / 5) + "%") << out << "\nthe character's answer";
    const std::string grade = ListedText(out, "rows/sorra/finish");
    const std::string gradeWithComment = ButtonText(out, "rows/sorra/finish_with_dialog");
    EXPECT_FALSE(grade.empty() && gradeWithComment.empty()) << out << "\nthe grade";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");

    // The next day: the attempts are back and the day's results make way for new tests.
    e2e.Run("step 86400");
    e2e.Run("step 60");
    out = OpenEventFromList(e2e, 7001);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MatchTestSectionPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1");
    EXPECT_EQ(ListedNumber(out, "MatchTestSectionPanel/last_time"), attempts) << out;
    EXPECT_TRUE(ListedText(out, "MatchTestSectionPanel/tavin/badge/today").empty()) << out;
    // Back on the main screen the new day's login cat comes; the player takes the day's reward.
    out = e2e.Run("click UIRoot/Canvas/Level1/MatchTestSectionPanel/common_info/back\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SevenDaysLoginPanel"); }, 10)) << out << e2e.Run("screens");
    e2e.Run("click cat/cat_click\nstep 2.5");
    Gain(RewardsListed(CloseRewardBox()));
    out = e2e.Run("click close_click\nstep 1.5\nstep 1");
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    CheckTopBar("the login cat's day; the match test pays nothing");
}

// The timed lottery's dig left to run its whole time while the player watches: the collect
// button comes as its countdown ends, with no speed-up bought; the card's decomposition is
// counted on the top bar and in the bag.
TEST_F(PlaythroughFestivalsEndToEndTest, ALotteryDigWatchedToItsEndIsCollectedWithoutPaying) {
    Start();
    std::string out = e2e.Run("step 1\nclick draw\nstep 4");
    ASSERT_TRUE(Has(out, "screen LotteryPanel")) << out;
    EXPECT_EQ(ListedText(out, "IdleStateRoot/StartTips"), "本次免费") << out;
    out = e2e.Run("click LotteryPanel/IdleStateRoot/StartFreeExtractBtn\nstep 7");
    // One refresh of the offered tags, for the diamonds its box names: one of the day's fewer.
    const long long refreshes = TrailingNumber(ListedText(out, "ChooseStateRoot/RefreshDesc"));
    ASSERT_GT(refreshes, 0) << out;
    out = e2e.Run("click LotteryPanel/ChooseStateRoot/RefreshTagBtn\nstep 1");
    const std::string ask = ListedText(out, "LotteryMsgBox/box/desc1");
    ASSERT_EQ(ask.rfind("是否花费", 0), 0u) << out;
    const long long refreshPrice = std::stoll(ask.substr(std::string("是否花费").size()));
    out = e2e.Run("click LotteryPanel/LotteryMsgBox/box/ConfirmBtn\nstep 1.5");
    expected.diamonds -= refreshPrice;
    EXPECT_EQ(ListedText(out, "ChooseStateRoot/RefreshDesc"), "剩余次数:" + std::to_string(refreshes - 1)) << out;
    // Three tags, and the dig's time as the wheel shows it.
    out = e2e.Run("click LotteryPanel/ChooseStateRoot/tagSlot4/button\nclick LotteryPanel/ChooseStateRoot/tagSlot1/button\n"
                  "click LotteryPanel/ChooseStateRoot/tagSlot5/button\nstep 0.5");
    ASSERT_FALSE(ButtonEndingIn(out, "ExtractingStateRoot/StartBtn").empty()) << out;
    out = e2e.Run("click LotteryPanel/ExtractingStateRoot/StartBtn\nstep 3");
    ASSERT_FALSE(ButtonEndingIn(out, "ExtractingStateRoot/SpeedUpBtn").empty()) << out << "\nthe dig runs";
    const std::string second = ListedText(out, "time_setting/second_txt");
    out = e2e.Run("step 10");
    EXPECT_NE(ListedText(out, "time_setting/second_txt"), second) << out << "\nthe countdown moves";
    // The whole two hours, the player watching: the collect button comes once they are over.
    out = e2e.Run("step 3600");
    ASSERT_FALSE(ButtonEndingIn(out, "ExtractingStateRoot/SpeedUpBtn").empty()) << out << "\nan hour left";
    out = e2e.Run("step 3570");
    for (int i = 0; i < 8 && ButtonEndingIn(out, "ExtractingStateRoot/ExtractFinishBtn").empty(); ++i) out = e2e.Run("step 10");
    ASSERT_FALSE(ButtonEndingIn(out, "ExtractingStateRoot/ExtractFinishBtn").empty()) << out << "\nthe finished dig, without leaving";
    EXPECT_TRUE(ButtonEndingIn(out, "ExtractingStateRoot/SpeedUpBtn").empty()) << out;
    // Collected: the reveal, its card and what it came decomposed into.
    out = e2e.Run("click LotteryPanel/ExtractingStateRoot/ExtractFinishBtn\nstep 11\ndrag LotteryPanel LotteryPanel\nstep 9");
    std::map<std::string, long long> decomposed;
    for (int row = 1; row <= 3; ++row) {
        const std::string name = ListedText(out, "decomposeRewardBox/item" + std::to_string(row) + "/itemname");
        const long long count = ListedNumber(out, "decomposeRewardBox/item" + std::to_string(row) + "/itemnum");
        if (!name.empty()) decomposed[count < 0 ? kUnreadable + name : name] += count;
    }
    ASSERT_FALSE(decomposed.empty()) << out << "\nthe card came decomposed";
    Gain(decomposed);
    out = e2e.Run("click LotteryPanel/CardShareRoot/JumpOverBtn\nstep 1");
    EXPECT_TRUE(Has(ListedText(out, "IdleStateRoot/StartTips"), "下次免费挖掘时间")) << out;
    out = e2e.Run("click LotteryPanel/backBtn\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 5)) << out << e2e.Run("screens");
    CheckTopBar("the dig paid nothing but the refresh; its card's decomposition");
    // The bag lists what it held and each of the decomposition's items (the cards' materials go
    // to the card screens), nothing bought or spent.
    CheckBag("the dig's decomposition");

    // The classic draw's draws of the day: one used.
    const std::string classic = "click shop\nstep 2\nclick content/recommend_content/page/banner/touch\nstep 2";
    out = e2e.Run(classic);
    ASSERT_TRUE(Has(out, "screen DrawCardPanel")) << out;
    const long long draws = TrailingNumber(ListedText(out, "once/last_time_one"));
    const long long price = ListedNumber(out, "once/once_cost");
    ASSERT_GT(draws, 0) << out;
    out = e2e.Run("click once/draw_once\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DrawCardResultPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nclick btn_continue\nstep 2.5");
    Gain(RewardsListed(out));
    expected.diamonds -= price;
    e2e.Run("click UIRoot/Canvas/TopLayer/RewardPanel/cover\nstep 1\nclick btn_continue\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DrawCardPanel"); }, 5)) << e2e.Run("screens");
    EXPECT_EQ(ListedText(e2e.Run("step 0.5"), "once/last_time_one"), "今日剩余次数 " + std::to_string(draws - 1));
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the classic draw's price and its card");

    // Quit within the day: the wait for the next free dig goes on, the day's draw stays used.
    const auto readTheDraws = [&](ScreenSnapshot& seen) {
        std::string page = e2e.Run("click draw\nstep 4");
        ASSERT_TRUE(Has(page, "screen LotteryPanel")) << page;
        seen.AddListing("dig", page);
        EXPECT_TRUE(Has(ListedText(page, "IdleStateRoot/StartTips"), "下次免费挖掘时间")) << page;
        page = e2e.Run("click LotteryPanel/backBtn\nstep 1.5");
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 5)) << page << e2e.Run("screens");
        page = e2e.Run(classic);
        ASSERT_TRUE(Has(page, "screen DrawCardPanel")) << page;
        seen.AddListing("classic draw", page);
        EXPECT_EQ(ListedText(page, "once/last_time_one"), "今日剩余次数 " + std::to_string(draws - 1)) << page;
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    };
    const std::string differs = ReadOverAQuit(e2e, readTheDraws);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(differs.empty()) << "the draws after the quit:" << differs;
    CheckTopBar("the draws' prices, kept over the quit");

    // A day later the free dig, the day's refreshes and the day's draws are back; back on the
    // main screen the new day's login cat comes, and the player takes the day's reward.
    e2e.Run("step 86400");
    out = e2e.Run("click draw\nstep 4");
    ASSERT_TRUE(Has(out, "screen LotteryPanel")) << out;
    EXPECT_EQ(ListedText(out, "IdleStateRoot/StartTips"), "本次免费") << out;
    out = e2e.Run("click LotteryPanel/IdleStateRoot/StartFreeExtractBtn\nstep 7");
    EXPECT_EQ(ListedText(out, "ChooseStateRoot/RefreshDesc"), "剩余次数:" + std::to_string(refreshes)) << out;
    out = e2e.Run("click LotteryPanel/backBtn\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SevenDaysLoginPanel"); }, 5)) << out << e2e.Run("screens");
    e2e.Run("click cat/cat_click\nstep 2.5");
    Gain(RewardsListed(CloseRewardBox()));
    out = e2e.Run("click close_click\nstep 1.5\nstep 1");
    ASSERT_TRUE(OnTop("MainPanel")) << out << e2e.Run("screens");
    out = e2e.Run(classic);
    ASSERT_TRUE(Has(out, "screen DrawCardPanel")) << out;
    EXPECT_EQ(TrailingNumber(ListedText(out, "once/last_time_one")), draws) << out;
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the login cat's day");
}

// A character's birthday to its end: the dialogue task watched and claimed, the hand-in task's
// diamonds and letter piece handed in, the birthday reward claimed last.
TEST_F(PlaythroughFestivalsEndToEndTest, ABirthdaysTasksAreWalkedToTheBirthdayReward) {
    Start();
    const auto bagBefore = BagListed();
    std::string out = OpenEventFromList(e2e, 19001);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivityCharacterBirthdayPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1");
    e2e.ExpectAllReachable("ActivityCharacterBirthdayPanel");
    const std::string tasks = "UIRoot/Canvas/Level2/ActivityCharacterBirthdayPanel/tasks/";
    EXPECT_EQ(ListedText(out, "tasks/1/tips"), "完成前一个任务后开启") << out;
    EXPECT_EQ(ListedText(out, "tasks/2/tips"), "完成前两项任务后\\n生日当天开启") << out;

    // The dialogue task: its dialogue watched to the end makes its reward claimable.
    ASSERT_FALSE(ButtonEndingIn(out, "tasks/0/detail/go_to").empty()) << out;
    out = e2e.Run("click " + tasks + "0/detail/go_to\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("StandingPicDialogPanel"); }, 5)) << out << e2e.Run("screens");
    e2e.TapThroughDialogue();
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivityCharacterBirthdayPanel"); }, 5)) << e2e.Run("screens");
    out = e2e.Run("step 1");
    ASSERT_FALSE(ButtonEndingIn(out, "tasks/0/detail/reward").empty()) << out << "\nwatched";
    out = e2e.Run("click " + tasks + "0/detail/reward\nstep 1");
    const auto first = RewardsListed(CloseRewardBox());
    ASSERT_FALSE(first.empty()) << e2e.Run("screens") << "\nthe dialogue task's reward";
    Gain(first);

    // The hand-in task opens: what it asks, as owned against needed; handed in.
    out = e2e.Run("step 1");
    ASSERT_EQ(ListedText(out, "tasks/1/detail/title"), "为沈川准备生日礼物") << out;
    const std::string diamondsAsked = ListedText(out, "tasks/1/detail/items/0/num");
    const std::string lettersAsked = ListedText(out, "tasks/1/detail/items/1/num");
    ASSERT_EQ(diamondsAsked, "300/300") << out;
    ASSERT_EQ(lettersAsked, "1/1") << out;
    ASSERT_FALSE(ButtonEndingIn(out, "tasks/1/detail/submit").empty()) << out;
    e2e.Run("click " + tasks + "1/detail/submit\nstep 1.5");
    out = e2e.Run("step 0.5");
    expected.diamonds -= 300;
    EXPECT_TRUE(ButtonEndingIn(out, "tasks/1/detail/submit").empty()) << out << "\nhanded in";

    // Quit before the birthday reward: the tasks done stay done, the reward still waits.
    const auto readTheBirthday = [&](ScreenSnapshot& seen) {
        const std::string page = OpenEventFromList(e2e, 19001);
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivityCharacterBirthdayPanel"); }, 5)) << page << e2e.Run("screens");
        seen.AddListing("birthday", e2e.Run("step 1"));
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    };
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    const std::string differs = ReadOverAQuit(e2e, readTheBirthday);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(differs.empty()) << "the birthday after the quit:" << differs;
    CheckTopBar("the diamonds handed in, kept over the quit");
    out = OpenEventFromList(e2e, 19001);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivityCharacterBirthdayPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1");
    EXPECT_TRUE(ButtonEndingIn(out, "tasks/1/detail/submit").empty()) << out << "\nstill handed in";

    // The birthday reward is ready, and claimed.
    ASSERT_FALSE(ButtonEndingIn(out, "tasks/2/detail/reward").empty()) << out;
    out = e2e.Run("click " + tasks + "2/detail/reward\nstep 1");
    const auto last = RewardsListed(CloseRewardBox());
    ASSERT_FALSE(last.empty()) << e2e.Run("screens") << "\nthe birthday reward";
    Gain(last);
    out = e2e.Run("step 1");
    for (const char* task : {"0", "1", "2"})
        EXPECT_TRUE(ButtonEndingIn(out, std::string("tasks/") + task + "/detail/reward").empty()) << out << "\ntask " << task << " received";
    out = e2e.Run("click UIRoot/Canvas/Level2/ActivityCharacterBirthdayPanel/common_info/back\nstep 1");
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    CheckTopBar("the birthday's rewards and the diamonds handed in");
    auto bagExpected = bagBefore;
    bagExpected["信件碎片"] -= 1;
    EXPECT_EQ(BagListed(), bagExpected) << "the letter piece handed in";
}

// The temple fair: a riddle answered right pays the fair's coins, which its shop counts; the
// riddle's try is spent, and the next day brings the day's tries back.
TEST_F(PlaythroughFestivalsEndToEndTest, ARiddleEarnsTheFairsCoinsAndTheDayBringsItsTriesBack) {
    Start();
    const std::string temple = "click map\nstep 6\nclick BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1004/sceneBtn\nstep 1.5";
    std::string out = e2e.Run(temple);
    ASSERT_TRUE(Has(out, "screen TemplePanel")) << out;
    out = e2e.Run("click UIRoot/Canvas/Level1/TemplePanel/shop\nstep 2");
    ASSERT_TRUE(Has(out, "screen TempleShopPanel")) << out;
    const long long coins = ListedNumber(out, "TempleShopPanel/activity_money_num");
    ASSERT_GE(coins, 0) << out;
    e2e.Run("click UIRoot/Canvas/Level2/TempleShopPanel/cover\nstep 1");
    ASSERT_TRUE(OnTop("TemplePanel")) << e2e.Run("screens");

    out = e2e.Run("click UIRoot/Canvas/Level1/TemplePanel/riddle\nstep 1");
    const long long tries = ListedNumber(out, "TempleRiddlePanel/riddle_num");
    ASSERT_GT(tries, 0) << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/TempleRiddlePanel/question_1\nstep 0.7");
    ASSERT_EQ(ListedText(out, "TempleRiddleAnswerPanel/question"), "一物生来身穿红，肚里空空夜里明。（打一物）") << out;
    // 灯笼: its two words tapped in order, then the submit, whose price is a try.
    for (const char* word : {"灯", "笼"}) {
        const std::string cell = ButtonNamed(out, word);
        ASSERT_FALSE(cell.empty()) << out << "\nthe word " << word;
        out = e2e.Run("click " + cell + "\nstep 0.3");
    }
    EXPECT_EQ(ButtonText(out, "TempleRiddleAnswerPanel/submit"), "1") << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/TempleRiddleAnswerPanel/submit\nstep 1");
    out = e2e.Run("click UIRoot/Canvas/Level2/TempleRiddleAnswerPanel/result_panel\nstep 1");
    const auto paid = RewardsListed(CloseRewardBox());
    ASSERT_GT(paid.count("铜钱"), 0u) << e2e.Run("screens") << "\nthe right answer's coins";
    Gain(paid);
    out = e2e.Run("step 1");
    EXPECT_EQ(ListedNumber(out, "TempleRiddlePanel/riddle_num"), tries - 1) << out << "\nthe try spent";
    e2e.Run("click UIRoot/Canvas/Level2/TempleRiddlePanel/cover\nstep 1");
    out = e2e.Run("click UIRoot/Canvas/Level1/TemplePanel/shop\nstep 2");
    EXPECT_EQ(ListedNumber(out, "TempleShopPanel/activity_money_num"), coins + paid.at("铜钱")) << out;
    e2e.Run("click UIRoot/Canvas/Level2/TempleShopPanel/cover\nstep 1");
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the riddle's reward");

    // Quit within the day: the try stays spent, the coins stay in the fair's shop.
    const auto readTheFair = [&](ScreenSnapshot& seen) {
        std::string page = e2e.Run(temple);
        ASSERT_TRUE(Has(page, "screen TemplePanel")) << page;
        page = e2e.Run("click UIRoot/Canvas/Level1/TemplePanel/riddle\nstep 1");
        seen.AddListing("riddles", page);
        EXPECT_EQ(ListedNumber(page, "TempleRiddlePanel/riddle_num"), tries - 1) << page << "\nthe try spent";
        e2e.Run("click UIRoot/Canvas/Level2/TempleRiddlePanel/cover\nstep 1");
        page = e2e.Run("click UIRoot/Canvas/Level1/TemplePanel/shop\nstep 2");
        seen.AddListing("fair shop", page);
        EXPECT_EQ(ListedNumber(page, "TempleShopPanel/activity_money_num"), coins + paid.at("铜钱")) << page;
        e2e.Run("click UIRoot/Canvas/Level2/TempleShopPanel/cover\nstep 1");
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    };
    const std::string differs = ReadOverAQuit(e2e, readTheFair);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(differs.empty()) << "the temple fair after the quit:" << differs;

    // The next day the tries are back.
    constexpr std::int64_t kZone = 8 * 3600, kDay = 86400;
    const std::int64_t now = e2e.server().clock().Now();
    e2e.Run("step " + std::to_string(((now + kZone) / kDay + 1) * kDay - kZone - now + 60));
    out = e2e.Run(temple);
    ASSERT_TRUE(Has(out, "screen TemplePanel")) << out;
    out = e2e.Run("click UIRoot/Canvas/Level1/TemplePanel/riddle\nstep 1");
    EXPECT_EQ(ListedNumber(out, "TempleRiddlePanel/riddle_num"), tries) << out;
}

}  // namespace
}  // namespace Norvane::App::playthrough
