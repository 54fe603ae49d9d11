// The character funds in the running program, against the local server: the login fetch, the
// claim of character 1's two levels (rewarded in the reward box, the new states by the push)
// and the purchase of character 2's fund through the test store of --store approve, which the
// server's push makes bought; first through the services, then as a player plays it on the
// console: main screen, event list, fund entry screen, character 1's fund screen and its claim,
// character 2's tab, the purchase pop-up and the payment.
#include "app/TestPayments.h"
#include "app/testing/EndToEnd.h"
#include "app/testing/RewardBoxes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "core/services/ProxyManager.h"
#include "items/rewards/RewardExtension.h"
#include "localserver/LocalServerState.h"
#include "navigation/GameActivityProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "shop/CharacterFunds.h"
#include "shop/FundBannerPanel.h"
#include "shop/FundInfoPanel.h"
#include "shop/GetFundVIPPanel.h"
#include "shop/PurchaseProxy.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MsgBoxInfo.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using Norvane::CharacterFunds;
using Norvane::ProxyManager;

TEST(FundsEndToEndTest, ClaimsCharacterOnesLevelsAndBuysCharacterTwosFund) {
    EndToEnd e2e(EndToEnd::Options{{}, false});
    TestPayments::Install(StoreAnswer::Approve, e2e.world().persistentPath());
    ASSERT_TRUE(e2e.Begin());
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetFundData::Tag), 1u);
    CharacterFunds* funds = CharacterFunds::Current();
    ASSERT_NE(funds, nullptr);
    e2e.Step(1);
    ASSERT_EQ(funds->GetFundDatas()->size(), 4u);
    EXPECT_TRUE(funds->IsFundVIP(1));
    EXPECT_FALSE(funds->IsFundVIP(2));
    EXPECT_TRUE(funds->CanGetReward(1));
    EXPECT_TRUE(Norvane::ProxyManager::GetProxy<Norvane::GameActivityProxy>()->GetRedPoint({240001, {}}));

    // Character 1: both claimable levels are paid at once and shown in the reward box.
    Norvane::PopWndManager::Instance()->PausePop(true);
    funds->GetFundReward(1, [](const CharacterFunds::Items& items) {
        Norvane::MessageBox::ShowReward("", "", Norvane::RewardExtension::ToDialogItems(items));
    });
    ASSERT_TRUE(e2e.StepUntil([&] { return funds->GetFundRewardState(1, 102) == 2; }, 10));
    EXPECT_EQ(funds->GetFundRewardState(1, 101), 2);
    EXPECT_FALSE(funds->CanGetReward(1));
    EXPECT_EQ(WaitingRewardBoxes(), (std::vector<std::vector<int>>{{100, 60}})) << "the Reward rows the fund table names";
    Norvane::PopWndManager::Instance()->PausePop(false);
    const std::string out = e2e.Run("step 2\nclick cover\nstep 0.5");
    EXPECT_NE(out.find("screen RewardPanel"), std::string::npos) << out;
    Norvane::PopWndManager::Instance()->PausePop(true);

    // Character 2: the discounted row during the sample's discount; the push makes it bought.
    ASSERT_TRUE(CharacterFunds::HaveFundDiscountActivity());
    ProxyManager::GetProxy<Norvane::PurchaseProxy>()->Purchase(CharacterFunds::HaveFundDiscountActivity() ? 4106 : 4102);
    // The own channel lets the player pick the payment.
    std::string pay = e2e.Run("step 0.2");
    EXPECT_NE(pay.find("请选择支付方式"), std::string::npos) << pay;
    e2e.Run("click Views/MessageBoxSelectPayType/AliPayBtn\nstep 0.2");
    ASSERT_TRUE(e2e.StepUntil([&] { return funds->IsFundVIP(2); }, 30)) << e2e.Transcript();
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PTopUpOrder>()->id(), 4106);
    EXPECT_TRUE(funds->CanGetReward(2));
}

TEST(FundsEndToEndTest, ThePlayerClaimsAndBuysThroughTheFundScreens) {
    EndToEnd e2e(EndToEnd::Options{{}, false});
    TestPayments::Install(StoreAnswer::Approve, e2e.world().persistentPath());
    ASSERT_TRUE(e2e.Begin());
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    CharacterFunds* funds = CharacterFunds::Current();
    ASSERT_NE(funds, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return funds->GetFundDatas()->size() == 4; }, 5));

    // Main screen, event list, its fund row (the fourth by priority), the entry screen.
    std::string out = e2e.Run("step 1\nclick banner/button\nstep 2\nclick loopListView/Content/ActivityListItem4\nstep 1\nscreens");
    EXPECT_NE(out.find("FundBannerPanel (screen, shown)"), std::string::npos) << out;
    Norvane::FundBannerPanel* entry = Norvane::UIMgr::GetPanel<Norvane::FundBannerPanel>();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->timelimit()->gameObject()->activeSelf()) << "the sample's discount runs";

    // Character 1: the claim pays both levels into the reward box; the push marks them received.
    out = e2e.Run("click bannerChr1\nstep 1\nscreens");
    EXPECT_NE(out.find("FundInfoPanel (screen, shown)"), std::string::npos) << out;
    EXPECT_EQ(Norvane::UIMgr::GetPanel<Norvane::FundBannerPanel>(), nullptr);
    Norvane::FundInfoPanel* screen = Norvane::UIMgr::GetPanel<Norvane::FundInfoPanel>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->curChrId(), 1);
    EXPECT_EQ(screen->curIdx(), 1) << "the later of the two claimable levels";
    Norvane::PopWndManager::Instance()->PausePop(true);
    e2e.Run("click getRewardBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return funds->GetFundRewardState(1, 102) == 2; }, 10));
    e2e.Step(0.5);
    EXPECT_EQ(WaitingRewardBoxes(), (std::vector<std::vector<int>>{{100, 60}})) << "the Reward rows the fund table names";
    EXPECT_EQ(screen->curIdx(), 1);
    EXPECT_FALSE(screen->getRewardBtn()->gameObject()->activeSelf());
    Norvane::PopWndManager::Instance()->PausePop(false);
    out = e2e.Run("step 2\nclick cover\nstep 0.5");
    EXPECT_NE(out.find("screen RewardPanel"), std::string::npos) << out;

    // Character 2: its tab, the purchase pop-up, the payment; the push makes the fund bought.
    e2e.Run("step 1\nclick chrTableGroup/tab1\nstep 0.5\nclick getVIPBtn\nstep 1");
    EXPECT_EQ(screen->curChrId(), 2);
    ASSERT_NE(Norvane::UIMgr::GetPanel<Norvane::GetFundVIPPanel>(), nullptr) << e2e.Transcript();
    // The buy button is on the pop-up's second page, which slides in at "next page".
    std::string pay = e2e.Run("click panel1/showReward1Btn\nstep 1\nclick panel2/getFundVIPBtn\nstep 0.2");
    EXPECT_NE(pay.find("请选择支付方式"), std::string::npos) << pay;
    e2e.Run("click Views/MessageBoxSelectPayType/AliPayBtn\nstep 0.2");
    ASSERT_TRUE(e2e.StepUntil([&] { return funds->IsFundVIP(2); }, 30)) << e2e.Transcript();
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PTopUpOrder>()->id(), 4106);
    ASSERT_TRUE(e2e.StepUntil([] { return Norvane::UIMgr::GetPanel<Norvane::GetFundVIPPanel>() == nullptr; }, 10))
        << "the pop-up closes with the items";
    EXPECT_TRUE(screen->isVIP());
    EXPECT_FALSE(screen->getVIPBtn()->gameObject()->activeSelf());
    EXPECT_TRUE(screen->getRewardBtn()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Norvane::App
