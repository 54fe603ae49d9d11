/*
 * Tests how native hosts answer calls and how posted callbacks reach the receiver. Calls are
 * answered at once, while callbacks wait in a queue until world.StepFrames runs a frame. The host
 * is process-wide, so the fixture restores it after each test. The cases cover the recording and
 * the headless host, posting from another thread, receivers that throw, repost or replace
 * themselves, and a host swapped during delivery.
 */
#include "engine/NativeHost.h"

#include "engine/platform/HeadlessNativeHost.h"
#include "engine/platform/RecordingNativeHost.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

// Every test leaves the process-wide host as it found it: headless, without a receiver.
class NativeHostTest : public testkit::WorldTest {
protected:
    // The order matters: the test's host is replaced first, so that the receiver is then cleared
    // on the host that stays for later tests. A receiver left there would hold references to
    // locals of a finished test.
    void TearDown() override {
        NativeHost::Install(nullptr);
        NativeHost::Current().SetReceiver(nullptr);
    }
    // The returned pointer does not own the host: it is good only as long as that host stays
    // installed.
    RecordingNativeHost* InstallRecording() {
        auto host = std::make_unique<RecordingNativeHost>();
        auto* raw = host.get();
        NativeHost::Install(std::move(host));
        return raw;
    }
    std::vector<std::pair<std::string, std::string>> received;
    void Listen() {
        NativeHost::Current().SetReceiver(
            [this](const std::string& m, const std::string& t) { received.emplace_back(m, t); });
    }
};

}  // namespace

TEST_F(NativeHostTest, RecordsEveryCallWithItsArgumentsAndAnswersAsScripted) {
    RecordingNativeHost* host = InstallRecording();
    host->SetAnswer("GetChannel", "huawei");
    host->SetHandler("Login", [host](const std::vector<NativeArg>&) {
        // Posts from inside the call, as a host that answers a login later would; the call itself
        // still returns the empty text.
        host->Post("LoginSuccess", "{\"openid\":\"o1\"}");
        return std::string();
    });

    NativeHost& bridge = NativeHost::Current();
    EXPECT_EQ(bridge.Call("GetChannel", {}), "huawei");
    EXPECT_EQ(bridge.Call("addNotification", {1, std::string("title"), std::string("body"), std::string("ring"), 7, 30, true}), "");
    EXPECT_EQ(bridge.Call("Login", {}), "");
    EXPECT_EQ(bridge.Call("GetChannel", {}), "huawei");  // the answer stays for later calls

    // Two GetChannel, one addNotification and one Login; the Post made by the handler is not a
    // call and is not counted.
    ASSERT_EQ(host->calls().size(), 4u);
    EXPECT_EQ(host->CallCount("GetChannel"), 2u);
    // Copied, because CallsTo returns a temporary vector and a reference into it would dangle
    // after this line.
    const NativeCall add = host->CallsTo("addNotification").at(0);
    ASSERT_EQ(add.args.size(), 7u);
    EXPECT_EQ(add.Int(0), 1);
    EXPECT_EQ(add.Text(1), "title");
    EXPECT_EQ(add.Text(3), "ring");
    EXPECT_EQ(add.Int(4), 7);
    EXPECT_EQ(add.Int(5), 30);
    EXPECT_TRUE(add.Bool(6));
    EXPECT_EQ(add.Text(6), "true");
    EXPECT_EQ(add.Text(0), "1");
    EXPECT_EQ(add.Int(1, -5), -5) << "a text argument is not an int";
    // Index 9 is past the seven arguments and reads as the empty text.
    EXPECT_EQ(add.Text(9), "");

    // The handler's callback arrives with the next frame, not during the call.
    Listen();
    // Login's callback was posted before there was a receiver, so it is still in the queue.
    EXPECT_TRUE(received.empty());
    world.StepFrames(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, "LoginSuccess");
}

TEST_F(NativeHostTest, HeadlessHostAnswersNothingButStillDeliversCallbacks) {
    NativeHost& host = NativeHost::Current();
    // Pins the default: without an installed host, Current() is the headless one.
    EXPECT_NE(dynamic_cast<HeadlessNativeHost*>(&host), nullptr);
    EXPECT_EQ(host.Call("HasExitTip", {}), "");
    EXPECT_EQ(host.Call("GetCameraBarHeight", {}), "");
    Listen();
    host.Post("OnNotification", "1");
    world.StepFrames(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (std::pair<std::string, std::string>{"OnNotification", "1"}));
}

TEST_F(NativeHostTest, CallbacksPostedFromOtherThreadsArriveOnTheMainThreadInOrder) {
    InstallRecording();
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> order;
    bool offMain = false;
    NativeHost::Current().SetReceiver([&](const std::string& m, const std::string& t) {
        // The flag needs no lock, since delivery happens in StepFrames, after the worker has been
        // joined.
        if (std::this_thread::get_id() != mainThread) offMain = true;
        order.push_back(m + ":" + t);
    });

    constexpr int kCount = 200;
    std::thread worker([] {
        for (int i = 0; i < kCount; ++i) NativeHost::Current().Post("PurchaseSuccess", std::to_string(i));
    });
    // Joined before the frame is stepped, so all 200 callbacks are queued and must arrive in that
    // one frame.
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing is delivered outside a frame";

    world.StepFrames(1);
    EXPECT_FALSE(offMain);
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(order[i], "PurchaseSuccess:" + std::to_string(i));
    world.StepFrames(1);
    EXPECT_EQ(order.size(), static_cast<std::size_t>(kCount)) << "each callback is delivered once";
}

TEST_F(NativeHostTest, DeliveryRulesWithinAFrame) {
    RecordingNativeHost* host = InstallRecording();
    // Posted before anyone listens: kept, not lost.
    host->Post("ShareSuccess", "a");
    // Without a receiver Deliver returns before it takes the queue, so two frames leave the
    // callback pending.
    world.StepFrames(2);
    EXPECT_EQ(host->pendingCount(), 1u);

    // A callback posted by the receiver waits for the next frame; one that throws does not stop
    // the rest; a receiver replacing itself mid-delivery is safe and takes over.
    std::vector<std::string> log;
    NativeHost::Current().SetReceiver([&, host](const std::string& m, const std::string& t) {
        log.push_back("first " + m + t);
        // The batch has already been taken out of the queue, so this lands in the emptied queue
        // and is not part of the running delivery.
        if (m == "ShareSuccess") host->Post("Again", "c");
        if (m == "Boom") throw std::runtime_error("bad text");
        if (m == "Swap")
            NativeHost::Current().SetReceiver(
                [&](const std::string& m2, const std::string& t2) { log.push_back("second " + m2 + t2); });
    });
    host->Post("Boom", "b");
    host->Post("Swap", "");
    host->Post("Last", "d");
    world.StepFrames(1);
    // One frame delivers four callbacks: Boom throws after it has logged, Swap installs the second
    // receiver, and Last is therefore the first to reach it. "Again" is absent because it was
    // posted during the delivery.
    EXPECT_EQ(log, (std::vector<std::string>{"first ShareSuccessa", "first Boomb", "first Swap", "second Lastd"}));
    EXPECT_TRUE(world.LogContains("bad text"));
    world.StepFrames(1);
    EXPECT_EQ(log.back(), "second Againc");
}

TEST_F(NativeHostTest, InstallingAnotherHostDuringADeliveryIsSafe) {
    RecordingNativeHost* first = InstallRecording();
    int delivered = 0;
    auto receiver = [&](const std::string&, const std::string&) {
        ++delivered;
        // Deliver reads its own members again after each callback, so the replaced host has to
        // stay alive until its batch is done.
        NativeHost::Install(std::make_unique<RecordingNativeHost>());  // frees nothing in use
    };
    first->SetReceiver(receiver);
    first->Post("A", "");
    first->Post("B", "");
    world.StepFrames(1);
    // first is not used after the frame, since the test has no hold on how long the replaced host
    // lives.
    EXPECT_EQ(delivered, 2);  // the old host finishes its batch
}

// Uses no fixture because it needs a fresh world in each round. Both rounds go through the
// process-wide host, so a delivery tied to the first world would lose "round1".
TEST(NativeHostRuntimes, EachNewRuntimeGetsItsOwnDelivery) {
    std::vector<std::string> got;
    for (int round = 0; round < 2; ++round) {
        testkit::TestWorld world;
        NativeHost::Current().SetReceiver([&](const std::string& m, const std::string&) { got.push_back(m); });
        NativeHost::Current().Post("round" + std::to_string(round), "");
        world.StepFrames(1);
    }
    // The receiver refers to got, so it is removed before got goes out of scope.
    NativeHost::Current().SetReceiver(nullptr);
    EXPECT_EQ(got, (std::vector<std::string>{"round0", "round1"}));
}
