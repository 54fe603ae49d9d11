// The recharge screens in the running program, against the local server, paying through the test
// store and channel answers of --store approve: from the main screen to the recharge screen, a
// diamond pack bought behind the waiting screen and rewarded in the reward box, the monthly card
// bought and activated once its reward box is dismissed, raising the energy's maximum; then the main
// screen's pack button opens the time-limited offer and one of its packs is bought, which the
// server's push marks bought. The first purchase opens the first-purchase event, whose offer
// meets the player back on the main screen.
#include "app/TestPayments.h"
#include "app/testing/ConsoleListing.h"
#include "app/testing/EndToEnd.h"
#include "app/testing/RewardBoxes.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "localserver/LocalServerState.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "protocol/SprotoType/TimeLimitPackDataDetail.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "shop/PayLoadingPanel.h"
#include "shop/RechargePanel.h"
#include "shop/RechargeProxy.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using Norvane::ProxyManager;
using Norvane::UIMgr;


TEST(RechargeEndToEndTest, BuysADiamondPackFromTheRechargeScreenAndAPackOfTheTimeLimitedOffer) {
    EndToEnd e2e(EndToEnd::Options{{}, false});
    TestPayments::Install(StoreAnswer::Approve, e2e.world().persistentPath());
    ASSERT_TRUE(e2e.Begin());
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* recharge = ProxyManager::GetProxy<Norvane::RechargeProxy>();
    ASSERT_NE(recharge, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return recharge->GetTimeLimitPackData() != nullptr; }, 10));
    const auto diamonds = [&] { return e2e.server().WithState([](Norvane::LocalServerState& s) { return s.player->diamond(); }); };
    const std::int64_t before = diamonds();
    e2e.world().ClearLogs();

    // Main screen -> recharge: no card, so the monthly card's tab; then the diamonds.
    std::string out = e2e.Run("click recharge\nstep 2");
    ASSERT_TRUE(Has(out, "screen RechargePanel")) << out;
    EXPECT_TRUE(Has(out, "3300")) << "the card's thirty days: 300 at once and 100 a day\n" << out;
    out = e2e.Run("click tabs/tab3\nstep 0.5");
    EXPECT_TRUE(Has(out, "首次加赠60")) << out;
    EXPECT_TRUE(Has(out, "￥68")) << out;

    // A diamond pack: the pay choice, the waiting screen's two texts, then the reward box.
    Norvane::PopWndManager::Instance()->PausePop(true);
    out = e2e.Run("click views/diamond/list/0/button\nstep 0.2");
    EXPECT_TRUE(Has(out, "请选择支付方式")) << out;
    out = e2e.Run("click Views/MessageBoxSelectPayType/AliPayBtn\nstep 0.2");
    EXPECT_TRUE(Has(out, "screen PayLoadingPanel")) << out;
    EXPECT_TRUE(Has(out, "支付中，请稍后...")) << out;
    EXPECT_TRUE(Has(out, "请勿关闭游戏或切换后台运行")) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::PayLoadingPanel>() == nullptr; }, 30)) << e2e.Transcript();
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PTopUpOrder>()->id(), 101);
    EXPECT_EQ(WaitingRewardBoxes(), (std::vector<std::vector<int>>{{60, 60}})) << "the pack and its first-purchase bonus";
    Norvane::PopWndManager::Instance()->PausePop(false);
    out = e2e.Run("step 2\nclick cover\nstep 0.5");
    EXPECT_TRUE(Has(out, "screen RewardPanel")) << out;
    EXPECT_EQ(diamonds(), before + 120);
    // The bonus is used: the row is redrawn without it.
    out = e2e.Run("step 1\nscreens");
    EXPECT_FALSE(recharge->HasDiamondExtraReward(101));
    EXPECT_EQ(recharge->GetFirstState(), 1) << "the first purchase makes the gift claimable";

    // The monthly card: 30 days pushed; the card turns active once its reward box is dismissed.
    out = e2e.Run("click tabs/tab1\nstep 0.5\nclick views/vip/btn_vip_bug\nstep 0.2\n"
                  "click Views/MessageBoxSelectPayType/AliPayBtn\nstep 0.2");
    EXPECT_TRUE(Has(out, "screen PayLoadingPanel")) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::PayLoadingPanel>() == nullptr; }, 30)) << e2e.Transcript();
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PTopUpOrder>()->id(), 1001);
    ASSERT_TRUE(e2e.StepUntil([&] { return recharge->GetVipLeftTime() == 30; }, 5)) << "the card's days are pushed";
    auto* screen = UIMgr::GetPanel<Norvane::RechargePanel>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->vipLast()->text(), "月卡剩余时间：30天");
    EXPECT_FALSE(screen->cardActive()->activeInHierarchy()) << "not before the reward box";
    out = e2e.Run("step 2\nclick cover\nstep 1");
    EXPECT_TRUE(Has(out, "screen RewardPanel")) << out;
    EXPECT_TRUE(screen->cardActive()->activeInHierarchy());
    EXPECT_FALSE(screen->cardDeactive()->activeInHierarchy());
    // Its privilege "每日体力上限提升20点": the energy's maximum is 120 on both sides while it runs.
    EXPECT_EQ(e2e.server().WithState([](Norvane::LocalServerState& s) { return s.player->max_hp(); }), 120);
    ASSERT_TRUE(e2e.StepUntil([] { return ProxyManager::GetProxy<Norvane::PlayerInfoProxy>()->playerInfo->max_hp() == 120; }, 5));
    Norvane::PopWndManager::Instance()->PausePop(true);

    // Back on the main screen, the first purchase has opened the first-purchase event: its offer
    // comes up once, and the main screen keeps its entry.
    out = e2e.Run("click common_info/back\nstep 3");
    ASSERT_TRUE(Has(out, "screen FirstRechargePanel")) << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/FirstRechargePanel/cover\nstep 1");
    EXPECT_TRUE(Has(out, "button UIRoot/Canvas/Level1/MainPanel/entries/first_recharge")) << out;
    // The pack button opens the offer of two packs; the first is bought.
    out = e2e.Run("click entries/time_package\nstep 1");
    ASSERT_TRUE(Has(out, "screen TimePackageMultiplePanel")) << out;
    EXPECT_TRUE(Has(out, "剩余购买时间：")) << out;
    EXPECT_TRUE(Has(out, "￥128")) << out;
    Norvane::PopWndManager::Instance()->PausePop(true);
    out = e2e.Run("click root/packs/0/buy\nstep 0.2\nclick Views/MessageBoxSelectPayType/AliPayBtn\nstep 0.2");
    EXPECT_TRUE(Has(out, "screen PayLoadingPanel")) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::PayLoadingPanel>() == nullptr; }, 30)) << e2e.Transcript();
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PTopUpOrder>()->id(), 7001);
    EXPECT_EQ(WaitingRewardBoxes(), (std::vector<std::vector<int>>{{300, 5}}));
    e2e.Step(1);
    const auto offer = recharge->GetTimeLimitPackData();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ((*offer->pack_data())[0]->state(), 1) << "the server's push marks the pack bought";
    EXPECT_NE(UIMgr::GetPanel("TimePackageMultiplePanel"), nullptr) << "a purchase does not close the offer";
    // The screens find their templates, effects, sprites and rows in the bundled content.
    for (const auto& e : e2e.world().Logs())
        if (e.level >= Engine::LogLevel::Error) ADD_FAILURE() << e.text;
}

}  // namespace
}  // namespace Norvane::App
