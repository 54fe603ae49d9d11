#include "net/NetTestSupport.h"

#include "net/NetReceiver.h"
#include "protocol/SprotoType/PHeartbeatReq.h"
#include "protocol/SprotoType/PKickBySys.h"
#include "protocol/SprotoType/package_2.h"
#include "sproto/Packer.h"

#include <algorithm>

namespace Norvane::nettest {
namespace {

class NetFlowControlTest : public NetTest {
protected:
    // Waits for the socket threads alone (no frame runs, so nothing is dispatched), up to
    // kWaitLimit of real time.
    static bool WaitFor(const std::function<bool()>& cond) {
        const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (cond()) return true;
            std::this_thread::yield();
        }
        return cond();
    }
};

TEST_F(NetFlowControlTest, APushFloodKeepsTheQueueBoundedWhileFramesAndHeartbeatsGoOn) {
    server.SetHandler(Protocol::PHeartbeatReq::Tag, [](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PHeartbeatReq::response>();
        rsp->set_time(1700000000);
        return testkit::FakeGameServer::Reply{rsp, 0, {}};
    });
    ASSERT_TRUE(ConnectNow());
    std::size_t handled = 0;
    NetReceiver::AddHandler<Protocol::PKickBySys>([&](const RecordPtr&) -> RecordPtr {
        ++handled;
        return nullptr;
    });
    const std::size_t bound = NetCore::kMaxQueuedBytes + NetCore::kMaxReadFootprint;
    // The most packets one Dispatch can find queued.
    const std::size_t perFrame = bound / NetCore::kQueuedPacketOverhead;
    // About 7 MB of queue without flow control, several times the bound.
    constexpr std::size_t kFlood = 100000;
    auto kick = std::make_shared<SprotoType::PKickBySys::request>();
    kick->set_result(3);
    server.Flood(Protocol::PKickBySys::Tag, kick, kFlood);

    // With no frame running, the socket thread fills the queue past the cap and stops reading.
    ASSERT_TRUE(WaitFor([] { return NetCore::ReadingPaused(); }));
    const std::size_t full = NetCore::QueuedBytes();
    EXPECT_GT(full, NetCore::kMaxQueuedBytes);
    EXPECT_LE(full, bound);
    for (int i = 0; i < 10000; ++i) std::this_thread::yield();
    EXPECT_EQ(NetCore::QueuedBytes(), full);

    // Sending goes on while reading waits: the heartbeat reaches the server.
    NetLoadingPanel::Instance();
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(WaitFor([&] { return server.CountOf(Protocol::PHeartbeatReq::Tag) == 1; }));

    // The heartbeat's reply is counted from here: the flood goes out in batches, so the reply
    // may come between two of them, as early as the next frames.
    std::vector<std::int64_t> times;
    onServerTime = [&](std::int64_t t, double) { times.push_back(t); };

    // A frame limit stops the run at its frame, each frame taking only what was queued.
    const std::size_t before = handled;
    EXPECT_EQ(world.runtime().Run({3, -1}), 3);
    EXPECT_GT(handled, before);
    EXPECT_LE(handled - before, 3 * perFrame);

    // Frames drain the whole flood, none taking more than was queued when it began; the queue
    // never grows past the bound and the heartbeat's reply comes through among the pushes.
    std::size_t most = 0;
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    while (std::chrono::steady_clock::now() < deadline && !(handled == kFlood && times.size() == 1)) {
        const std::size_t at = handled;
        EXPECT_LE(NetCore::QueuedBytes(), bound);
        world.StepFrames(1, 0.0);
        most = std::max(most, handled - at);
        std::this_thread::yield();
    }
    ASSERT_EQ(handled, kFlood);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_LE(most, perFrame);
    EXPECT_FALSE(NetCore::ReadingPaused());
    EXPECT_EQ(NetCore::QueuedBytes(), 0u);

    // The next heartbeat follows 30 s after the reply, as without a flood.
    Engine::Time::SetTimeScale(0.0f);  // the heartbeat runs on real time
    world.Step(30.5);
    EXPECT_TRUE(ServerGot(Protocol::PHeartbeatReq::Tag, 2));
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(handled, kFlood);
}

TEST_F(NetFlowControlTest, DispatchTakesOnlyWhatWasQueuedWhenItBegan) {
    SprotoType::package header;
    header.set_type(Protocol::PKickBySys::Tag);
    sproto::Stream plain, packed;
    header.encode(plain);
    SprotoType::PKickBySys::request().encode(plain);
    ASSERT_TRUE(sproto::pack(plain.data(), plain.size(), packed).ok());
    const std::vector<std::uint8_t> push(packed.data(), packed.data() + packed.size());

    // Every push handled queues two more: draining until empty would never end.
    std::size_t handled = 0;
    NetReceiver::AddHandler<Protocol::PKickBySys>([&](const RecordPtr&) -> RecordPtr {
        ++handled;
        for (int i = 0; i < 2; ++i) NetCore::EnqueueForTest(push);
        return nullptr;
    });
    for (int i = 0; i < 5; ++i) NetCore::EnqueueForTest(push);
    EXPECT_EQ(NetCore::QueuedBytes(), 5 * (push.size() + NetCore::kQueuedPacketOverhead));
    NetCore::Dispatch();
    EXPECT_EQ(handled, 5u);
    EXPECT_EQ(NetCore::QueuedCount(), 10u);
    NetCore::Dispatch();
    EXPECT_EQ(handled, 15u);
    EXPECT_EQ(NetCore::QueuedCount(), 20u);
    EXPECT_EQ(NetCore::QueuedBytes(), 20 * (push.size() + NetCore::kQueuedPacketOverhead));
}

}  // namespace
}  // namespace Norvane::nettest
