/*
 * Plays one store purchase and one channel payment per answer and compares what each path reports.
 * PlayOnePurchase installs the test store and host, hooks listeners that write into a Heard, and
 * starts both payments; the tests then step frames to let the answers arrive. The second test runs
 * two worlds over one data folder to show that an unfinished purchase survives.
 */
#include "app/TestPayments.h"

#include "core/platform/AndroidMgr.h"
#include "engine/platform/HeadlessStore.h"
#include "engine/platform/QueuedNativeHost.h"
#include "engine/platform/RecordingNativeHost.h"
#include "engine/platform/TestStore.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace Norvane::App {
namespace {

// What the store and a channel answer to one purchase each, per answer of the option.
struct Heard {
    std::vector<std::string> store;
    std::vector<std::pair<std::string, std::string>> channel;
};

// `heard` must outlive the store and host installed here.
void PlayOnePurchase(StoreAnswer answer, const std::string& folder, Heard& heard) {
    // Must come first: the listener and the receiver below are set on whichever store and host are
    // current.
    TestPayments::Install(answer, folder);
    Engine::StoreListener listener;
    listener.processPurchase = [&](const Engine::Product& p) {
        heard.store.push_back("paid " + nlohmann::json::parse(p.receipt).at("Payload").get<std::string>());
        // Pending leaves the purchase unconfirmed, and that is what keeps it in the state file for
        // the second test.
        return Engine::PurchaseProcessingResult::Pending;
    };
    listener.onPurchaseFailed = [&](const Engine::Product&, Engine::PurchaseFailureReason r) {
        heard.store.push_back(std::string("failed ") + Engine::PurchaseFailureReasonName(r));
    };
    listener.onPurchaseDeferred = [&](const Engine::Product&) { heard.store.push_back("deferred"); };
    Engine::Store::Current().Initialize(listener, {{"gem60", Engine::ProductType::Consumable}});
    Engine::NativeHost::Current().SetReceiver(
        [&](const std::string& method, const std::string& text) { heard.channel.emplace_back(method, text); });
    Engine::Store::Current().InitiatePurchase("gem60");
    // This order carries an id, so the approved trade id is built from T4 and not from the
    // counter.
    Norvane::AndroidMgr::PurchaseByAli(R"({"tran_id":"T4"})");
}

TEST(TestPayments, EveryAnswerOfTheOptionIsHowTheStoreAndTheChannelsAnswer) {
    struct Case {
        StoreAnswer answer;
        std::vector<std::string> store;
        std::vector<std::pair<std::string, std::string>> channel;
    };
    // Channel texts are compared as whole strings; nlohmann::json dumps object keys in
    // alphabetical order, so ext_info comes before trade_id and tran_id.
    const Case cases[] = {
        {StoreAnswer::Approve, {"paid test-payload"},
         {{"PurchaseSuccess", R"({"ext_info":"test-store","trade_id":"TEST-TRADE-T4","tran_id":"T4"})"}}},
        {StoreAnswer::Fail, {"failed PaymentDeclined"},
         {{"PurchaseFailure", R"({"errorId":0,"errorMessage":"declined by the test store"})"}}},
        {StoreAnswer::Cancel, {"failed UserCancelled"}, {{"PurchaseFailure", R"({"errorId":1,"errorMessage":"cancelled"})"}}},
        {StoreAnswer::Pending, {"deferred"}, {}},
    };
    for (const Case& c : cases) {
        // Names the failing case by its enum number, for example 3 for Cancel.
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Declared before the world so that it is destroyed after it.
        Heard heard;
        testkit::TestWorld world;
        PlayOnePurchase(c.answer, world.persistentPath(), heard);
        EXPECT_TRUE(heard.store.empty()) << "nothing answers inside the request";
        world.StepFrames(3);
        EXPECT_EQ(heard.store, c.store);
        EXPECT_EQ(heard.channel, c.channel);
        TestPayments::Uninstall(c.answer);
        EXPECT_NE(dynamic_cast<Engine::HeadlessStore*>(&Engine::Store::Current()), nullptr);
    }
}

TEST(TestPayments, UnfinishedStorePaymentsWaitInTheDataFolderForTheNextRun) {
    // The folder belongs to the test, not to a world, so it is still there when the first world is
    // gone.
    testkit::TempDir data("test-payments");
    Heard heard;
    {
        testkit::TestWorld world;
        PlayOnePurchase(StoreAnswer::Approve, data.path().string(), heard);
        world.StepFrames(3);
        TestPayments::Uninstall(StoreAnswer::Approve);
    }
    EXPECT_TRUE(std::filesystem::exists(data.path() / TestPayments::kStateFile));
    testkit::TestWorld world;
    TestPayments::Install(StoreAnswer::Approve, data.path().string());
    auto* store = dynamic_cast<Engine::TestStore*>(&Engine::Store::Current());
    ASSERT_NE(store, nullptr);
    // The new store object has made no purchase itself; its one entry comes from the first run's
    // file.
    EXPECT_EQ(store->unfinished().size(), 1u);

    // Without the option nothing is installed.
    TestPayments::Uninstall(StoreAnswer::Approve);
    // None returns before touching anything, so the headless store that Uninstall put back stays
    // current.
    TestPayments::Install(StoreAnswer::None, data.path().string());
    EXPECT_NE(dynamic_cast<Engine::HeadlessStore*>(&Engine::Store::Current()), nullptr);
}

}  // namespace
}  // namespace Norvane::App
