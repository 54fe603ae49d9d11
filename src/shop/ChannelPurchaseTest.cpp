/*
 * Follows a purchase from the choice of payment through the server's order, the platform bridge's
 * report and the repeated queries to the reward. The scripted server answers orders and queries,
 * the host plays the bridge, and the tests call QueryPass themselves instead of waiting for the
 * routine. An order record is the shared state: it is stored as state 2 while unpaid, 1 once
 * reported paid and 0 once decided, and a decided one is removed by a later pass. The tests check
 * the record, its stored text, the waiting screen, the message boxes and the caller's callback
 * against each other.
 */
#include "core/boot/GamePlayManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/RichText.h"
#include "shop/ShopTestSupport.h"

#include <nlohmann/json.hpp>

namespace Norvane {
namespace {

using shoptest::Answer;
using shoptest::Items;
using shoptest::kUid;
using shoptest::ShopTest;
using SprotoType::PTopUpOrder;
using SprotoType::PTopUpQuery;

// Starts each test logged in, with orders answered and queries told "still verifying", so an order
// stays open until a test changes the verdict.
class ChannelPurchaseTest : public ShopTest {
protected:
    void SetUp() override {
        // The base set-up comes first and the login second, because the order records belong to an
        // account and do not exist before it.
        ShopTest::SetUp();
        Login();
        AnswerOrders();
        AnswerQueries(1);
    }
    void SetChannel(ChannelType channel, PayChannelType pay) {
        GamePlayManager* gpm = GamePlayManager::Instance();
        // An existing manager is reused, so a loop over channels changes one object instead of
        // adding more.
        if (!gpm) gpm = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        gpm->channelType = channel;
        gpm->payChannelType = pay;
    }
    // The queries' verdict from now on, with these items for a verdict 0.
    void AnswerQueries(int orderState, PurchaseItems items = nullptr, std::string desc = {}) {
        // The leading 0 is the reply's own result code; the verdict on the order travels
        // separately in order_state. The lambda copies its values, as it runs long after this call
        // has returned.
        server.SetHandler(Protocol::PTopUpQuery::Tag,
                          Answer<PTopUpQuery>(0, [orderState, items, desc](auto& rsp, const auto&) {
                              rsp.set_order_state(orderState);
                              if (items) rsp.set_items(items);
                              rsp.set_order_desc(desc);
                          }));
    }
    // The bridge reports success for every order it is given.
    void BridgeApproves(const std::string& method) {
        host->SetHandler(method, [this](const std::vector<Engine::NativeArg>& args) {
            const auto order = nlohmann::json::parse(std::get<std::string>(args.at(0)));
            const std::string tran = order.at("tran_id");
            // The trade id is derived from the order's, so T1 is reported as W-T1.
            host->Post("PurchaseSuccess", nlohmann::json{{"tran_id", tran}, {"trade_id", "W-" + tran}, {"ext_info", "E"}}.dump());
            return std::string();
        });
    }
    // Buys row 101 through `channel` with a callback that records what it got.
    void Buy(PayChannelType channel) {
        purchase->Purchase(101, channel, [this](const PurchaseItems& items) {
            // Records the number of items, not their amounts; -1 stands for a null list.
            rewards.push_back(items ? static_cast<int>(items->size()) : -1);
        });
    }
    // One pass of the re-query routine with its replies in.
    void Pass() {
        purchase->QueryPass();
        // A failed ASSERT here leaves only this helper, and the test goes on after it. The frames
        // that follow take no game time, so a pass does not move the timeouts.
        ASSERT_TRUE(Settled());
        world.StepFrames(2, 0.0);
    }
    // The pointer is null until a login, so this may be used only after one.
    OrderQuery& Orders() { return *purchase->orderQuery(); }
    // One entry per callback, so its size shows a reward given twice.
    std::vector<int> rewards;
};

// Each row names the channel pair, the button pressed in the box, and the pay method the server
// should then see. For example, store channel 3 with choice 1 sends pay method 1, while OPPO's own
// payment shows no box and sends 5.
TEST_F(ChannelPurchaseTest, TheDistributionChannelDecidesWhetherThePlayerPicksThePayment) {
    struct Case {
        const char* name;
        ChannelType channel;
        PayChannelType pay;
        int choose;  // 0 Alipay, 1 WeChat Pay, -1 close the box; -2: no box expected
        int sentPayMethod;  // -100: nothing sent
        bool waiting;
    };
    const Case cases[] = {
        {"store channel 3, WeChat Pay", ChannelType::StoreChannel3, PayChannelType::None, 1, 1, true},
        {"own channel, Alipay", ChannelType::Norvane, PayChannelType::None, 0, 0, true},
        {"store channel 3, box closed", ChannelType::StoreChannel3, PayChannelType::None, -1, -100, false},
        {"Google Play store", ChannelType::GooglePlay, PayChannelType::GooglePlayPay, -2, 1000, true},
        {"a channel with its own payment", ChannelType::OPPO, PayChannelType::OPPOPay, -2, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetChannel(c.channel, c.pay);
        // Earlier rows have sent orders too, so this row is measured against the count so far.
        const std::size_t before = CountSent<PTopUpOrder>();
        purchase->Purchase(101);
        EXPECT_EQ(BoxIsSelectPay(), c.choose != -2);
        if (c.choose != -2) {
            EXPECT_EQ(MessageBox::Current()->current().mTitleTxt, "请选择支付方式");
            EXPECT_FALSE(Waiting()) << "no waiting screen before the choice";
            if (c.choose == 0) MessageBox::Current()->OnAliPay();
            if (c.choose == 1) MessageBox::Current()->OnWechatPay();
            if (c.choose == -1) MessageBox::Current()->OnCancel();
        }
        if (c.sentPayMethod == -100) {
            // A few frames give a wrongly sent order the chance to show up before the count is
            // compared.
            world.StepFrames(5, 0.0);
            EXPECT_EQ(CountSent<PTopUpOrder>(), before);
        } else {
            ASSERT_TRUE(Sent<PTopUpOrder>(before + 1));
            EXPECT_EQ(SentOf<PTopUpOrder>().back()->pay_method(), c.sentPayMethod);
            EXPECT_EQ(SentOf<PTopUpOrder>().back()->id(), 101);
        }
        EXPECT_EQ(Waiting(), c.waiting);
        // Taking the boxes and closing the waiting screen keeps this row's leftovers out of the
        // next one.
        Boxes();
        PurchaseProxy::ClosePayLoading();
        world.StepFrames(2, 0.0);
    }
}

// A missing product is refused before anything is sent. An unsupported channel is found out later:
// its order goes to the server, and the message comes after the reply.
TEST_F(ChannelPurchaseTest, UnknownProductsAndUnsupportedChannelsEndWithTheirMessage) {
    purchase->Purchase(999, PayChannelType::Alipay, nullptr);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"商品不存在"}));
    purchase->Purchase(900, PayChannelType::Alipay, nullptr);  // its store product is missing
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"商品不存在"}));
    world.StepFrames(3, 0.0);
    EXPECT_EQ(CountSent<PTopUpOrder>(), 0u);
    EXPECT_FALSE(Waiting());

    for (PayChannelType channel : {PayChannelType::None, static_cast<PayChannelType>(19)}) {
        const std::size_t n = CountSent<PTopUpOrder>() + 1;
        Buy(channel);
        EXPECT_TRUE(Waiting());
        ASSERT_TRUE(Sent<PTopUpOrder>(n));
        EXPECT_EQ(SentOf<PTopUpOrder>().back()->pay_method(), static_cast<int>(channel));
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"不支持当前支付方式"}));
        EXPECT_FALSE(Waiting());
    }
    // The unsupported channels got their orders from the server, yet the bridge was not called and
    // no record was left.
    EXPECT_TRUE(host->calls().empty() || host->CallCount("Purchase") == 0);
    EXPECT_TRUE(Orders().OrderQueryInfos().empty());
}

TEST_F(ChannelPurchaseTest, AnOrderIsKeptBeforeTheBridgeSeesItAndRewardedOnceAfterTheVerdict) {
    std::string storedAtCall;
    host->SetHandler("Purchase", [&](const std::vector<Engine::NativeArg>& args) {
        // The store is read inside the bridge call, which proves the record was written before the
        // player could pay. Written later, a stop during the payment would lose the order.
        storedAtCall = Stored("ORDER_QUERY_RECORDS");
        EXPECT_EQ(std::get<std::string>(args.at(0)), R"({"tran_id":"T1"})") << "the order text, unchanged";
        return std::string();
    });
    Buy(PayChannelType::HuaWeiPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(1));
    ASSERT_EQ(host->CallCount("Purchase"), 1u);
    EXPECT_EQ(storedAtCall,
              R"({"OrderQueryInfos":[{"id":"gem60","tran_id":"T1","trade_id":null,"ext_info":null,"state":2,"placed":0}]})")
        << "with the game's time it was placed";
    // Two passes, so that a query merely put off by one pass would show too.
    Pass();
    Pass();
    EXPECT_EQ(CountSent<PTopUpQuery>(), 0u) << "an unpaid order is not queried";
    EXPECT_TRUE(Waiting());

    host->Post("PurchaseSuccess", R"({"tran_id":"T1","trade_id":"W1","ext_info":"E1"})");
    world.StepFrames(2, 0.0);
    ASSERT_EQ(Orders().OrderQueryInfos().size(), 1u);
    EXPECT_EQ(Orders().OrderQueryInfos()[0]->state, OrderQueryInfo::STATE_OPERATING);
    // The paid state and both texts are in the store as well, so a restart could still ask about
    // this payment.
    EXPECT_NE(Stored("ORDER_QUERY_RECORDS").find(R"("trade_id":"W1","ext_info":"E1","state":1)"), std::string::npos);

    Pass();  // the server still verifies
    ASSERT_EQ(CountSent<PTopUpQuery>(), 1u);
    const auto query = SentOf<PTopUpQuery>()[0];
    EXPECT_EQ(query->tran_id(), "T1");
    EXPECT_EQ(query->trade_id(), "W1");
    EXPECT_EQ(query->ext_info(), "E1");
    EXPECT_TRUE(Waiting());
    EXPECT_TRUE(rewards.empty());

    // Two items with amounts 60 and 5 give the single entry 2 in rewards, since the callback
    // records the item count.
    AnswerQueries(0, Items({shoptest::Item(1, 60), shoptest::Item(2, 5)}));
    Pass();  // the next pass, 5 s later
    ASSERT_EQ(CountSent<PTopUpQuery>(), 2u);
    EXPECT_EQ(rewards, (std::vector<int>{2})) << "the caller's own callback, once";
    EXPECT_FALSE(Waiting());
    EXPECT_NE(Stored("ORDER_QUERY_RECORDS").find(R"("state":0)"), std::string::npos) << "decided is saved at once";

    // A report of the decided order changes nothing; the next pass removes it.
    purchase->PurchaseSuccess(R"({"tran_id":"T1","trade_id":"W1","ext_info":"E1"})");
    // The pass after the verdict sends nothing for T1, hence the count stays at 2, and empties the
    // stored list.
    Pass();
    EXPECT_EQ(CountSent<PTopUpQuery>(), 2u);
    EXPECT_EQ(Stored("ORDER_QUERY_RECORDS"), R"({"OrderQueryInfos":[]})");
    EXPECT_EQ(rewards.size(), 1u);
}

// These two channels have bridge methods of their own instead of the common "Purchase", but share
// the record, the query and the callback.
TEST_F(ChannelPurchaseTest, AlipayAndWeChatPayOrdersRewardTheCallerToo) {
    for (PayChannelType channel : {PayChannelType::Alipay, PayChannelType::WechatPay}) {
        SCOPED_TRACE(static_cast<int>(channel));
        rewards.clear();
        BridgeApproves(channel == PayChannelType::Alipay ? "PurchaseByAli" : "PurchaseByWechat");
        // Set before buying, so the first pass after the approval already decides the order.
        AnswerQueries(0, Items({shoptest::Item(1, 60)}));
        Buy(channel);
        ASSERT_TRUE(PumpUntil([&] { return !Orders().OrderQueryInfos().empty() &&
                                           Orders().OrderQueryInfos().back()->state == OrderQueryInfo::STATE_OPERATING; }));
        // A report can create a record by itself, as T8 does below; the id marks this one as made
        // from the order.
        EXPECT_TRUE(Orders().OrderQueryInfos().back()->id.has_value()) << "the order was kept before paying";
        Pass();
        EXPECT_EQ(rewards, (std::vector<int>{1}));
        // The first pass decided the order, and this one takes the record out, so the next channel
        // starts with an empty list.
        Pass();
        EXPECT_TRUE(Orders().OrderQueryInfos().empty());
    }
    EXPECT_EQ(host->CallCount("PurchaseByAli"), 1u);
    EXPECT_EQ(host->CallCount("PurchaseByWechat"), 1u);
}

// Passes stand for 5 s each, so pauses are counted in passes and the test need not move the clock.
// The second half checks the other limit: a query without a reply blocks further ones for its
// order for kQueryAnswerPasses passes.
TEST_F(ChannelPurchaseTest, OneQueryIsInFlightPerOrderAndThePauseGrows) {
    Buy(PayChannelType::OPPOPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(1));
    purchase->PurchaseSuccess(R"({"tran_id":"T1","trade_id":"W1","ext_info":"E1"})");
    // Answered "still verifying": asked 0, 5, 15, 35 and 75 seconds in, then every 60 seconds.
    std::vector<int> sentAt;
    for (int pass = 0; pass < 40; ++pass) {
        const std::size_t before = CountSent<PTopUpQuery>();
        Pass();
        if (CountSent<PTopUpQuery>() > before) sentAt.push_back(pass);
    }
    // The gaps are 1, 2, 4, 8, 12 and 12 passes, which is 5, 10, 20, 40, 60 and 60 s: the pause
    // doubles until it meets the 60 s cap.
    EXPECT_EQ(sentAt, (std::vector<int>{0, 1, 3, 7, 15, 27, 39}));
    EXPECT_TRUE(Waiting()) << "state 1 keeps the waiting screen";

    // Unanswered: nothing more is sent for the order until its answer is taken for lost.
    Buy(PayChannelType::OPPOPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(2));
    purchase->PurchaseSuccess(R"({"tran_id":"T2","trade_id":"W2","ext_info":"E2"})");
    server.HoldReplies(Protocol::PTopUpQuery::Tag);
    // T1 is still open and may be queried in the same passes, so the queries are counted by
    // transaction id.
    auto sentFor = [this](const char* tran) {
        std::size_t n = 0;
        for (const auto& q : SentOf<PTopUpQuery>()) n += q && q->tran_id() == tran;
        return n;
    };
    purchase->QueryPass();
    // Waits for the first query to reach the server, so the passes below are counted from a query
    // really sent.
    ASSERT_TRUE(PumpUntil([&] { return sentFor("T2") == 1; }));
    // Makes kQueryAnswerPasses - 1 further passes; the one after the check is number
    // kQueryAnswerPasses and asks again.
    for (int i = 1; i < PurchaseProxy::kQueryAnswerPasses; ++i) purchase->QueryPass();
    world.StepFrames(5, 0.0);
    EXPECT_EQ(sentFor("T2"), 1u);
    purchase->QueryPass();
    EXPECT_TRUE(PumpUntil([&] { return sentFor("T2") == 2; }));
    // The held replies must go out, or the proxy would not settle.
    server.ReleaseHeld();
    ASSERT_TRUE(Settled());
}

TEST_F(ChannelPurchaseTest, TwoAnswersOfOneOrderCallTheCallbackOnce) {
    Buy(PayChannelType::OPPOPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(1));
    purchase->PurchaseSuccess(R"({"tran_id":"T1","trade_id":"W1","ext_info":"E1"})");
    AnswerQueries(0, Items({shoptest::Item(1, 60)}));
    server.HoldReplies(Protocol::PTopUpQuery::Tag);
    // The loop includes its upper bound: pass 0 sends the first query and pass kQueryAnswerPasses
    // the second, so two replies are held for one order.
    for (int i = 0; i <= PurchaseProxy::kQueryAnswerPasses; ++i) purchase->QueryPass();
    ASSERT_TRUE(ServerGot(Protocol::PTopUpQuery::Tag, 2));
    server.ReleaseHeld();
    ASSERT_TRUE(Settled());
    world.StepFrames(2, 0.0);
    // Both replies carry verdict 0; the second finds the order decided and adds no entry.
    EXPECT_EQ(rewards, (std::vector<int>{1}));
}

// errorId 1 means cancelled and hides the message, errorId 0 shows it under the failure title, and
// a report that is not JSON is shown whole. The detail goes through Escape, so "<b>x</b>" appears
// as typed instead of turning bold.
TEST_F(ChannelPurchaseTest, FailureReportsDropTheUnpaidOrderAndShowTheirTextLiterally) {
    struct Case {
        const char* name;
        std::string report;
        std::string box;
    };
    const std::string detail = "\n<color=#6F7579><size=18>";
    const Case cases[] = {
        {"cancelled", R"({"errorId":1,"errorMessage":"<b>x</b>"})", "已取消"},
        {"declined", R"({"errorId":0,"errorMessage":"<b>x</b>"})",
         "支付失败" + detail + Engine::RichText::Escape("<b>x</b>") + "</size></color>"},
        {"not JSON", "<i>oops</i>", "支付失败" + detail + Engine::RichText::Escape("<i>oops</i>") + "</size></color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t n = CountSent<PTopUpOrder>() + 1;
        Buy(PayChannelType::VIVOPay);
        ASSERT_TRUE(Sent<PTopUpOrder>(n));
        // The reports below carry no transaction id, so exactly one unpaid order is wanted here
        // for the drop to be unambiguous.
        ASSERT_EQ(Orders().OrderQueryInfos().size(), 1u);
        host->Post("PurchaseFailure", c.report);
        world.StepFrames(2, 0.0);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{c.box}));
        EXPECT_FALSE(Waiting());
        EXPECT_TRUE(Orders().OrderQueryInfos().empty());
    }
    // A close report only takes the waiting screen away.
    Buy(PayChannelType::VIVOPay);
    // The three rows above sent one order each, so this is the fourth.
    ASSERT_TRUE(Sent<PTopUpOrder>(4));
    host->Post("PurchaseClose", "");
    world.StepFrames(2, 0.0);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(Boxes().empty());
    // Closing is not a failure: the order stays, and a success report may still come for it.
    EXPECT_EQ(Orders().OrderQueryInfos().size(), 1u);
}

// The waiting screen is taken away after kChannelAnswerSeconds, but this timeout ends only the
// wait and leaves the order alone.
TEST_F(ChannelPurchaseTest, ABridgeThatNeverAnswersDoesNotKeepTheWaitingScreen) {
    Buy(PayChannelType::XiaoMiPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(1));
    world.Step(PurchaseProxy::kChannelAnswerSeconds - 1);
    EXPECT_TRUE(Waiting());
    // This brings the time from 1 s before the limit to 0.5 s after it.
    world.Step(1.5);
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"支付失败\n<color=#6F7579><size=18>支付渠道未响应</size></color>"}));
    // The order is kept: a late report still counts, a late failure drops it.
    ASSERT_EQ(Orders().OrderQueryInfos().size(), 1u);
    purchase->PurchaseFailure(R"({"errorId":1})");
    // Empties the boxes of the failure's own message, so the next check does not meet it.
    Boxes();
    EXPECT_TRUE(Orders().OrderQueryInfos().empty());
    Buy(PayChannelType::XiaoMiPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(2));
    world.Step(PurchaseProxy::kChannelAnswerSeconds + 1);
    Boxes();
    purchase->PurchaseSuccess(R"({"tran_id":"T2","trade_id":"W2","ext_info":"E2"})");
    EXPECT_EQ(Orders().OrderQueryInfos().at(0)->state, OrderQueryInfo::STATE_OPERATING);

    // An answer in time stops the watch.
    Buy(PayChannelType::XiaoMiPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(3));
    purchase->PurchaseSuccess(R"({"tran_id":"T3","trade_id":"W3","ext_info":"E3"})");
    // Runs 5 s past the limit; the screen stays because a paid order waits for the server's
    // verdict, which has no such watch.
    world.Step(PurchaseProxy::kChannelAnswerSeconds + 5);
    EXPECT_TRUE(Waiting());
    EXPECT_TRUE(Boxes().empty());
}

// Compares three records: T1 unpaid, T2 reported paid, and T0 unpaid with no placing time. T1
// closes once it is kUnpaidSeconds old, T2 is kept at any age tested here, and T0 gets its time
// from the first pass that sees it.
TEST_F(ChannelPurchaseTest, AnOrderNoChannelAnswersClosesAfterItsTimeOnTheGamesClockAndAPaidOneStays) {
    constexpr std::int64_t kNow = 1800000000;
    // Ties the given server time to the present real time, so the game's clock runs on from t.
    const auto at = [](std::int64_t t) { TimeManager::SetServerTime(t, Engine::Time::realtimeSinceStartup()); };
    const auto held = [this] {
        std::vector<std::string> ids;
        for (const auto& info : Orders().OrderQueryInfos()) ids.push_back(info->tran_id.value_or("?"));
        return ids;
    };
    at(kNow);
    Buy(PayChannelType::XiaoMiPay);  // the bridge never answers it
    ASSERT_TRUE(Sent<PTopUpOrder>(1));
    Buy(PayChannelType::XiaoMiPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(2));
    purchase->PurchaseSuccess(R"({"tran_id":"T2","trade_id":"W2","ext_info":"E2"})");  // paid, its verdict pending
    // A record of an older build, without the time it was placed.
    auto old = std::make_shared<OrderQueryInfo>();
    old->tran_id = "T0";
    old->state = OrderQueryInfo::STATE_WAIT_FOR_PAY;
    Orders().Add(old);
    // Lets the bridge's answer time run out first, so its message is out of the way before the
    // order's own age is tested.
    world.Step(PurchaseProxy::kChannelAnswerSeconds + 1);
    Boxes();

    at(kNow + OrderQueryInfo::kUnpaidSeconds - 1);
    Pass();
    EXPECT_EQ(held(), (std::vector<std::string>{"T1", "T2", "T0"})) << "within their time";
    // T1's age is now exactly kUnpaidSeconds, one second more than at the pass before, so the
    // limit itself already closes it.
    at(kNow + OrderQueryInfo::kUnpaidSeconds);
    Pass();
    EXPECT_EQ(held(), (std::vector<std::string>{"T2", "T0"})) << "the unpaid one closed; the paid one still asked about";
    // What is stored is what is held: the next login reads the same.
    auto stored = OrderQuery::Create(kUid);
    ASSERT_EQ(stored->OrderQueryInfos().size(), 2u);
    EXPECT_EQ(stored->OrderQueryInfos()[1]->placed, kNow + OrderQueryInfo::kUnpaidSeconds - 1) << "the old record's time";
    // T0 was stamped at kNow + kUnpaidSeconds - 1, so at this moment it is exactly kUnpaidSeconds
    // old and closes in its turn.
    at(kNow + 2 * OrderQueryInfo::kUnpaidSeconds - 1);
    Pass();
    EXPECT_EQ(held(), (std::vector<std::string>{"T2"}));
    EXPECT_EQ(OrderQuery::Create(kUid)->OrderQueryInfos().size(), 1u);
}

// Two ways to fail before the bridge: an order text without tran_id, which could not be matched to
// a report or asked about, and a reply with a result code other than 0.
TEST_F(ChannelPurchaseTest, AnOrderWithoutATransactionIdOrARefusedOneEndsThePayment) {
    AnswerOrders(R"({"order":"no id here"})");
    Buy(PayChannelType::OPPOPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(1));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{IAPManager::kOrderQueryFailed}));
    EXPECT_FALSE(Waiting());

    server.SetHandler(Protocol::PTopUpOrder::Tag, Answer<PTopUpOrder>(7, [](auto&, const auto&) {}));
    Buy(PayChannelType::OPPOPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(2));
    world.StepFrames(2, 0.0);
    EXPECT_FALSE(Waiting());
    // Counted over both halves: neither order got as far as the bridge.
    EXPECT_EQ(host->CallCount("Purchase"), 0u);
    EXPECT_TRUE(Orders().OrderQueryInfos().empty());
}

// Verdict -1 is final, so its text is shown and the record goes at the next pass. Verdict 5 is
// unknown, so it is logged and the record stays open, though the waiting screen goes in both
// cases.
TEST_F(ChannelPurchaseTest, TheServersRefusalAndUnknownStatesEndTheWaitWithoutAReward) {
    Buy(PayChannelType::OPPOPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(1));
    purchase->PurchaseSuccess(R"({"tran_id":"T1","trade_id":"W1","ext_info":"E1"})");
    AnswerQueries(-1, nullptr, "订单<无效>");
    Pass();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"订单<无效>"})) << "the server's text as it is";
    EXPECT_FALSE(Waiting());
    Pass();
    EXPECT_TRUE(Orders().OrderQueryInfos().empty());

    Buy(PayChannelType::OPPOPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(2));
    purchase->PurchaseSuccess(R"({"tran_id":"T2","trade_id":"W2","ext_info":"E2"})");
    AnswerQueries(5);
    Pass();
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(world.LogContains("OrderQuery : Unkown 5"));
    EXPECT_EQ(Orders().OrderQueryInfos().at(0)->state, OrderQueryInfo::STATE_OPERATING) << "asked again later";
    EXPECT_TRUE(rewards.empty());

    // A report without its texts is never sent and says so on every pass.
    purchase->PurchaseSuccess(R"({"tran_id":"T3"})");
    // Drops the earlier lines, so the match below must come from this pass.
    world.ClearLogs();
    purchase->QueryPass();
    // The three flags tell which text is missing: T3 has its tran_id (False) but neither trade_id
    // nor ext_info (True, True).
    EXPECT_TRUE(world.LogContains("common info null FalseTrueTrue"));
    ASSERT_TRUE(Settled());
    for (const auto& q : SentOf<PTopUpQuery>()) EXPECT_NE(q->tran_id(), "T3");
}

// The record outlives the run but the callback does not, so the reward of a payment finished after
// a restart is shown in a box instead.
TEST_F(ChannelPurchaseTest, AnOrderPaidBeforeAStopIsAskedAgainAfterTheNextLoginAndRewardedInTheBox) {
    PauseQueue();
    Buy(PayChannelType::OPPOPay);
    ASSERT_TRUE(Sent<PTopUpOrder>(1));
    purchase->PurchaseSuccess(R"({"tran_id":"T1","trade_id":"W1","ext_info":"E1"})");

    // The game stops; the next start logs the same account in.
    ProxyManager::Instance()->UnInit();
    StartServices();
    PauseQueue();
    // Nothing is loaded until the login tells whose records to read.
    EXPECT_EQ(purchase->orderQuery(), nullptr);
    Login();
    ASSERT_NE(purchase->orderQuery(), nullptr);
    ASSERT_EQ(Orders().OrderQueryInfos().size(), 1u);
    AnswerQueries(0, Items({shoptest::Item(1, 60)}));
    Pass();
    EXPECT_TRUE(rewards.empty()) << "the caller is gone";
    // One box with one item; RewardBoxes gives amounts, hence 60 where rewards would hold 1.
    EXPECT_EQ(RewardBoxes(), (std::vector<std::vector<int>>{{60}}));
    // The first call came from the login in SetUp, the second from the one above.
    EXPECT_EQ(host->CallCount("ObtainOwnedPurchases"), 2u) << "asked at each login";

    // Another account has no orders of this one.
    ProxyManager::Instance()->UnInit();
    StartServices();
    // Records are kept per account, so a neighbouring uid finds an empty list although T1 was
    // stored on the same device.
    Login(kUid + 1);
    EXPECT_TRUE(Orders().OrderQueryInfos().empty());
}

// With no account there is no list to put the report in, so it is held until the login and then
// recorded and stored for that account. Dropping it would lose a payment already made.
TEST_F(ChannelPurchaseTest, AReportBeforeTheLoginBelongsToTheAccountThatLogsIn) {
    ProxyManager::Instance()->UnInit();
    StartServices();
    host->Post("PurchaseSuccess", R"({"tran_id":"T8","trade_id":"W8","ext_info":"E8"})");
    world.StepFrames(2, 0.0);
    EXPECT_EQ(purchase->orderQuery(), nullptr);
    Login();
    ASSERT_EQ(Orders().OrderQueryInfos().size(), 1u);
    EXPECT_EQ(Orders().OrderQueryInfos()[0]->tran_id, "T8");
    EXPECT_NE(Stored("ORDER_QUERY_RECORDS").find("T8"), std::string::npos);
}

}  // namespace
}  // namespace Norvane
