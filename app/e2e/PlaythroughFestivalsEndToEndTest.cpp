// The festivals as new players play them: a new data folder, the shipped content, the console's
// taps, drags and steps only. Each case is one player: the collect map finished by the fragments
// and fish its help names; the shares that move the secrets event's share task and give the
// invitation's first-share key; a match test taken and a questionnaire answered by the character
// it was shared with; the timed lottery's dig watched to its end and collected without paying; a
// birthday walked to its last task. Every count is read from what the screens list, and every
// balance compared with what the screens showed paid or charged.
#include "app/e2e/PlaythroughEndToEnd.h"

#include "app/testing/EventList.h"
#include "engine/GameObject.h"

#include <map>
#include <string>
#include <vector>

namespace norvane::playthrough {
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
    ASSERT_GT(each, 0) << out;
    for (int i = 0; i < 4; ++i) out = e2e.Run("click UIRoot/Canvas/Level2/ActivityBuyItemPanel/canBuy/selectNumber/plusBtn\nstep 0.2");
    EXPECT_EQ(TrailingNumber(ListedText(out, "ActivityBuyItemPanel/buydesc")), 5 * each) << out << "\nthe price of five";
    out = e2e.Run("click UIRoot/Canvas/Level2/ActivityBuyItemPanel/buyBtn\nstep 1.5");
    EXPECT_TRUE(Has(out, "\"获得小鱼干(X" + std::to_string(5 * perPiece) + ")\"")) << out;
    expected.diamonds -= 5 * each;
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CollectMapShopPanel"); }, 5)) << e2e.Run("screens");
    EXPECT_EQ(ListedNumber(e2e.Run("show"), "CollectMapShopPanel/money1Count"), expected.diamonds) << "charged";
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
}  // namespace
}  // namespace norvane::playthrough
