// The character funds in the running program, against the local server: the login fetch, the
// claim of character 1's two levels (rewarded in the reward box, the new states by the push)
// and the purchase of character 2's fund through the test store of --store approve, which the
// server's push makes bought. The fund screens are not built yet: the claim and the purchase are
// started through the services, as the screens' buttons will.
#include "app/TestPayments.h"
#include "app/testing/EndToEnd.h"
#include "app/testing/RewardBoxes.h"
#include "core/services/ProxyManager.h"
#include "items/rewards/RewardExtension.h"
#include "localserver/LocalServerState.h"
#include "navigation/GameActivityProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "shop/CharacterFunds.h"
#include "shop/PurchaseProxy.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MsgBoxInfo.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace norvane {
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
    EXPECT_TRUE(Norvane::ProxyManager::GetProxy<Norvane::GameActivityProxy>()->GetRedPoint(240001, {}));

    // Character 1: both claimable levels are paid at once and shown in the reward box.
    Norvane::PopWndManager::Instance()->PausePop(true);
    funds->GetFundReward(1, [](const CharacterFunds::Items& items) {
        Norvane::MessageBox::ShowReward("", "", Norvane::RewardExtension::ToDialogItems(items));
    });
    ASSERT_TRUE(e2e.StepUntil([&] { return funds->GetFundRewardState(1, 102) == 2; }, 10));
    EXPECT_EQ(funds->GetFundRewardState(1, 101), 2);
    EXPECT_FALSE(funds->CanGetReward(1));
    EXPECT_EQ(WaitingRewardBoxes(), (std::vector<std::vector<int>>{{10, 60}}));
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

}  // namespace
}  // namespace norvane
