#include "net/NetTestSupport.h"

#include "protocol/SprotoType/PReceivedAllLoginData.h"
#include "protocol/SprotoType/PReconnect.h"

namespace Norvane::nettest {
namespace {

using All = Protocol::PReceivedAllLoginData;
using Reconnect = Protocol::PReconnect;

RecordPtr EmptyAll() { return std::make_shared<SprotoType::PReceivedAllLoginData::request>(); }

class NetWatchdogTest : public NetTest {
protected:
    // Moves the manual clock to `t` seconds after `start` in frames of 1/60 s.
    void StepTo(double start, double t) {
        const double now = Engine::Time::realtimeSinceStartup();
        if (start + t > now) world.Step(start + t - now);
    }
    int Resends(std::int64_t session) const { return LogCount("TryReSendMessage " + std::to_string(session)); }
};

TEST_F(NetWatchdogTest, StuckRequestIsResentThenReconnectsThenGivesUp) {
    ASSERT_TRUE(ConnectNow());
    server.DropReplies(All::Tag, -1);
    server.DropReplies(Reconnect::Tag, -1);
    const double t0 = Engine::Time::realtimeSinceStartup();
    NetSender::Send<All>(EmptyAll(), [](const RecordPtr&) {});
    const std::int64_t s = NetSender::CurrentSession();
    EXPECT_TRUE(mask->mask);
    EXPECT_FALSE(mask->bgMask);

    StepTo(t0, 1.9);
    EXPECT_FALSE(mask->bgMask);
    StepTo(t0, 2.1);
    EXPECT_TRUE(mask->bgMask);  // the dark mask after 2 s

    // Resends at 4, 6 and 8 s, under the same session.
    const double marks[] = {4, 6, 8};
    for (int i = 0; i < 3; ++i) {
        StepTo(t0, marks[i] - 0.05);
        EXPECT_EQ(Resends(s), i) << "before " << marks[i];
        StepTo(t0, marks[i] + 0.05);
        EXPECT_EQ(Resends(s), i + 1) << "after " << marks[i];
        EXPECT_EQ(NetLoadingPanel::Instance().RetryCount(s), i + 1);
    }
    ASSERT_TRUE(ServerGot(All::Tag, 4));
    for (const auto& r : server.Received()) EXPECT_EQ(r.session, s);
    EXPECT_EQ(server.acceptedCount(), 1);

    // At 10 s the connection is closed and the resend reconnects (each time-out is seen on the
    // first frame after it, so the marks drift by up to a frame each).
    StepTo(t0, 9.95);
    EXPECT_EQ(Resends(s), 3);
    EXPECT_TRUE(NetCore::connected());
    StepTo(t0, 10.15);
    EXPECT_EQ(Resends(s), 4);
    EXPECT_TRUE(world.LogContains("reconnect"));
    ASSERT_TRUE(ServerGot(Reconnect::Tag, 1));
    EXPECT_EQ(server.acceptedCount(), 2);
    auto rec = server.Received().back();
    EXPECT_EQ(rec.session, -999);
    EXPECT_FALSE(rec.enciphered);
    auto* req = dynamic_cast<SprotoType::PReconnect::request*>(rec.record.get());
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->uid(), 4242);
    EXPECT_EQ(req->imei(), "device-1");
    EXPECT_EQ(req->open_id(), "open-1");

    // The reconnect request goes first from now on: ten resends, the box at the eleventh time-out.
    const double r0 = Engine::Time::realtimeSinceStartup();
    for (int i = 1; i <= 10; ++i) {
        StepTo(r0, 2.0 + 2.0 * i + 0.3);
        ASSERT_EQ(Resends(-999), i);
        EXPECT_TRUE(box->boxes.empty());
    }
    EXPECT_EQ(Resends(s), 4);  // the stuck request waits behind it
    StepTo(r0, 24.4);
    ASSERT_EQ(box->boxes.size(), 1u);
    EXPECT_EQ(box->boxes[0].text, "服务器连接失败, 请尝试重新登录...");
    EXPECT_EQ(Resends(-999), 10);
    StepTo(r0, 40);
    EXPECT_EQ(box->boxes.size(), 1u);  // given up: nothing more happens
    EXPECT_EQ(Resends(-999), 10);
    ASSERT_TRUE(ServerGot(Reconnect::Tag, 11));
    EXPECT_EQ(reloads, 0);
    box->Close(0);
    EXPECT_EQ(reloads, 1);
}

// A connection that stays open but answers nothing: the server hangs, or it sent garbage that
// reads as the start of a long frame, in which its replies disappear. The watchdog restarts the
// connection (a reconnect when logged in, the game's restart before) and says why, once, as a
// warning: the only line of the fault at the level standard error shows by default.
TEST_F(NetWatchdogTest, AnOpenConnectionThatAnswersNothingIsRestartedWithOneWarning) {
    struct Case {
        const char* name;
        bool garbage;
        int loginStatus;
    } cases[] = {
        {"held open, logged in", false, 2},
        {"garbage, logged in", true, 2},
        {"held open during the login", false, 1},
        {"garbage during the login", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loginStatus = c.loginStatus;
        reloads = 0;
        ASSERT_TRUE(ConnectNow());
        const int accepted = server.acceptedCount();
        const std::size_t reconnects = server.CountOf(Reconnect::Tag);
        world.ClearLogs();
        if (c.garbage) server.SendGarbage(64);  // 0xA5 0x80: a frame of 42,368 bytes begins
        else server.DropReplies(All::Tag, -1);
        const double t0 = Engine::Time::realtimeSinceStartup();
        NetSender::Send<All>(EmptyAll(), [](const RecordPtr&) {});
        const std::int64_t s = NetSender::CurrentSession();
        StepTo(t0, 10.3);
        std::vector<std::string> warnings;
        for (const auto& e : world.Logs())
            if (e.level >= Engine::LogLevel::Warn) warnings.push_back(e.text);
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_EQ(warnings[0], "no reply to PReceivedAllLoginData (session " + std::to_string(s) +
                                   ") after 3 resends: the connection is restarted");
        if (c.loginStatus == 2) {
            EXPECT_EQ(reloads, 0);
            EXPECT_TRUE(PumpUntil([&] { return server.acceptedCount() > accepted; })) << "a new connection";
            // The reconnect request goes out once the new connection is up; its answer must be in
            // before the next case, or its session is still waiting there.
            EXPECT_TRUE(PumpUntil([&] { return server.CountOf(Reconnect::Tag) > reconnects; })) << "a reconnect";
            EXPECT_TRUE(PumpUntil([] { return !NetSender::HasPending(NetSender::kReconnectSession); }));
        } else {
            EXPECT_EQ(reloads, 1);
        }
        server.DropReplies(All::Tag, 0);
        NetSender::clearAll();
        NetLoadingPanel::Close();
        NetworkManager::DisConnected();
    }
}

TEST_F(NetWatchdogTest, AfterReconnectWaitingRequestsAreResentOnePerReply) {
    ASSERT_TRUE(ConnectNow());
    server.DropReplies(All::Tag, -1);
    server.HoldReplies(Reconnect::Tag);
    const double t0 = Engine::Time::realtimeSinceStartup();
    std::vector<std::int64_t> answered;
    std::vector<std::int64_t> sent;
    for (int i = 0; i < 3; ++i) {
        NetSender::Send<All>(EmptyAll(), [&answered, i](const RecordPtr&) { answered.push_back(i); });
        sent.push_back(NetSender::CurrentSession());
    }
    StepTo(t0, 10.15);  // three resends of the first, then the forced reconnect
    ASSERT_TRUE(ServerGot(Reconnect::Tag, 1));
    EXPECT_EQ(Resends(sent[0]), 4);
    EXPECT_EQ(Resends(sent[1]), 0);

    server.DropReplies(All::Tag, 0);
    server.ClearReceived();
    server.ReleaseHeld();  // the reconnect reply
    ASSERT_TRUE(PumpUntil([&] { return answered.size() == 3; }));
    // The closed connection's last resends may still be read by the server after the clear:
    // only the new connection counts.
    std::vector<std::int64_t> order;
    for (const auto& r : server.ReceivedOn(server.acceptedCount())) order.push_back(*r.session);
    // Each resend went out only after the previous reply had arrived.
    EXPECT_EQ(order, sent);
    EXPECT_EQ(answered, (std::vector<std::int64_t>{0, 1, 2}));
    world.StepFrames(1, 0.0);
    EXPECT_FALSE(mask->mask);
    EXPECT_FALSE(mask->bgMask);
    EXPECT_FALSE(NetLoadingPanel::Instance().netError());
    EXPECT_EQ(NetLoadingPanel::SendingCount(), 0);
}

TEST_F(NetWatchdogTest, NewRequestPostponesTheTimeOutAndReplyInTimeShowsNoDarkMask) {
    ASSERT_TRUE(ConnectNow());
    server.HoldReplies(All::Tag);
    const double t0 = Engine::Time::realtimeSinceStartup();
    NetSender::Send<All>(EmptyAll(), [](const RecordPtr&) {});
    const std::int64_t first = NetSender::CurrentSession();
    StepTo(t0, 3);
    NetSender::Send<All>(EmptyAll(), [](const RecordPtr&) {});  // restarts the 4 s clock
    StepTo(t0, 6.9);
    EXPECT_EQ(Resends(first), 0);
    StepTo(t0, 7.1);
    EXPECT_EQ(Resends(first), 1);

    // A reply within 2 s: only the input mask, never the dark one.
    server.ReleaseHeld();
    ASSERT_TRUE(PumpUntil([] { return NetLoadingPanel::Instance().sessions().empty(); }));
    world.StepFrames(1, 0.0);
    EXPECT_FALSE(mask->mask);
    int done = 0;
    const double t1 = Engine::Time::realtimeSinceStartup();
    NetSender::Send<All>(EmptyAll(), [&](const RecordPtr&) { ++done; });
    EXPECT_TRUE(mask->mask);
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    StepTo(t1, 1.0);
    EXPECT_FALSE(mask->mask);
    EXPECT_FALSE(mask->bgMask);
}

TEST_F(NetWatchdogTest, SendBeforeLoginWithConnectionGoneRestarts) {
    ASSERT_TRUE(ConnectNow());
    loginStatus = 1;
    NetworkManager::DisConnected();
    NetSender::Send<All>(EmptyAll(), [](const RecordPtr&) {});
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(world.LogContains("reconnect"));
}

TEST_F(NetWatchdogTest, ResendThatRestartsTheGameClosesTheWatchdogSafely) {
    ASSERT_TRUE(ConnectNow());
    loginStatus = 1;  // before login a lost connection restarts instead of reconnecting
    server.DropReplies(All::Tag, -1);
    // The restart closes the wait panel, as the real restart step does, from inside its own step.
    onReload = [this] {
        ++reloads;
        NetLoadingPanel::Close();
    };
    const double t0 = Engine::Time::realtimeSinceStartup();
    NetSender::Send<All>(EmptyAll(), [](const RecordPtr&) {});
    NetworkManager::DisConnected();
    StepTo(t0, 4.2);  // the 4 s resend finds no connection and restarts
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(NetLoadingPanel::Exists());
    world.StepFrames(3);  // nothing of the closed panel runs any more
}

TEST_F(NetWatchdogTest, ARefusedConnectShowsTheBoxPostsLoginFailedAndSaysRefused) {
    int failed = 0;
    auto token = QEventSystem::Subscribe(GameSystemEvents::OnLoginFailed, [&](int, const EventArgs&) { ++failed; });
    const int port = server.port();
    server.Stop();  // nothing listens there any more
    NetworkManager::Instance().Connect("127.0.0.1", port, [] { ADD_FAILURE() << "connected"; });
    ASSERT_TRUE(PumpUntil([&] { return failed == 1; }));
    ASSERT_EQ(box->boxes.size(), 1u);
    EXPECT_EQ(box->boxes[0].text, "连接服务器超时");
    EXPECT_TRUE(world.LogContains("Connect refused by 127.0.0.1:" + std::to_string(port)));
    EXPECT_FALSE(world.LogContains("Connect Timeout"));
    box->Close(0);
    EXPECT_EQ(NetworkManager::socketState(), SocketConnectState::Disconnect);
}

}  // namespace
}  // namespace Norvane::nettest
