// The timed lottery in the running program: the record fetched at login, the main screen's
// lottery button loading the scene "Pumping card", the free dig, three tags and the start, the
// countdown sped up with a bought accelerator, the collection of the card, its reveal, and the
// skip back to the idle view, whose free dig now waits a day; then back to the main screen.
#include "app/testing/ConsoleListing.h"
#include "app/testing/EndToEnd.h"

#include "cards/lottery/CommonCardLottery.h"
#include "cards/lottery/LotteryAnimatorCtrl.h"
#include "cards/lottery/LotteryPanel.h"
#include "cards/lottery/LotteryRecordItem.h"
#include "cards/lottery/LotteryRecordMsgInfo.h"
#include "cards/lottery/LotteryUIPanel.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/ArticleAttrModel.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/PStartCardLottery.h"
#include "localserver/LocalServerState.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

TEST(LotteryEndToEndTest, AFreeDigFromTheMainScreensLotteryButtonToTheCardAndBack) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_GE(e2e.server().CountOf(Protocol::PCanCardLottery::Tag), 1u) << "fetched at login";

    // The lottery button: the record again, the scene behind the loading screen, then its screen.
    std::string out = e2e.Run("step 1\nclick draw\nstep 4\nscreens");
    ASSERT_NE(LotteryPanel::Instance(), nullptr) << out;
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Pumping card"), nullptr);
    EXPECT_NE(out.find("LotteryUIPanel"), std::string::npos) << out;
    e2e.ExpectAllReachable("LotteryUIPanel");
    EXPECT_GE(e2e.server().CountOf(Protocol::PCanCardLottery::Tag), 2u);
    LotteryPanel* panel = LotteryPanel::Instance();
    ASSERT_TRUE(panel->StartFreeExtractBtn->gameObject()->activeInHierarchy()) << out;
    EXPECT_EQ(panel->StartTips->text(), "本次免费");

    // The free dig: the server offers six tags; the intro plays.
    out = e2e.Run("click LotteryPanel/IdleStateRoot/StartFreeExtractBtn\nstep 7");
    ASSERT_EQ(CommonCardLottery::GetCardLotteryData()->state(), 1) << out;
    EXPECT_TRUE(panel->ChooseStateRoot->activeInHierarchy());
    EXPECT_FALSE(panel->topmask->activeInHierarchy());

    // Three tags, then the start with the default two hours.
    out = e2e.Run(
        "click LotteryPanel/ChooseStateRoot/tagSlot4/button\n"
        "click LotteryPanel/ChooseStateRoot/tagSlot1/button\n"
        "click LotteryPanel/ChooseStateRoot/tagSlot5/button\n"
        "click LotteryPanel/ExtractingStateRoot/StartBtn\nstep 3");
    auto start = e2e.server().LastRequest<SprotoType::PStartCardLottery>();
    ASSERT_TRUE(start && start->tags()) << out;
    EXPECT_EQ(std::vector<int>(start->tags()->begin(), start->tags()->end()), (std::vector<int>{3001, 1002, 3002}));
    EXPECT_EQ(start->lottery_time(), 7200);
    ASSERT_EQ(CommonCardLottery::GetCardLotteryData()->state(), 2);
    EXPECT_TRUE(panel->SpeedUpBtn->gameObject()->activeInHierarchy());

    // The countdown runs; the speed-up buys an accelerator and finishes the dig.
    out = e2e.Run("step 2\nclick LotteryPanel/ExtractingStateRoot/SpeedUpBtn\nclick LotteryPanel/LotteryMsgBox/box/ConfirmBtn\nstep 3");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PBuyCardLotteryItem::Tag), 1u) << out;
    EXPECT_EQ(e2e.server().CountOf(Protocol::PAccCardLottery::Tag), 1u) << out;
    ASSERT_EQ(CommonCardLottery::GetCardLotteryData()->state(), 3);
    ASSERT_TRUE(panel->ExtractFinishBtn->gameObject()->activeInHierarchy()) << out;

    // Collecting: the reveal; a tap lets the chip dissolve, then the card shows.
    out = e2e.Run("click LotteryPanel/ExtractingStateRoot/ExtractFinishBtn\nstep 11\ndrag LotteryPanel LotteryPanel\nstep 9");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PCardLotteryReward::Tag), 1u) << out;
    ASSERT_TRUE(panel->CardShareRoot->activeInHierarchy()) << out;
    ASSERT_NE(panel->rewardArticle, nullptr);
    EXPECT_EQ(panel->rewardArticle->id, 3201);
    EXPECT_FALSE(panel->NewCard->activeInHierarchy()) << "the sample player owns card 3201: it comes decomposed";

    // The skip: back to the idle view, the next free dig a day away.
    out = e2e.Run("click LotteryPanel/CardShareRoot/JumpOverBtn\nstep 1");
    EXPECT_FALSE(LotteryAnimatorCtrl::Instance()->IsRevealing());
    EXPECT_TRUE(panel->IdleStateRoot->activeInHierarchy()) << out;
    EXPECT_TRUE(panel->StartExtractBtn->gameObject()->activeInHierarchy());
    EXPECT_NE(panel->StartTips->text().find("下次免费挖掘时间 2"), std::string::npos) << panel->StartTips->text();

    // The history: the sample's 23 cards and the new one, ten to a page.
    out = e2e.Run("click LotteryPanel/IdleStateRoot/RecordBtn\nstep 1");
    ASSERT_TRUE(panel->RecordMsgInfo->gameObject()->activeInHierarchy()) << out;
    EXPECT_EQ(panel->RecordMsgInfo->pageText->text(), "第1/3页");
    EXPECT_EQ(panel->RecordMsgInfo->Items[0]->titleText->text(), panel->rewardArticle->cardName) << "the newest first";
    out = e2e.Run("click LotteryPanel/RecordMsgInfo/BackBtn\nstep 0.5");
    EXPECT_TRUE(panel->IdleStateRoot->activeInHierarchy()) << out;

    // Back: the scene goes and the main screen is shown again.
    out = e2e.Run("click LotteryPanel/backBtn\nstep 1\nscreens");
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Pumping card"), nullptr) << out;
    EXPECT_EQ(UIMgr::GetPanel<LotteryUIPanel>(), nullptr);
    EXPECT_NE(out.find("screen MainPanel"), std::string::npos) << out;
}

// The classic draw's guarantee ("再抽N次必得卡牌"): a paid ten-draw of the diamond pool moves it
// (two cards and five other draws since the last: 8 to 5), and the program quit and started again
// shows it where the draw left it. The 900 diamonds of the draw are put in the player's hands.
// Its two 初遇 are the player's already: each pays what the award view shows it exchanged for,
// its Item row's resultDecompose (200 gold and 5 dust), besides the two draws of one gold; the
// draw screen's dust count shows the 10 dust, kept across the restart.
TEST(LotteryEndToEndTest, APaidTenDrawMovesTheGuaranteeWhichTheNextRunShows) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    e2e.server().WithState([](LocalServerState& s) { s.player->set_diamond(s.player->diamond() + 900); });
    const std::string classic = "click shop\nstep 2\nclick content/recommend_content/page/banner/touch\nstep 2";
    std::string out = e2e.Run(classic);
    ASSERT_TRUE(Has(out, "screen DrawCardPanel")) << out;
    EXPECT_TRUE(Has(out, "\"再抽8次必得卡牌\"")) << out;
    EXPECT_TRUE(Has(out, "flour_num \"20\"")) << out << "\nthe sample's dust";
    const long long diamonds = e2e.server().WithState([](LocalServerState& s) { return static_cast<long long>(s.player->diamond()); });
    const long long gold = e2e.server().WithState([](LocalServerState& s) { return static_cast<long long>(s.player->gold()); });
    out = e2e.Run("click ten/draw_ten\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel("DrawCardResultPanel") != nullptr; }, 5)) << out << e2e.Run("screens");
    EXPECT_EQ(e2e.server().WithState([](LocalServerState& s) { return static_cast<long long>(s.player->diamond()); }), diamonds - 900);
    EXPECT_EQ(e2e.server().WithState([](LocalServerState& s) { return static_cast<long long>(s.player->gold()); }), gold + 2 * 200 + 2);
    out = e2e.Run("step 1\nclick btn_skip\nstep 2.5");
    std::string exchanged;  // the reward box of the duplicates' exchange
    for (int i = 0; i < 6 && !Has(out, "screen DrawCardPanel"); ++i) {
        if (UIMgr::GetPanel("RewardPanel") && exchanged.empty()) exchanged = e2e.Run("show");
        if (UIMgr::GetPanel("RewardPanel")) out = e2e.Run("click UIRoot/Canvas/TopLayer/RewardPanel/cover\nstep 1");
        else if (UIMgr::GetPanel("DrawCardResultPanel")) out = e2e.Run("click btn_continue\nstep 1.5");
        out += e2e.Run("screens");
    }
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel("DrawCardResultPanel") == nullptr; }, 5)) << out;
    for (const char* award : {"awards/1/content/name \"星尘\"", "awards/1/content/num_bg/num \"5\"",
                              "awards/3/content/name \"星尘\"", "awards/3/content/num_bg/num \"5\""})
        EXPECT_TRUE(Has(exchanged, award)) << exchanged;
    out = e2e.Run("step 0.5");
    EXPECT_TRUE(Has(out, "\"再抽5次必得卡牌\"")) << out;
    EXPECT_TRUE(Has(out, "flour_num \"30\"")) << out << "\nthe two duplicates' dust";

    ASSERT_TRUE(e2e.RestartProgram()) << e2e.Transcript();
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    out = e2e.Run(classic);
    ASSERT_TRUE(Has(out, "screen DrawCardPanel")) << out;
    EXPECT_TRUE(Has(out, "\"再抽5次必得卡牌\"")) << out << "\nkept";
    EXPECT_TRUE(Has(out, "flour_num \"30\"")) << out << "\nkept";
}

}  // namespace
}  // namespace Norvane::App
