/*
 * Checks the proxy's state in three situations: before any reply, after a login answered by a fake
 * server, and after pushes and refusals. AnswerLogin prepares the server's replies and must run
 * before Login sends the requests. Pushes are mostly handed to the handlers directly, and one goes
 * through the server to cover the registration as well. The fixture counts the change events, so a
 * test can also tell which updates stay silent.
 */
#include "protocol/SprotoType/PGetFirstPurchaseReward.h"
#include "protocol/SprotoType/PGetTimeLimitPackData.h"
#include "protocol/SprotoType/PGetTopUpData.h"
#include "protocol/SprotoType/PUpdateFirstState.h"
#include "protocol/SprotoType/PUpdateTopUpDiamondShopData.h"
#include "protocol/SprotoType/PUpdateTopUpGiftBagData.h"
#include "protocol/SprotoType/PUpdateTopUpLimitBagData.h"
#include "protocol/SprotoType/PUpdateTopUpMonthlyCardData.h"
#include "protocol/SprotoType/PViewTimeLimitePack.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "protocol/SprotoType/TopUpDiamondShopData.h"
#include "protocol/SprotoType/TopUpGiftBagData.h"
#include "protocol/SprotoType/TopUpLimitBagData.h"
#include "protocol/SprotoType/TopUpMonthlyCardData.h"
#include "core/services/CommonProxy.h"
#include "mainscreen/RechargeOffers.h"
#include "shop/ShopTestSupport.h"

namespace Norvane {
namespace {

using shoptest::Answer;
using shoptest::Bag;
using shoptest::Card;
using shoptest::Diamond;
using shoptest::Gift;
using shoptest::Items;
using shoptest::List;
using shoptest::ShopTest;
using namespace SprotoType;

class RechargeProxyTest : public ShopTest {
protected:
    // The values are chosen so that each query gives something other than its answer before the
    // login: 12 card days, one purchase left of pack 201, a spent bonus on 101, and bag 601 with 1
    // left today and 3 in total.
    void AnswerLogin() {
        server.SetHandler(Protocol::PGetTopUpData::Tag, Answer<PGetTopUpData>(0, [](auto& rsp, const auto&) {
                              rsp.set_first_state(1);
                              rsp.set_monthly_card(Card(12));
                              rsp.set_gift_bag(List<TopUpGiftBagData>({Gift(201, 1)}));
                              rsp.set_diamond_shop(List<TopUpDiamondShopData>({Diamond(101, 1)}));
                              rsp.set_limit_bag(List<TopUpLimitBagData>({Bag(601, 1, 3)}));
                          }));
        server.SetHandler(Protocol::PGetTimeLimitPackData::Tag, Answer<PGetTimeLimitPackData>(0, [](auto& rsp, const auto&) {
                              auto pack = std::make_shared<TimeLimitPackData>();
                              pack->set_id(7);
                              rsp.set_data(pack);
                          }));
    }
    int events = 0;
    // Holds the subscription for the fixture's lifetime. It is declared after `events`, so it is
    // destroyed first and the callback does not outlive the counter.
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnRechargeDataUpdate, [this](int, const EventArgs&) { ++events; });
};

// The none values differ by query: -1 for days and pack counts, 0 for event bags, null for the
// offer. The diamond bonus is the exception, since a missing record counts as unused.
TEST_F(RechargeProxyTest, BeforeAnyReplyTheQueriesGiveTheirNoneValues) {
    EXPECT_EQ(recharge->GetFirstState(), 0);
    EXPECT_EQ(recharge->GetVipLeftTime(), -1);
    EXPECT_FALSE(recharge->IsVIP());
    EXPECT_EQ(recharge->GetPackageLeftTime(201), -1);
    EXPECT_TRUE(recharge->HasDiamondExtraReward(101)) << "a pack with a bonus gives it while nothing says otherwise";
    EXPECT_FALSE(recharge->HasDiamondExtraReward(102)) << "extraData -1: no bonus";
    EXPECT_FALSE(recharge->HasDiamondExtraReward(999)) << "no row";
    EXPECT_FALSE(recharge->IsActivityTabAvailable());
    EXPECT_EQ(recharge->GetActivityLimitTimeToday(601), 0);
    EXPECT_EQ(recharge->GetTimeLimitPackData(), nullptr);
    auto* offers = Ports::Find<RechargeOffers>();
    ASSERT_NE(offers, nullptr);
    EXPECT_FALSE(offers->ActivityTabAvailable());

    // Pushes before the login reply keep no list.
    recharge->OnUpdateGiftBagData(std::make_shared<PUpdateTopUpGiftBagData::request>());
    auto gift = std::make_shared<PUpdateTopUpGiftBagData::request>();
    gift->set_data(Gift(201, 0));
    recharge->OnUpdateGiftBagData(gift);
    EXPECT_EQ(recharge->package, nullptr);
    EXPECT_EQ(events, 2);
}

// One login followed by a chain of pushes, each building on the state the previous one left, so
// the order of the blocks matters for the counts.
TEST_F(RechargeProxyTest, TheLoginFetchStoresTheStateAndPushesMergeByTheirRules) {
    AnswerLogin();
    Login();
    ASSERT_TRUE(Sent<PGetTopUpData>(1));
    ASSERT_TRUE(Sent<PGetTimeLimitPackData>(1));
    EXPECT_EQ(recharge->GetFirstState(), 1);
    EXPECT_EQ(recharge->GetVipLeftTime(), 12);
    EXPECT_TRUE(recharge->IsVIP());
    EXPECT_EQ(recharge->GetPackageLeftTime(201), 1);
    // The reply lists only 201, so there is no record to count 202 from.
    EXPECT_EQ(recharge->GetPackageLeftTime(202), -1) << "no daily limit";
    EXPECT_FALSE(recharge->HasDiamondExtraReward(101)) << "its bonus is used";
    EXPECT_TRUE(recharge->IsActivityTabAvailable());
    EXPECT_EQ(recharge->GetActivityLimitTimeToday(601), 1);
    EXPECT_EQ(recharge->GetActivityLimitTime(601), 3);
    ASSERT_NE(recharge->GetTimeLimitPackData(), nullptr);
    EXPECT_EQ(recharge->GetTimeLimitPackData()->id(), 7);
    EXPECT_EQ(events, 0) << "the login reply posts nothing";
    // The main screen reads the same through its hooks.
    auto* offers = Ports::Find<RechargeOffers>();
    ASSERT_NE(offers, nullptr);
    EXPECT_TRUE(offers->ActivityTabAvailable());
    ASSERT_NE(offers->TimeLimitPack(), nullptr);
    EXPECT_EQ(offers->TimeLimitPack()->id(), 7);

    // A gift pack of a new id is appended and counts; a known one takes its left times.
    auto gift = std::make_shared<PUpdateTopUpGiftBagData::request>();
    gift->set_data(Gift(202, 4));
    server.Push(Protocol::PUpdateTopUpGiftBagData::Tag, gift);
    // This push travels through the server and arrives later, so the test pumps until the event
    // has been counted. The direct calls below take effect at once.
    ASSERT_TRUE(PumpUntil([&] { return events == 1; }));
    EXPECT_EQ(recharge->package->size(), 2u);
    recharge->OnUpdateGiftBagData([] {
        auto p = std::make_shared<PUpdateTopUpGiftBagData::request>();
        p->set_data(Gift(201, 0));
        return p;
    }());
    // The count drops from the login's 1 to 0, which is a real count and not the -1 of a missing
    // record.
    EXPECT_EQ(recharge->GetPackageLeftTime(201), 0);

    // An event bag of a new id is dropped; a known one is replaced whole.
    auto bag = std::make_shared<PUpdateTopUpLimitBagData::request>();
    bag->set_data(Bag(602, 1, 1));
    recharge->OnUpdateLimitBagData(bag);
    EXPECT_EQ(recharge->activity->size(), 1u);
    // The same request object is sent again with other data. Both numbers change, from 1 and 3 to
    // 0 and 2, which shows that the total is taken over too.
    bag->set_data(Bag(601, 0, 2));
    recharge->OnUpdateLimitBagData(bag);
    EXPECT_EQ(recharge->GetActivityLimitTimeToday(601), 0);
    EXPECT_EQ(recharge->GetActivityLimitTime(601), 2);

    auto diamond = std::make_shared<PUpdateTopUpDiamondShopData::request>();
    diamond->set_data(Diamond(102, 0));
    recharge->OnUpdateDiamondShopData(diamond);
    // 101 came with the login and 102 is appended, unlike the event bag above.
    EXPECT_EQ(recharge->diamond->size(), 2u);

    // A monthly card with no days left: no card, zero days.
    auto card = std::make_shared<PUpdateTopUpMonthlyCardData::request>();
    card->set_data(Card(0));
    recharge->OnUpdateMonthlyCardData(card);
    EXPECT_FALSE(recharge->IsVIP());
    EXPECT_EQ(recharge->GetVipLeftTime(), 0);

    auto first = std::make_shared<PUpdateFirstState::request>();
    first->set_first_state(0);
    // Taken just before the call, so the comparison covers this one push alone.
    const int before = events;
    recharge->OnUpdateFirstState(first);
    EXPECT_EQ(recharge->GetFirstState(), 0);
    EXPECT_EQ(events, before) << "the first state posts nothing";
    // Two gift pushes, two bag pushes, one diamond and one card push. The dropped bag 602 counts
    // as well, because the event does not depend on whether the merge changed anything.
    EXPECT_EQ(events, 6);
}

// The second login is answered with result 5 and no data. If the handler stored it all the same,
// the card and the pack count would be lost.
TEST_F(RechargeProxyTest, ARefusedLoginReplyKeepsWhatWasHeld) {
    AnswerLogin();
    Login();
    ASSERT_TRUE(Sent<PGetTopUpData>(1));
    server.SetHandler(Protocol::PGetTopUpData::Tag, Answer<PGetTopUpData>(5, [](auto&, const auto&) {}));
    Login();
    ASSERT_TRUE(Sent<PGetTopUpData>(2));
    EXPECT_EQ(recharge->GetVipLeftTime(), 12);
    EXPECT_EQ(recharge->GetPackageLeftTime(201), 1);
}

// Runs the claim twice on the same badge, first refused and then granted, so the badge's removal
// can only come from the second reply.
TEST_F(RechargeProxyTest, TheFirstPurchaseGiftIsShownAndItsBadgeClearedOnlyWhenGranted) {
    // Keeps the reward boxes waiting in the queue, where RewardBoxes can list them.
    PauseQueue();
    CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
    ASSERT_NE(common, nullptr);
    // Fills the list with exactly one entry, the gift's badge, so an empty list at the end means
    // that this badge was cleared.
    common->redPoints.modules[21]->assign(1, RechargeProxy::kFirstRechargeBadge);
    server.SetHandler(Protocol::PGetFirstPurchaseReward::Tag, Answer<PGetFirstPurchaseReward>(3, [](auto&, const auto&) {}));
    recharge->RequestGetFirstPurchaseReward();
    ASSERT_TRUE(Sent<PGetFirstPurchaseReward>(1));
    EXPECT_TRUE(RewardBoxes().empty());
    EXPECT_EQ(common->redPoints.modules[21]->size(), 1u);

    // Replaces the refusing handler; the request that follows is the second one sent, hence the
    // count of 2.
    server.SetHandler(Protocol::PGetFirstPurchaseReward::Tag, Answer<PGetFirstPurchaseReward>(0, [](auto& rsp, const auto&) {
                          rsp.set_items(Items({shoptest::Item(1, 88)}));
                      }));
    recharge->RequestGetFirstPurchaseReward();
    ASSERT_TRUE(Sent<PGetFirstPurchaseReward>(2));
    EXPECT_EQ(RewardBoxes(), (std::vector<std::vector<int>>{{88}}));
    EXPECT_TRUE(common->redPoints.modules[21]->empty());

    recharge->TimeLimitPackPopup();
    // The request has no reply handler and changes no field, so its arrival at the server is what
    // can be checked.
    ASSERT_TRUE(ServerGot(Protocol::PViewTimeLimitePack::Tag, 1));
}

}  // namespace
}  // namespace Norvane
