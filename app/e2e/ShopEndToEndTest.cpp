// The purchase pipeline in the running program, against the local server, paying through the
// test store and channel answers of --store approve, rewarded through the reward screen. No
// recharge screen exists yet: the purchases are started through the purchase service, as that
// screen's buttons will.
#include "app/TestPayments.h"
#include "app/testing/EndToEnd.h"
#include "app/testing/RewardBoxes.h"
#include "core/boot/GamePlayManager.h"
#include "core/services/ProxyManager.h"
#include "engine/platform/TestStore.h"
#include "localserver/LocalServerState.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PTopUpQuery.h"
#include "protocol/SprotoType/PlayerData.h"
#include "shop/PayLoadingPanel.h"
#include "shop/PurchaseProxy.h"
#include "shop/RechargeProxy.h"
#include "ui/dialogs/MsgBoxInfo.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using Norvane::LocalServerState;
using Norvane::ProxyManager;
using Norvane::PurchaseProxy;
using Norvane::UIMgr;

void InstallPayments(EndToEnd& e2e) { TestPayments::Install(StoreAnswer::Approve, e2e.world().persistentPath()); }

std::int64_t Diamonds(EndToEnd& e2e) {
    return e2e.server().WithState([](LocalServerState& s) { return s.player->diamond(); });
}

Engine::TestStore& Store() { return dynamic_cast<Engine::TestStore&>(Engine::Store::Current()); }

// The reward boxes waiting in the queue are shown by the reward screen; a tap once its cells are
// shown closes it. The queue is held again afterwards.
void ShowRewards(EndToEnd& e2e) {
    Norvane::PopWndManager::Instance()->PausePop(false);
    const std::string out = e2e.Run("step 2\nclick cover\nstep 0.5");
    EXPECT_NE(out.find("screen RewardPanel"), std::string::npos) << out;
    EXPECT_EQ(UIMgr::GetPanel("RewardPanel"), nullptr) << out;
    Norvane::PopWndManager::Instance()->PausePop(true);
}

TEST(ShopEndToEndTest, BuysThroughAChannelAndTheStoreAndAPaymentStoppedBeforeItsVerdictIsGrantedOnce) {
    EndToEnd e2e(EndToEnd::Options{{}, false});
    InstallPayments(e2e);
    ASSERT_TRUE(e2e.Begin());
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetTopUpData::Tag), 1u);
    auto* recharge = ProxyManager::GetProxy<Norvane::RechargeProxy>();
    ASSERT_NE(recharge, nullptr);
    EXPECT_EQ(recharge->GetPackageLeftTime(201), 1);
    auto* purchase = ProxyManager::GetProxy<PurchaseProxy>();
    ASSERT_NE(purchase, nullptr);

    // The channel road: the own channel lets the player pick the payment.
    Norvane::PopWndManager::Instance()->PausePop(true);
    const std::int64_t diamonds = Diamonds(e2e);
    purchase->Purchase(101);
    std::string out = e2e.Run("step 0.2");
    EXPECT_NE(out.find("请选择支付方式"), std::string::npos) << out;
    out = e2e.Run("click Views/MessageBoxSelectPayType/AliPayBtn\nstep 0.2");
    EXPECT_NE(out.find("screen PayLoadingPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("支付中，请稍后..."), std::string::npos) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::PayLoadingPanel>() == nullptr; }, 30));
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PTopUpOrder>()->pay_method(), 0);
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PTopUpQuery>()->trade_id(),
              "TEST-TRADE-" + e2e.server().LastRequest<SprotoType::PTopUpQuery>()->tran_id());
    EXPECT_EQ(WaitingRewardBoxes(), (std::vector<std::vector<int>>{{60, 60}})) << "the pack and its first-purchase bonus";
    ShowRewards(e2e);
    EXPECT_EQ(Diamonds(e2e), diamonds + 120);
    e2e.Step(1);
    EXPECT_EQ(ProxyManager::GetProxy<Norvane::PlayerInfoProxy>()->playerInfo->diamond(), diamonds + 120);
    EXPECT_EQ(recharge->GetFirstState(), 1) << "pushed by the server after the first purchase";
    ASSERT_TRUE(e2e.StepUntil([&] { return purchase->orderQuery()->OrderQueryInfos().empty(); }, 10));

    // The store road (a build on a device store): verified, rewarded, then finished at the store.
    auto* settings = Norvane::GamePlayManager::Instance();
    ASSERT_NE(settings, nullptr);
    settings->channelType = Norvane::ChannelType::GooglePlay;
    settings->payChannelType = Norvane::PayChannelType::GooglePlayPay;
    purchase->Purchase(102);
    out = e2e.Run("screens");
    EXPECT_NE(out.find("PayLoadingPanel"), std::string::npos) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::PayLoadingPanel>() == nullptr; }, 30));
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PTopUpOrder>()->pay_method(), 1000);
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PTopUpQuery>()->ext_info(), R"({"receipt_data":"test-payload"})");
    EXPECT_EQ(WaitingRewardBoxes(), (std::vector<std::vector<int>>{{300}}));
    ShowRewards(e2e);
    EXPECT_EQ(Diamonds(e2e), diamonds + 420);
    EXPECT_TRUE(Store().unfinished().empty());
    EXPECT_EQ(Store().finished().size(), 1u);

    // A payment the store takes while the server's verdict is still out when the game stops.
    const auto verify = e2e.server().HandlerOf(Protocol::PTopUpQuery::Tag);
    ASSERT_TRUE(verify);
    e2e.server().Handle<SprotoType::PTopUpQuery>([](const SprotoType::PTopUpQuery::request&, Norvane::LocalServerCall& call) {
        call.NoReply();
        return SprotoType::PTopUpQuery::response();
    });
    const std::size_t queries = e2e.server().CountOf(Protocol::PTopUpQuery::Tag);
    purchase->Purchase(201);
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PTopUpQuery::Tag) > queries; }, 10));
    ASSERT_EQ(Store().unfinished().size(), 1u);
    const std::string transaction = Store().unfinished()[0].transactionId;

    // Another account plays the next start: the payment is not its to send.
    e2e.server().SetHandler(Protocol::PTopUpQuery::Tag, verify);
    e2e.server().WithState([](LocalServerState& s) { s.player->set_uid(10002); });
    ASSERT_TRUE(e2e.Restart([&] { InstallPayments(e2e); }));
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    e2e.Step(10);
    EXPECT_EQ(e2e.server().CountOf(Protocol::PTopUpQuery::Tag), queries + 1);
    ASSERT_EQ(Store().unfinished().size(), 1u) << "not finished without a verdict";
    EXPECT_EQ(Store().unfinished()[0].transactionId, transaction);

    // Its own account: sent again once the client has loaded, granted once, finished.
    e2e.server().WithState([](LocalServerState& s) { s.player->set_uid(10001); });
    const std::int64_t before = Diamonds(e2e);
    ASSERT_TRUE(e2e.Restart([&] { InstallPayments(e2e); }));
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    Norvane::PopWndManager::Instance()->PausePop(true);
    ASSERT_TRUE(e2e.StepUntil([] { return Store().unfinished().empty(); }, 10));
    EXPECT_EQ(e2e.server().CountOf(Protocol::PTopUpQuery::Tag), queries + 2);
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PTopUpQuery>()->trade_id(), transaction);
    EXPECT_EQ(Diamonds(e2e), before + 60) << "the gift pack's diamonds, once";
    EXPECT_EQ(WaitingRewardBoxes(), (std::vector<std::vector<int>>{{60, 3}})) << "shown in the standard reward box";
    ShowRewards(e2e);
    EXPECT_EQ(ProxyManager::GetProxy<Norvane::RechargeProxy>()->GetPackageLeftTime(201), 0);
    e2e.Step(10);
    EXPECT_EQ(e2e.server().CountOf(Protocol::PTopUpQuery::Tag), queries + 2) << "nothing more to send";
}

}  // namespace
}  // namespace Norvane::App
