#include "engine/platform/Store.h"

#include "engine/platform/HeadlessStore.h"
#include "engine/platform/TestStore.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"

using namespace Engine;

namespace {

// Counts every answer of the store, in order.
struct Answers {
    std::vector<std::string> events;
    PurchaseProcessingResult processResult = PurchaseProcessingResult::Complete;
    std::vector<Product> processed;

    StoreListener Listener() {
        StoreListener l;
        l.onInitialized = [this] { events.push_back("initialized"); };
        l.onInitializeFailed = [this](InitializationFailureReason r) {
            events.push_back(std::string("init failed ") + InitializationFailureReasonName(r));
        };
        l.processPurchase = [this](const Product& p) {
            events.push_back("processed " + p.id);
            processed.push_back(p);
            return processResult;
        };
        l.onPurchaseFailed = [this](const Product& p, PurchaseFailureReason r) {
            events.push_back("failed " + p.id + " " + PurchaseFailureReasonName(r));
        };
        l.onPurchaseDeferred = [this](const Product& p) { events.push_back("deferred " + p.id); };
        return l;
    }
};

std::vector<ProductDefinition> Catalogue() {
    return {{"gem_6", ProductType::Consumable}, {"gem_30", ProductType::Consumable}, {"month_card", ProductType::NonConsumable}};
}

}  // namespace

TEST(TestStore, EachDecisionAnswersThePurchaseExactlyOnce) {
    struct Case {
        const char* name;
        std::function<bool(TestStore&)> decide;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"approve", [](TestStore& s) { return s.Approve("p"); }, {"initialized", "processed gem_6"}},
        {"fail", [](TestStore& s) { return s.Fail(PurchaseFailureReason::UserCancelled); },
         {"initialized", "failed gem_6 UserCancelled"}},
        {"pending", [](TestStore& s) { return s.LeavePending(); }, {"initialized", "deferred gem_6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestStore store;
        Answers answers;
        store.SetPrice("gem_6", "¥6.00");
        store.Initialize(answers.Listener(), Catalogue());
        ASSERT_TRUE(store.IsInitialized());
        store.InitiatePurchase("gem_6");
        EXPECT_EQ(answers.events.size(), 1u) << "nothing answers before the decision";
        EXPECT_EQ(store.purchaseInFlight(), "gem_6");
        EXPECT_TRUE(c.decide(store));
        // A second decision of the same kind finds nothing to decide (or, pending, the same
        // purchase already waiting) and calls back no more.
        EXPECT_FALSE(c.decide(store));
        EXPECT_EQ(answers.events, c.expected);
    }
}

TEST(TestStore, ApprovedPurchaseCarriesAReceiptWithThePayload) {
    TestStore store;
    Answers answers;
    store.SetPrice("gem_30", "¥30.00");
    store.Initialize(answers.Listener(), Catalogue());
    EXPECT_EQ(store.FindProduct("gem_30")->priceText, "¥30.00");
    store.InitiatePurchase("gem_30");
    ASSERT_TRUE(store.Approve("base64-receipt"));
    ASSERT_EQ(answers.processed.size(), 1u);
    const Product p = answers.processed[0];
    EXPECT_TRUE(p.hasReceipt);
    EXPECT_FALSE(p.transactionId.empty());
    auto receipt = nlohmann::json::parse(p.receipt);
    EXPECT_EQ(receipt.at("Payload").get<std::string>(), "base64-receipt");
    EXPECT_EQ(receipt.at("TransactionID").get<std::string>(), p.transactionId);
    EXPECT_EQ(store.finished().size(), 1u);

    // The next purchase gets a different transaction.
    store.InitiatePurchase("gem_30");
    store.Approve("x");
    EXPECT_NE(answers.processed[1].transactionId, p.transactionId);
}

TEST(TestStore, PendingResultStaysUnfinishedUntilConfirmedAndComesBackAfterARestart) {
    TestStore store;
    Answers answers;
    answers.processResult = PurchaseProcessingResult::Pending;
    store.Initialize(answers.Listener(), Catalogue());
    store.InitiatePurchase("gem_6");
    store.Approve("p");
    ASSERT_EQ(store.unfinished().size(), 1u);
    EXPECT_TRUE(store.finished().empty());

    // Started again, the store hands the unfinished purchase over once more.
    answers.events.clear();
    store.Initialize(answers.Listener(), Catalogue());
    EXPECT_EQ(answers.events, (std::vector<std::string>{"initialized", "processed gem_6"}));
    EXPECT_EQ(answers.processed[0].transactionId, answers.processed[1].transactionId);

    store.ConfirmPendingPurchase("gem_6");
    EXPECT_TRUE(store.unfinished().empty());
    EXPECT_EQ(store.finished().size(), 1u);
    store.ConfirmPendingPurchase("gem_6");  // nothing left to confirm
    EXPECT_EQ(store.finished().size(), 1u);
}

TEST(TestStore, AStateFileHandsUnfinishedPurchasesToTheNextStoreMadeOnIt) {
    testkit::TempDir dir("test-store");
    const std::string file = (dir.path() / "store.json").string();
    Answers first;
    first.processResult = PurchaseProcessingResult::Pending;
    std::string transaction;
    {
        TestStore store(file);
        store.Initialize(first.Listener(), Catalogue());
        store.InitiatePurchase("gem_6");
        ASSERT_TRUE(store.Approve("paid"));
        transaction = first.processed.at(0).transactionId;
    }  // the game stops before it confirms

    Answers second;
    second.processResult = PurchaseProcessingResult::Pending;
    {
        TestStore store(file);
        EXPECT_EQ(store.unfinished().size(), 1u);
        store.Initialize(second.Listener(), Catalogue());
        ASSERT_EQ(second.processed.size(), 1u);
        EXPECT_EQ(second.processed[0].transactionId, transaction);
        EXPECT_EQ(nlohmann::json::parse(second.processed[0].receipt).at("Payload"), "paid");
        store.InitiatePurchase("gem_30");
        store.Approve("again");
        EXPECT_NE(second.processed.back().transactionId, transaction) << "transaction ids are not used twice";
        store.ConfirmPendingPurchase("gem_6");
        store.ConfirmPendingPurchase("gem_30");
    }

    Answers third;
    TestStore store(file);
    store.Initialize(third.Listener(), Catalogue());
    EXPECT_TRUE(third.processed.empty()) << "confirmed purchases are not delivered again";

    // A file that is not a store's state starts a store without unfinished purchases.
    testkit::WriteFile(file, "not json");
    Log::StartCapture();
    TestStore broken(file);
    EXPECT_TRUE(broken.unfinished().empty());
    EXPECT_TRUE(Log::CapturedContains("not a test store's state"));
    Log::StopCapture();
    Log::ClearCaptured();
}

TEST(TestStore, AnAutomaticAnswerDecidesEachPurchaseOnTheNextFrame) {
    struct Case {
        TestStore::Decision decision;
        PurchaseFailureReason reason;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {TestStore::Decision::Approve, PurchaseFailureReason::Unknown, {"initialized", "processed gem_6"}},
        {TestStore::Decision::Fail, PurchaseFailureReason::UserCancelled, {"initialized", "failed gem_6 UserCancelled"}},
        {TestStore::Decision::LeavePending, PurchaseFailureReason::Unknown, {"initialized", "deferred gem_6"}},
    };
    for (const Case& c : cases) {
        testkit::TestWorld world;
        TestStore store;
        Answers answers;
        store.SetAutoAnswer(TestStore::AutoAnswer{c.decision, c.reason, "auto"});
        store.Initialize(answers.Listener(), Catalogue());
        store.InitiatePurchase("gem_6");
        EXPECT_EQ(answers.events.size(), 1u) << "answered on a later frame, not inside the request";
        world.StepFrames(2);
        EXPECT_EQ(answers.events, c.expected);
        if (c.decision == TestStore::Decision::Approve) {
            EXPECT_EQ(nlohmann::json::parse(answers.processed.at(0).receipt).at("Payload"), "auto");
        }
    }
}

TEST(TestStore, DeferredPurchaseIsDecidedLaterThroughTheUsualAnswer) {
    TestStore store;
    Answers answers;
    store.Initialize(answers.Listener(), Catalogue());
    store.InitiatePurchase("gem_6");
    store.LeavePending();
    store.InitiatePurchase("gem_30");  // the deferred one still blocks
    EXPECT_TRUE(store.Approve("late"));
    EXPECT_EQ(answers.events, (std::vector<std::string>{"initialized", "deferred gem_6", "failed gem_30 ExistingPurchasePending",
                                                        "processed gem_6"}));
}

TEST(TestStore, RefusedPurchasesAnswerAtOnceWithTheirReason) {
    TestStore store;
    Answers answers;
    store.InitiatePurchase("gem_6");  // before Initialize
    store.SetMissing("gem_30");
    store.SetUnavailable("month_card");
    store.Initialize(answers.Listener(), Catalogue());
    EXPECT_FALSE(store.FindProduct("gem_30").has_value());
    store.InitiatePurchase("gem_30");
    store.InitiatePurchase("month_card");
    store.InitiatePurchase("nope");
    EXPECT_EQ(answers.events, (std::vector<std::string>{"initialized", "failed gem_30 ProductUnavailable",
                                                        "failed month_card ProductUnavailable", "failed nope ProductUnavailable"}));
    EXPECT_EQ(store.purchaseInFlight(), "");
    EXPECT_FALSE(store.Approve());

    // The purchase before Initialize had no listener to answer; a new store shows the reason.
    TestStore cold;
    Answers coldAnswers;
    cold.SetHoldInitialize(true);
    cold.Initialize(coldAnswers.Listener(), Catalogue());
    cold.InitiatePurchase("gem_6");
    EXPECT_EQ(coldAnswers.events, (std::vector<std::string>{"failed gem_6 PurchasingUnavailable"}));
    cold.CompleteInitialize();
    EXPECT_EQ(coldAnswers.events.back(), "initialized");
}

TEST(TestStore, InitializeFailures) {
    TestStore store;
    Answers answers;
    store.SetInitializeFailure(InitializationFailureReason::AppNotKnown);
    store.Initialize(answers.Listener(), Catalogue());
    EXPECT_FALSE(store.IsInitialized());

    TestStore empty;
    empty.Initialize(answers.Listener(), {});
    EXPECT_EQ(answers.events, (std::vector<std::string>{"init failed AppNotKnown", "init failed NoProductsAvailable"}));
}

TEST(TestStore, ClearedListenerHearsNothing) {
    TestStore store;
    Answers answers;
    store.Initialize(answers.Listener(), Catalogue());
    store.InitiatePurchase("gem_6");
    store.ClearListener();
    EXPECT_TRUE(store.Approve());
    EXPECT_EQ(answers.events, (std::vector<std::string>{"initialized"}));
    EXPECT_EQ(store.finished().size(), 1u) << "without a listener a purchase counts as complete";
}

TEST(HeadlessStore, AnswersUnavailableToEverything) {
    HeadlessStore store;
    Answers answers;
    store.Initialize(answers.Listener(), Catalogue());
    store.InitiatePurchase("gem_6");
    bool restored = true;
    store.RestoreTransactions([&](bool ok) { restored = ok; });
    EXPECT_FALSE(store.IsInitialized());
    EXPECT_TRUE(store.products().empty());
    EXPECT_FALSE(restored);
    EXPECT_EQ(answers.events,
              (std::vector<std::string>{"init failed PurchasingUnavailable", "failed gem_6 PurchasingUnavailable"}));
}

TEST(Store, CurrentIsHeadlessUntilAnotherIsInstalled) {
    EXPECT_NE(dynamic_cast<HeadlessStore*>(&Store::Current()), nullptr);
    auto test = std::make_unique<TestStore>();
    Store* raw = test.get();
    Store::Install(std::move(test));
    EXPECT_EQ(&Store::Current(), raw);
    Store::Install(nullptr);
    EXPECT_NE(dynamic_cast<HeadlessStore*>(&Store::Current()), nullptr);
}
