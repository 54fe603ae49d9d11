/*
 * Takes payments through their whole course against a scripted store and a test server: the order,
 * the payment at the store, the verification query, the pushed verdict, then the rewards and the
 * confirmation at the store. BuyAndPay brings a purchase as far as the query and Verdict delivers
 * the server's decision, so a test can stop between the two and look at what is still unfinished.
 * A receipt without a decision outlives its purchase, and both a later Buy and a restart meet it
 * again. Requests are awaited by how far their count has grown, which lets one test make several
 * purchases.
 */
#include "core/boot/CommonDefine.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PGetTimeLimitPackData.h"
#include "shop/ShopTestSupport.h"

#include <nlohmann/json.hpp>

namespace Norvane {
namespace {

using shoptest::Items;
using shoptest::kUid;
using shoptest::ShopTest;
using SprotoType::PTopUpOrder;
using SprotoType::PTopUpQuery;

// The second line of the message boxes, here with a transaction id such as T1. It has to equal the
// text built by the purchase code character for character, tags included, because boxes are
// compared as whole strings.
std::string Detail(const std::string& text) { return "\n<color=#6F7579><size=18>" + text + "</size></color>"; }

// A logged-in player whose orders are answered. The helpers below each leave the purchase at a
// known stage, and the rewards list shows whether and how the caller's callback ran.
class StorePurchaseTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        Login();
        AnswerOrders();
    }
    // Buys row 101 (store product "gem60") through the store, recording the rewards.
    void Buy(int id = 101) {
        purchase->Purchase(id, PayChannelType::GooglePlayPay, [this](const PurchaseItems& items) {
            // A missing item list is noted as -1, which keeps it apart from an empty list, noted
            // as 0.
            rewards.push_back(items ? static_cast<int>(items->size()) : -1);
        });
    }
    // Buys and lets the store take the payment; the verification is on its way.
    void BuyAndPay(const std::string& payload) {
        // Counted before Buy, so that the waits below look for one more request than before,
        // whatever earlier purchases have sent.
        const std::size_t orders = CountSent<PTopUpOrder>();
        const std::size_t queries = CountSent<PTopUpQuery>();
        Buy();
        ASSERT_TRUE(Sent<PTopUpOrder>(orders + 1));
        // The store can approve a payment only once the purchase is in flight there, which happens
        // after the order was answered.
        ASSERT_EQ(store->purchaseInFlight(), "gem60");
        ASSERT_TRUE(store->Approve(payload));
        ASSERT_TRUE(Sent<PTopUpQuery>(queries + 1));
    }
    // Pushes the verdict and waits until the client has taken it (a round trip after it).
    void Verdict(const std::string& tranId, int state, PurchaseItems items = nullptr) {
        PushVerdict(tranId, state, std::move(items));
        bool answered = false;
        // This request goes out after the push, so its reply arrives behind the verdict. Once it
        // is answered, the verdict has been delivered too, even one that the client ignores and
        // that leaves nothing else to wait for.
        NetSender::Send<Protocol::PGetTimeLimitPackData>(std::make_shared<SprotoType::PGetTimeLimitPackData::request>(),
                                                         [&answered](const RecordPtr&) { answered = true; }, true);
        ASSERT_TRUE(PumpUntil([&] { return answered; }));
        world.StepFrames(3, 0.0);
    }
    // One entry per callback, so its size tells how often the caller was rewarded.
    std::vector<int> rewards;
};

TEST_F(StorePurchaseTest, APaymentIsVerifiedBeforeAnythingIsGrantedOrFinishedAndRewardedOnce) {
    BuyAndPay("PAYLOAD-1");
    EXPECT_EQ(SentOf<PTopUpOrder>().back()->pay_method(), 1000) << "both stores order with pay method 1000";
    const auto query = SentOf<PTopUpQuery>().back();
    EXPECT_EQ(query->tran_id(), "T1");
    // Two ids travel together: tran_id is the server's order and trade_id the store's transaction.
    // The verdict names the first, while finishing at the store needs the second.
    EXPECT_EQ(query->trade_id(), store->unfinished().at(0).transactionId);
    EXPECT_EQ(query->ext_info(), R"({"receipt_data":"PAYLOAD-1"})");
    // Nothing is finished at the store, and the receipt is the account's, stored at once.
    EXPECT_EQ(store->unfinished().size(), 1u);
    EXPECT_TRUE(store->finished().empty());
    // The receipt must be stored before any verdict, or a game stopped at this point would lose
    // the link between the payment and its order.
    EXPECT_NE(Stored("IAP_RECEIPTS").find(store->unfinished().at(0).transactionId), std::string::npos);
    ASSERT_TRUE(Waiting());
    EXPECT_EQ(UIMgr::GetPanel<PayLoadingPanel>()->text1()->text(), PayLoadingPanel::kVerifying);
    EXPECT_EQ(Events("10001").size(), 1u);
    EXPECT_TRUE(rewards.empty());

    // A successful verdict with items, but for an order this client does not know. It must neither
    // reward nor end the wait for T1.
    Verdict("T9", 0, Items({shoptest::Item(1, 60)}));  // not ours
    EXPECT_TRUE(Waiting());
    EXPECT_TRUE(rewards.empty());

    Verdict("T1", 0, Items({shoptest::Item(1, 60), shoptest::Item(2, 10)}));
    EXPECT_EQ(rewards, (std::vector<int>{2}));
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(store->unfinished().empty());
    EXPECT_EQ(store->finished().size(), 1u) << "confirmed after the verdict";
    // The receipt is removed but the stored list stays, now empty.
    EXPECT_EQ(Stored("IAP_RECEIPTS"), R"({"IAPReceiptInfos":[]})");

    // A repeated verdict finds nothing.
    Verdict("T1", 0, Items({shoptest::Item(1, 60)}));
    // State 2 for a known receipt would show a message box, so the empty box list below proves
    // that T1 is no longer found.
    Verdict("T1", 2);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(store->finished().size(), 1u);
}

TEST_F(StorePurchaseTest, AnEarlierUnconfirmedPaymentOfTheProductIsSentFirst) {
    // One round per verdict on the old receipt: whether a new order follows, and whether the
    // unfinished-order box appears.
    struct Case {
        const char* name;
        int verdict;
        bool newOrder;
        bool unfinishedOrderBox;
    };
    const Case cases[] = {
        {"already delivered: a new order", 2, true, false},
        {"the query failed", 1, false, true},
        {"delivered now", 0, false, false},
    };
    // Each round needs a store without unfinished payments, since the first BuyAndPay must order
    // and not send an old receipt. Every branch below therefore ends with the old transaction
    // finished.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A payment whose verdict said the query failed: it stays, unconfirmed.
        BuyAndPay("OLD");
        // The counter of answered orders gives the latest id: after the first order it is T1,
        // after the second T2.
        Verdict("T" + std::to_string(orders), 1);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{std::string(IAPManager::kOrderQueryFailed) +
                                                     Detail("T" + std::to_string(orders))}));
        EXPECT_FALSE(Waiting());
        EXPECT_EQ(Events("10008").back(), "T" + std::to_string(orders));
        ASSERT_EQ(store->unfinished().size(), 1u);
        const std::string old = "T" + std::to_string(orders);

        // Buying the product again sends that receipt first, not a new order.
        rewards.clear();
        const std::size_t ordersBefore = CountSent<PTopUpOrder>();
        const std::size_t queries = CountSent<PTopUpQuery>();
        Buy();
        ASSERT_TRUE(Sent<PTopUpQuery>(queries + 1));
        // The query carries the earlier order's id, and the count of orders has not moved: the old
        // payment is settled before the product can be bought again.
        EXPECT_EQ(SentOf<PTopUpQuery>().back()->tran_id(), old);
        EXPECT_EQ(CountSent<PTopUpOrder>(), ordersBefore);
        EXPECT_TRUE(Waiting());

        Verdict(old, c.verdict, Items({shoptest::Item(1, 60)}));
        if (c.newOrder) {
            ASSERT_TRUE(Sent<PTopUpOrder>(ordersBefore + 1));
            EXPECT_EQ(store->purchaseInFlight(), "gem60");
            EXPECT_TRUE(Waiting());
            // The new purchase is cancelled so that it does not stay in flight into the next
            // round. The call to Boxes after it takes away the cancel message, which the
            // comparison below would otherwise find.
            store->Fail(Engine::PurchaseFailureReason::UserCancelled);
            Boxes();
        } else {
            // A few frames in which an unwanted order could still go out, before the count is
            // compared.
            world.StepFrames(3, 0.0);
            EXPECT_EQ(CountSent<PTopUpOrder>(), ordersBefore);
            EXPECT_FALSE(Waiting());
        }
        EXPECT_EQ(Boxes(), c.unfinishedOrderBox ? std::vector<std::string>{std::string(IAPManager::kUnfinishedOrder) + Detail(old)}
                                                : std::vector<std::string>{});
        // Only verdict 0 reaches the callback, and the single pushed item gives the entry 1.
        EXPECT_EQ(rewards, c.verdict == 0 ? std::vector<int>{1} : std::vector<int>{}) << "the earlier purchase's callback";
        if (c.verdict == 1) {
            EXPECT_EQ(Events("10010").back(), old);
        }
        // Decided verdicts finish the old transaction at the store; a failed query keeps it.
        EXPECT_EQ(store->unfinished().size(), c.verdict == 1 ? 1u : 0u);
        // The rule belonged to that one purchase: a later verdict takes the ordinary road.
        if (c.verdict == 1) {
            // State 2 now shows the delivered message and starts no order, unlike in the first
            // round, where Buy was waiting for the answer. It also clears the old payment.
            Verdict(old, 2);
            EXPECT_EQ(Boxes(), (std::vector<std::string>{std::string(IAPManager::kAlreadyDelivered) + Detail(old)}));
            EXPECT_EQ(CountSent<PTopUpOrder>(), ordersBefore) << "no order started by itself";
            EXPECT_TRUE(store->unfinished().empty());
        }
    }
}

TEST_F(StorePurchaseTest, TheStoresRefusalsEndThePaymentWithTheirMessage) {
    // The script acts on the store before it is installed, decide after the order has been sent. A
    // null function means that nothing is done at that stage.
    struct Case {
        const char* name;
        std::function<void(Engine::TestStore&)> script;
        std::function<void(Engine::TestStore&)> decide;
        std::string box;
        std::string event;  // code and text, "" for none
    };
    const Case cases[] = {
        {"not ready", [](Engine::TestStore& s) { s.SetHoldInitialize(true); }, nullptr, IAPManager::kNotInitialized,
         std::string("10007 ") + IAPManager::kNotInitialized},
        {"missing", [](Engine::TestStore& s) { s.SetMissing("gem60"); }, nullptr, IAPManager::kNoProduct,
         std::string("10006 ") + IAPManager::kNoProduct},
        {"unavailable", [](Engine::TestStore& s) { s.SetUnavailable("gem60"); }, nullptr, IAPManager::kNoProduct,
         std::string("10006 ") + IAPManager::kNoProduct},
        {"cancelled", nullptr, [](Engine::TestStore& s) { s.Fail(Engine::PurchaseFailureReason::UserCancelled); },
         "购买失败：支付取消", ""},
        {"unknown", nullptr, [](Engine::TestStore& s) { s.Fail(Engine::PurchaseFailureReason::Unknown); },
         std::string("购买失败：") + std::string(CommonDefine::PurchaseFailureReason(7)), "10002 Unknown"},
        {"deferred", nullptr, [](Engine::TestStore& s) { s.LeavePending(); }, "交易待处理中", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = std::make_unique<Engine::TestStore>();
        // Ownership moves to Engine::Store on Install, so this plain pointer is kept to steer the
        // store afterwards.
        Engine::TestStore* s = fresh.get();
        if (c.script) c.script(*s);
        Engine::Store::Install(std::move(fresh));
        // The purchase code has to be set up again for the store just installed. Events are
        // cleared and the initializations counted after this, so both checks see only what the
        // purchase itself causes.
        iap->InitializePurchasing();
        analytics->events.clear();
        const std::size_t initializations = s->initializeCount();
        Buy();
        ASSERT_TRUE(Sent<PTopUpOrder>(static_cast<std::size_t>(orders)));
        if (c.decide) c.decide(*s);
        world.StepFrames(2, 0.0);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{c.box}));
        EXPECT_FALSE(Waiting());
        std::vector<std::string> events;
        // Code 10001 belongs to the ordinary course of a purchase, as the first test shows, so
        // only the other codes tell about the refusal.
        for (const auto& [code, text] : analytics->events)
            if (code != "10001") events.push_back(code + " " + text);
        EXPECT_EQ(events, c.event.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});
        if (std::string(c.name) == "not ready") {
            EXPECT_EQ(s->initializeCount(), initializations + 1) << "started again";
        }
        // The product keeps its order record without a payment; the next purchase orders anew.
        ASSERT_NE(iap->iapReceipt().Get("gem60"), nullptr);
        EXPECT_TRUE(iap->iapReceipt().Get("gem60")->transaction_id.empty());
    }
}

TEST_F(StorePurchaseTest, APaymentInterruptedBeforeItsVerdictIsVerifiedOnceForItsOwnAccount) {
    PauseQueue();
    // The server takes the receipt but the game stops before its verdict comes.
    BuyAndPay("PAID");
    // Kept from before the restart, to show later that the same store transaction is sent and not
    // a new one.
    const std::string transaction = store->unfinished().at(0).transactionId;

    // Next start: the store hands the payment over again before anyone has logged in.
    Restart();
    PauseQueue();
    EXPECT_EQ(iap->waitingTransactions().size(), 1u) << "it waits for its account";
    EXPECT_EQ(store->unfinished().size(), 1u);

    // Another account logs in: nothing of it is sent, nothing finished.
    const std::size_t queries = CountSent<PTopUpQuery>();
    Login(kUid + 1);
    // Loading is completed for the other account too, so the account is the only reason left for
    // not sending the receipt.
    ClientLoaded();
    world.StepFrames(5, 0.0);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(CountSent<PTopUpQuery>(), queries);
    EXPECT_EQ(store->unfinished().size(), 1u);

    // Its own account: sent again (silently) after the client has loaded, granted once, finished.
    Restart();
    PauseQueue();
    Login(kUid);
    EXPECT_EQ(CountSent<PTopUpQuery>(), queries) << "not before the client has loaded";
    ClientLoaded();
    ASSERT_TRUE(Sent<PTopUpQuery>(queries + 1));
    const auto resent = SentOf<PTopUpQuery>().back();
    // The order was made two starts ago, so its id can only come from the stored receipt.
    EXPECT_EQ(resent->tran_id(), "T1");
    EXPECT_EQ(resent->trade_id(), transaction);
    EXPECT_EQ(resent->ext_info(), R"({"receipt_data":"PAID"})");
    EXPECT_FALSE(mask->mask) << "re-sends are silent";
    Verdict("T1", 0, Items({shoptest::Item(1, 60)}));
    EXPECT_EQ(RewardBoxes(), (std::vector<std::vector<int>>{{60}})) << "the standard reward box: the caller is gone";
    EXPECT_TRUE(store->unfinished().empty());
    EXPECT_EQ(store->finished().size(), 1u);
    // The callback given to Buy did not survive the restart, so the items appear in the reward box
    // instead.
    EXPECT_TRUE(rewards.empty());
    Verdict("T1", 0, Items({shoptest::Item(1, 60)}));
    EXPECT_EQ(RewardBoxes().size(), 1u);
}

TEST_F(StorePurchaseTest, AVerdictStateWithoutATextShowsAFailureWithTheTransaction) {
    BuyAndPay("P");
    // State 7 is none of the 0, 1 and 2 used above, so it takes the fallback text.
    Verdict("T1", 7);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"支付失败" + Detail("T1")}));
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(store->unfinished().size(), 1u) << "undecided: kept for a later verdict";
    // The receipt must stay findable by its order id, or a later verdict for T1 would match
    // nothing.
    EXPECT_NE(iap->iapReceipt().GetByTranId("T1"), nullptr);
    EXPECT_TRUE(rewards.empty());
}

}  // namespace
}  // namespace Norvane
