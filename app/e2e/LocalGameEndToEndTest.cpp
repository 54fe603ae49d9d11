// The local game as a new player plays it from the main screen: what a reward box shows is what
// the balances on the main screen's top bar gain (a mail's attachments, the room's entry
// dialogue, the first purchase of a diamond pack with its bonus; the room's diary pays the gold
// its toast names), and quitting and starting the program again on the same data folder keeps
// the balances and the bag; a card levelled up, a reading left half-way and a battle play used
// are as they were left after a quit too.
#include "app/TestPayments.h"
#include "app/testing/EndToEnd.h"
#include "app/testing/RewardBoxes.h"

#include "articles/service/ArticleProxy.h"
#include "articles/service/CommonArticleReading.h"
#include "battle/data/CardGameProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "items/store/ItemProxy.h"
#include "localserver/LocalServerState.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/GoldAndEXPEachData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "rooms/PlayerRoomPanel.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <functional>

#include <map>
#include <string>

namespace Norvane::App {
namespace {

using namespace Norvane;

constexpr int kDiamond = 1;
constexpr int kGold = 2;

// The top bar of the main screen as it reads once its counters have run to the new values.
struct TopBar {
    long long diamonds = -1;
    long long gold = -1;
    bool operator==(const TopBar&) const = default;
};

TopBar ReadTopBar(EndToEnd& e2e) {
    e2e.Step(3);  // the counters run to the new balances
    auto number = [&e2e](const char* path) -> long long {
        Engine::GameObject* go = e2e.Find(path);
        auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? std::stoll(text->text()) : -1;
    };
    return {number("UIRoot/Canvas/Level1/MainPanel/common_info/res/diamond/diamond_num"),
            number("UIRoot/Canvas/Level1/MainPanel/common_info/res/money/money_num")};
}

std::string MainScreenShown(EndToEnd& e2e) {
    const std::string out = e2e.Run("screens");
    EXPECT_NE(out.find("MainPanel (screen, shown)"), std::string::npos) << out;
    return out;
}

// Plays the road (or runs the commands) with the pop-up queue held, and returns what the reward
// boxes that came show; then lets them out and closes them.
std::map<int, long long> Rewarded(EndToEnd& e2e, const std::function<std::string()>& play, const std::string& untilShown = {}) {
    PopWndManager::Instance()->PausePop(true);
    std::string out = play();
    if (!untilShown.empty())
        e2e.StepUntil([] { return !WaitingRewardTotals().empty(); }, 10);
    const std::map<int, long long> shown = WaitingRewardTotals();
    PopWndManager::Instance()->PausePop(false);
    out += e2e.Run("step 2\nclick cover\nstep 0.5");
    EXPECT_EQ(UIMgr::GetPanel("RewardPanel"), nullptr) << out;
    return shown;
}

std::map<int, long long> Rewarded(EndToEnd& e2e, const std::string& commands, const std::string& untilShown = {}) {
    return Rewarded(e2e, [&] { return e2e.Run(commands); }, untilShown);
}

TopBar Plus(TopBar bar, const std::map<int, long long>& shown) {
    if (auto d = shown.find(kDiamond); d != shown.end()) bar.diamonds += d->second;
    if (auto g = shown.find(kGold); g != shown.end()) bar.gold += g->second;
    return bar;
}

std::map<int, long long> Bag(EndToEnd& e2e) {
    return e2e.server().WithState([](LocalServerState& s) {
        std::map<int, long long> bag;
        for (const auto& item : *s.items) bag[item->item_id()] += item->count();
        return bag;
    });
}

TEST(LocalGameEndToEndTest, RewardBoxesShowWhatTheTopBarGainsAndAQuitKeepsTheBalancesAndTheBag) {
    // The program as `norvane --console --store approve` runs it.
    EndToEnd e2e(EndToEnd::Options{{}, false});
    const auto payments = [&e2e] { TestPayments::Install(StoreAnswer::Approve, e2e.world().persistentPath()); };
    payments();
    ASSERT_TRUE(e2e.Begin());
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    TopBar bar = ReadTopBar(e2e);
    ASSERT_GT(bar.diamonds, 0) << e2e.Run("show");

    // A mail's attachments.
    std::map<int, long long> shown =
        Rewarded(e2e, "click mail\nstep 1\nclick mailLoopListView/Content/MailListItem1\nstep 1\nclick getItemBtn\nstep 1");
    EXPECT_EQ(shown, (std::map<int, long long>{{kDiamond, 50}, {kGold, 500}}));
    e2e.Run("click backBtn\nstep 1\nclick topRoot/backBtn\nstep 1");
    MainScreenShown(e2e);
    bar = Plus(bar, shown);
    EXPECT_EQ(ReadTopBar(e2e), bar) << e2e.Run("show");

    // The room's entry dialogue and its award, then the diary's gold.
    std::string out = e2e.Run("click map\nstep 6\n" + std::string(EndToEnd::kDragMapRight) + "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1018/sceneBtn\nstep 3");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() != nullptr; }, 10)) << out;
    shown = Rewarded(e2e, [&e2e] { return e2e.Run("step 2") + e2e.TapThroughDialogue(); }, "until shown");
    EXPECT_EQ(shown, (std::map<int, long long>{{kDiamond, 20}, {kGold, 500}}));
    bar = Plus(bar, shown);
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<PlayerRoomPanel>() != nullptr; }, 10)) << e2e.Run("screens");
    out = e2e.Run("step 3\nclick Room/Objects/Diary\nstep 0.5");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PRoomeGoodsInteractive::Tag), 1u) << out;
    bar.gold += 100;  // "获得金币(X100)"
    out = e2e.Run("step 3\nclick topRoot/backBtn\nstep 2\nclick topRoot/backBtn\nstep 2");
    MainScreenShown(e2e);
    EXPECT_EQ(ReadTopBar(e2e), bar) << e2e.Run("show");

    // The first purchase of the 60-diamond pack, with the bonus its row shows ("首次加赠60").
    out = e2e.Run("click recharge\nstep 2\nclick tabs/tab3\nstep 0.5");
    ASSERT_NE(out.find("首次加赠60"), std::string::npos) << out;
    PopWndManager::Instance()->PausePop(true);
    e2e.Run("click views/diamond/list/0/button\nstep 0.2\nclick Views/MessageBoxSelectPayType/AliPayBtn\nstep 0.2");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel("PayLoadingPanel") == nullptr; }, 30)) << e2e.Transcript();
    shown = Rewarded(e2e, "step 0.5");
    EXPECT_EQ(shown, (std::map<int, long long>{{kDiamond, 120}}));
    e2e.Run("step 1\nclick common_info/back\nstep 2");
    MainScreenShown(e2e);
    bar = Plus(bar, shown);
    EXPECT_EQ(ReadTopBar(e2e), bar) << e2e.Run("show");

    // Quit and start again on the same data folder: the same balances, the same bag.
    const std::map<int, long long> bag = Bag(e2e);
    ASSERT_TRUE(e2e.RestartProgram(payments));
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_EQ(ReadTopBar(e2e), bar) << e2e.Run("show");
    EXPECT_EQ(Bag(e2e), bag);
    const auto* items = ProxyManager::GetProxy<ItemProxy>();
    ASSERT_NE(items, nullptr);
    for (const auto& [id, count] : bag) EXPECT_EQ(items->GetItemCount(id), count) << "item " << id << " in the client's bag";
}

TEST(LocalGameEndToEndTest, ACardLevelledUpAReadingLeftHalfWayAndABattlePlayAreAsLeftAfterAQuit) {
    EndToEnd e2e(EndToEnd::Options{{}, false});
    ASSERT_TRUE(e2e.Begin());
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* articles = ProxyManager::GetProxy<ArticleProxy>();
    auto* battle = ProxyManager::GetProxy<CardGameProxy>();
    ASSERT_TRUE(articles && battle);
    ASSERT_TRUE(e2e.StepUntil([&] { return articles->GetArticleById(3104) && battle->GetGoldStageInfo(); }, 5));

    // Card 3104 one level up on its level page (level 2 at 40/150 to level 3 at 90/200).
    std::string out = e2e.Run("step 1\nclick card\nstep 1.5\nclick role_1\nstep 1\n"
                              "click content/group_list/1/card_content/3104/button\nstep 1.5\n"
                              "click except_card_layer/function_tags/tab2\nstep 0.5\n"
                              "click except_card_layer/level_page/level_up/one_level_up\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([&] { return articles->GetArticleById(3104)->card_lv() == 3; }, 5)) << out;
    EXPECT_EQ(articles->GetArticleById(3104)->card_exp(), 90);

    // A reading of card 3101 left at its choice: the branch taken, then the reader left.
    articles->ReadArticle(3101, false);
    CommonArticleReading::RequestReadArticleBranch(3101, 3);
    bool left = false;
    CommonArticleReading::RequestExitReadArticle([&left](const RecordPtr&) { left = true; });
    ASSERT_TRUE(e2e.StepUntil([&] { return left; }, 5));

    // One Cognize play of the day.
    const int plays = battle->GetGoldStageInfo()->day_num();
    int status = -1;
    battle->RequestFinishGold(201, 2, [&status](int s, const CardGameProxy::ItemList&) { status = s; });
    ASSERT_TRUE(e2e.StepUntil([&] { return status == 1 && battle->GetGoldStageInfo()->day_num() == plays - 1; }, 5));

    // Quit and start again on the same data folder.
    ASSERT_TRUE(e2e.RestartProgram());
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    articles = ProxyManager::GetProxy<ArticleProxy>();
    battle = ProxyManager::GetProxy<CardGameProxy>();
    ASSERT_TRUE(e2e.StepUntil([&] { return articles->GetArticleById(3104) && battle->GetGoldStageInfo(); }, 5));
    EXPECT_EQ(articles->GetArticleById(3104)->card_lv(), 3);
    EXPECT_EQ(articles->GetArticleById(3104)->card_exp(), 90);
    EXPECT_EQ(battle->GetGoldStageInfo()->day_num(), plays - 1) << "今日剩余次数";
    // The main screen takes the player back into the reading left half-way, at its branch.
    out = e2e.Run("step 2");
    ASSERT_NE(out.find("即将跳转到未完成的深潜"), std::string::npos) << out;
    out = e2e.Run("click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/OKBtn\nstep 2");
    EXPECT_NE(out.find("screen DreamArticlePanel"), std::string::npos) << out;
    const auto reading = articles->GetArticleById(3101);
    ASSERT_TRUE(reading && reading->reading_blocks());
    EXPECT_EQ(*reading->reading_blocks(), (std::vector<std::int32_t>{3}));
}

}  // namespace
}  // namespace Norvane::App
