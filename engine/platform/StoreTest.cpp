#include "engine/platform/Store.h"

#include "engine/platform/HeadlessStore.h"
#include "engine/platform/TestStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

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
