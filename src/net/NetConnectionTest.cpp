/*
 * Drives the client's networking against a fake game server: sessions, pushes, frame limits,
 * encipherment, error codes, lost connections and the waiting panel. Apart from the two tests that
 * need no connection, a test connects with ConnectNow, acts through NetSender or the server, then
 * pumps frames until a condition holds, because socket work runs on another thread and its results
 * are dispatched on later frames. To show that something did not happen, several tests send one
 * more ordinary request and wait for it, relying on frames and replies keeping their order.
 * Session numbers are checked exactly, so send order matters.
 */
#include "net/NetTestSupport.h"

#include "net/ByteHelper.h"
#include "net/NetReceiver.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/PGetCipher.h"
#include "protocol/SprotoType/PHeartbeatReq.h"
#include "protocol/SprotoType/PKickBySys.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PReceivedAllLoginData.h"
#include "protocol/SprotoType/PReconnect.h"
#include "protocol/SprotoType/package_2.h"
#include "sproto/Packer.h"

namespace Norvane::nettest {
namespace {

using All = Protocol::PReceivedAllLoginData;

// A new record for each call, with no field set, for tests that need some request and do not care
// which.
RecordPtr EmptyAll() { return std::make_shared<SprotoType::PReceivedAllLoginData::request>(); }

// Gives the tests their suite name; the server, world, dialog box, mask and session settings they
// use are inherited from NetTest.
class NetConnectionTest : public NetTest {};

// Follows a reply through Dispatch: the "before" event, the callback, then the "after" event, all
// carrying the same session. Then covers a reply that arrives twice and a request sent without a
// callback.
TEST_F(NetConnectionTest, SessionsRepliesAndEvents) {
    ASSERT_TRUE(ConnectNow());
    std::vector<std::string> order;
    auto t13 = QEventSystem::Subscribe(GameSystemEvents::OnReceivedNetMsgBefore, [&](int, const EventArgs& a) {
        order.push_back("13:" + std::to_string(*EventArg::Get<std::int64_t>(a, 0)));
    });
    auto t14 = QEventSystem::Subscribe(GameSystemEvents::OnReceivedNetMsg, [&](int, const EventArgs& a) {
        order.push_back("14:" + std::to_string(*EventArg::Get<std::int64_t>(a, 0)));
    });
    int calls = 0;
    NetSender::Send<All>(EmptyAll(), [&](const RecordPtr& r) {
        ++calls;
        order.push_back("cb");
        EXPECT_NE(dynamic_cast<SprotoType::PReceivedAllLoginData::response*>(r.get()), nullptr);
    });
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    EXPECT_EQ(server.Received().at(0).session, 1);  // the first session of the process
    EXPECT_EQ(order, (std::vector<std::string>{"13:1", "cb", "14:1"}));
    EXPECT_FALSE(NetSender::HasPending(1));

    // The same reply again finds no continuation: logged, no events, callback not run again.
    server.SendReply(1, {});
    // The first dispatch removed both the callback and the session's tag, so the repeat looks like
    // a session that was never sent, which is the case that earns the warning.
    ASSERT_TRUE(PumpUntil([&] { return world.LogContains("GenHandler is nil,session: 1"); }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(order.size(), 3u);

    // A send without a continuation carries a session but opens no wait and is not kept; its
    // reply is expected, so it is dropped without a warning.
    NetSender::Send<All>(EmptyAll());
    ASSERT_TRUE(ServerGot(All::Tag, 2));
    EXPECT_EQ(server.Received().back().session, 2);
    EXPECT_TRUE(NetLoadingPanel::Instance().sessions().empty());
    EXPECT_EQ(NetSender::PendingCount(), 0u);
    bool after = false;  // replies come in order: this one's comes after session 2's
    NetSender::Send<All>(EmptyAll(), [&](const RecordPtr&) { after = true; });
    ASSERT_TRUE(PumpUntil([&] { return after; }));
    EXPECT_FALSE(world.LogContains("GenHandler is nil,session: 2"));
}

// Reconnect requests share the fixed session -999, so a second one sent while the first still
// waits must be turned away before it reaches the wire.
TEST_F(NetConnectionTest, SecondReconnectRequestIsRefused) {
    ASSERT_TRUE(ConnectNow());
    server.HoldReplies(Protocol::PReconnect::Tag);
    auto req = [] { return std::make_shared<SprotoType::PReconnect::request>(); };
    NetSender::Send<Protocol::PReconnect>(req(), [](const RecordPtr&) {}, false, NetSender::kReconnectSession, false);
    NetSender::Send<Protocol::PReconnect>(req(), [](const RecordPtr&) {}, false, NetSender::kReconnectSession, false);
    EXPECT_TRUE(world.LogContains("Add repeat session -999"));
    EXPECT_EQ(NetSender::CurrentSession(), 2);  // both consumed a counter value
    // Frames leave in the order they were sent, so once this request has arrived a second
    // reconnect would have arrived too. It gets session 3 because the two reconnects used up 1 and
    // 2.
    NetSender::Send<All>(EmptyAll(), [](const RecordPtr&) {});
    ASSERT_TRUE(ServerGot(All::Tag, 1));
    EXPECT_EQ(server.CountOf(Protocol::PReconnect::Tag), 1u);
    EXPECT_EQ(server.Received().front().session, -999);
    EXPECT_EQ(server.Received().back().session, 3);
}

// A push with a session gets the handler's record back as its answer. A push is announced by event
// whether or not a handler is bound, as long as its tag is in the protocol table.
TEST_F(NetConnectionTest, PushesAreAnsweredAndAnnounced) {
    ASSERT_TRUE(ConnectNow());
    std::vector<std::pair<int, std::string>> announced;
    auto t15 = QEventSystem::Subscribe(GameSystemEvents::OnReceivedServerRequest, [&](int, const EventArgs& a) {
        announced.emplace_back(*EventArg::Get<std::int32_t>(a, 0), *EventArg::Get<std::string>(a, 1));
    });
    int handled = 0;
    std::string seenMsg;
    // This form of AddHandler names the protocol by type and returns the tag it bound; the form
    // used below takes a bare tag and reports a refusal as false.
    EXPECT_EQ(NetReceiver::AddHandler<Protocol::PKickBySys>([&](const RecordPtr& r) -> RecordPtr {
                  ++handled;
                  if (auto* k = dynamic_cast<SprotoType::PKickBySys::request*>(r.get())) seenMsg = k->err_msg();
                  return std::make_shared<SprotoType::PReceivedAllLoginData::response>();
              }),
              Protocol::PKickBySys::Tag);
    // A second bind is refused and the first handler stays.
    EXPECT_FALSE(NetReceiver::AddHandler(Protocol::PKickBySys::Tag, [](const RecordPtr&) { return RecordPtr{}; }));

    auto kick = std::make_shared<SprotoType::PKickBySys::request>();
    kick->set_err_msg("bye");
    server.Push(Protocol::PKickBySys::Tag, kick, 77);
    // Answers to pushes go out with tag 0 and the push's own session, here 77, so tag 0 is what to
    // wait for.
    ASSERT_TRUE(ServerGot(0, 1));
    auto answer = server.Received().back();
    EXPECT_EQ(answer.tag, 0);
    EXPECT_EQ(answer.session, 77);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(seenMsg, "bye");

    NetReceiver::RemoveHandler<Protocol::PKickBySys>();
    NetReceiver::RemoveHandler<Protocol::PKickBySys>();  // nothing bound: nothing happens
    server.Push(Protocol::PKickBySys::Tag, kick);
    // Placed between two known pushes, so the third announcement also shows that an unknown tag
    // does not stop the packets behind it.
    server.Push(9999, nullptr);  // not a protocol of the table
    server.Push(Protocol::PKickBySys::Tag, kick);
    // One announcement from the push with session 77 and two from the pushes after the handler was
    // removed; handled stays at 1, and tag 9999 adds none.
    ASSERT_TRUE(PumpUntil([&] { return announced.size() == 3; }));
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(announced[0], (std::pair<int, std::string>{Protocol::PKickBySys::Tag, "PKickBySys"}));
    EXPECT_EQ(announced[2], announced[0]);
    EXPECT_TRUE(world.LogContains("unknown push tag 9999"));
}

// The length field counts the flag byte as well as the body, so a body of 65534 bytes gives 65535,
// the most two bytes can hold. One byte more would wrap the field to 0, which is why WriteFrame
// refuses it.
TEST_F(NetConnectionTest, LargestBodyAndOneByteMore) {
    ASSERT_TRUE(ConnectNow());
    std::vector<std::uint8_t> body(NetCore::MAX_PACK_LEN, 0);
    EXPECT_TRUE(NetCore::WriteFrame('0', body));
    ASSERT_TRUE(PumpUntil([&] { return server.ReceivedCount() == 1; }));
    EXPECT_EQ(server.Received()[0].lengthField, 0xFFFF);
    EXPECT_EQ(server.Received()[0].bodySize, NetCore::MAX_PACK_LEN);

    body.push_back(0);
    EXPECT_FALSE(NetCore::WriteFrame('0', body));
    EXPECT_TRUE(world.LogContains("data.Length > 65534 => 65535"));
    NetSender::Send<All>(EmptyAll(), [](const RecordPtr&) {});
    ASSERT_TRUE(ServerGot(All::Tag, 1));
    EXPECT_EQ(server.ReceivedCount(), 2u);  // the oversized frame never went out
}

// Walks through the login order: a request that needs the cipher fails before it is known, the
// cipher is fetched in plain, and later requests go out enciphered unless they opt out. Then
// searches the log for anything secret.
TEST_F(NetConnectionTest, CipherHandOffAndSecretsStayOutOfTheLog) {
    netEncryption = true;
    // Packet logging has to be on, or the search of the log at the end would pass without having
    // looked at any packet contents.
    switchLogger = true;
    ASSERT_TRUE(ConnectNow());
    const std::string secret = "AUTH-SECRET-123";

    auto login = [&] {
        auto req = std::make_shared<SprotoType::PLogin::request>();
        auto data = std::make_shared<SprotoType::LoginData>();
        data->set_open_id("open-1");
        data->set_auth_code(secret);
        req->set_login_data(data);
        return req;
    };
    int loggedIn = 0;
    // Before the cipher is known an enciphered request cannot go out.
    NetSender::Send<Protocol::PLogin>(login(), [&](const RecordPtr&) { ++loggedIn; });
    EXPECT_TRUE(world.LogContains("Encode cipher == null || cipher.length != 76 : 0"));
    // Drops whatever the failed login left waiting, so that loggedIn counts only the second
    // attempt and the panel starts closed.
    NetSender::clearAll();
    NetLoadingPanel::Close();

    std::vector<std::uint8_t> cipher;
    // The last argument switches encipherment off for this one request, as the client cannot
    // encipher before this reply has arrived.
    NetSender::Send<Protocol::PGetCipher>(std::make_shared<SprotoType::PGetCipher::request>(),
                                          [&](const RecordPtr& r) {
                                              auto* rsp = dynamic_cast<SprotoType::PGetCipher::response*>(r.get());
                                              ASSERT_NE(rsp, nullptr);
                                              cipher.assign(rsp->cipher().begin(), rsp->cipher().end());
                                              // Set inside the callback, so the cipher is in place
                                              // before the test goes on to send the next request.
                                              EncryptionHelp::SetCipher(cipher);
                                          },
                                          false, std::nullopt, false);
    ASSERT_TRUE(PumpUntil([&] { return !cipher.empty(); }));
    ASSERT_EQ(cipher.size(), 76u);
    NetSender::Send<Protocol::PLogin>(login(), [&](const RecordPtr&) { ++loggedIn; });
    int later = 0;
    NetSender::Send<All>(EmptyAll(), [&](const RecordPtr&) { ++later; });
    // A reconnect goes out in plain even though the cipher is known by now; the table below
    // expects false for it.
    NetSender::Send<Protocol::PReconnect>(std::make_shared<SprotoType::PReconnect::request>(), [&](const RecordPtr&) { ++later; },
                                          false, NetSender::kReconnectSession, false);
    ASSERT_TRUE(PumpUntil([&] { return loggedIn == 1 && later == 2; }));

    std::vector<std::pair<int, bool>> seen;
    for (const auto& r : server.Received()) {
        seen.emplace_back(r.tag, r.enciphered);
    }
    // Exactly four entries: the login tried before the cipher was known must not appear here in
    // any form.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{
                        {Protocol::PGetCipher::Tag, false},
                        {Protocol::PLogin::Tag, true},
                        {All::Tag, true},
                        {Protocol::PReconnect::Tag, false},
                    }));
    // The server did read the enciphered login.
    auto* got = dynamic_cast<SprotoType::PLogin::request*>(server.Received()[1].record.get());
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->login_data()->auth_code(), secret);

    // Proves that the login was logged at all, without which the absence checks below would mean
    // little.
    EXPECT_TRUE(world.LogContains("NetSender Send PLogin"));
    EXPECT_TRUE(world.LogContains("\"auth_code\": \"***\""));
    const std::string hex = ByteHelper::ToHex(cipher), lower = ByteHelper::ToHex(cipher, "x2");
    const std::string raw(cipher.begin(), cipher.end());
    for (const auto& e : world.Logs()) {
        // Each line is searched for short prefixes, 8 bytes of the cipher as 16 hex digits in
        // either case or as raw bytes, so that a shortened dump is caught as well as a full one.
        EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find(hex.substr(0, 16)), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find(lower.substr(0, 16)), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find(raw.substr(0, 8)), std::string::npos) << e.text;
    }
}

// Logs straight through Engine::Log, without any packet, to show that the blanking belongs to the
// log and not to the code that describes records. The keys appear with and without a space after
// the colon, and an ordinary key must survive.
TEST_F(NetConnectionTest, SecretKeysAreBlankedInAnyLine) {
    Engine::Log::Info("{{\"openid\": \"o\", \"password\": \"hunter2\", \"auth_code\":\"xyz\"}}");
    EXPECT_FALSE(world.LogContains("hunter2"));
    EXPECT_FALSE(world.LogContains("xyz"));
    EXPECT_TRUE(world.LogContains("\"openid\": \"o\""));
}

// Covers how an error code in a reply header is shown: kept as LoginError during login, otherwise
// put in a box whose text is the table row's, then the server's, then "Error".
TEST_F(NetConnectionTest, ErrorCodesInReplyHeaders) {
    errorRows[7] = {"维护中", true};
    errorRows[8] = {"次数不足", false};
    struct Case {
        int login;
        int code;
        std::string msg;
        std::string boxText;  // empty: no box
        bool reload;
    };
    // Codes 7 and 8 have rows, 9 and 10 have none. The reload case must stay last: it disconnects
    // and leaves WaitForReload set, and the checks after the loop count on that state.
    const Case cases[] = {
        {1, 5, "bad login", "", false}, {2, 8, "server text", "次数不足", false},
        {2, 9, "server text", "server text", false}, {2, 10, "", "Error", false},
        {2, 7, "x", "维护中", true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.code);
        // Connects on the first pass; the cases before the last leave the connection up, so the
        // later passes reuse it.
        if (!NetCore::connected()) {
            ASSERT_TRUE(ConnectNow());
        }
        box->boxes.clear();
        loginStatus = tc.login;
        server.SetHandler(All::Tag, [&tc](const testkit::FakeGameServer::Request&) {
            return testkit::FakeGameServer::Reply{std::make_shared<SprotoType::PReceivedAllLoginData::response>(), tc.code, tc.msg};
        });
        int calls = 0;
        NetSender::Send<All>(EmptyAll(), [&](const RecordPtr&) { ++calls; });
        ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));  // the reply is dispatched all the same
        if (tc.boxText.empty()) {
            EXPECT_TRUE(box->boxes.empty());
            // With login status 1 the message is stored for the login code to show, and the error
            // table is not consulted.
            EXPECT_EQ(NetworkManager::Instance().LoginError, tc.msg);
            EXPECT_TRUE(world.LogContains("登录时收到错误码 5 bad login"));
            continue;
        }
        ASSERT_EQ(box->boxes.size(), 1u);
        EXPECT_EQ(box->boxes[0].title, "错误");
        EXPECT_EQ(box->boxes[0].text, tc.boxText);
        // For a reload error the connection is already closed when the box appears; for the others
        // it is still up.
        EXPECT_EQ(box->boxes[0].connectedAtShow, !tc.reload);
        EXPECT_EQ(NetworkManager::Instance().WaitForReload, tc.reload);
        EXPECT_EQ(reloads, 0);
        // The reload waits for the player to close the box, hence 0 reloads before this call and 1
        // after it.
        box->Close(0);
        EXPECT_EQ(reloads, tc.reload ? 1 : 0);
    }
    // After an error flagged for reload a send does not reconnect.
    NetSender::Send<All>(EmptyAll(), [](const RecordPtr&) {});
    EXPECT_EQ(NetworkManager::socketState(), SocketConnectState::Disconnect);
    EXPECT_EQ(reloads, 1);
}

// Handlers test the record's result, so a code that came only in the header has to be copied into
// the record. A result the record carries itself takes precedence: header 12 with record 3 reads
// as 3.
TEST_F(NetConnectionTest, AnErrorCodeInTheHeaderAloneReachesTheHandlerAsTheRecordsResult) {
    ASSERT_TRUE(ConnectNow());
    loginStatus = 2;
    struct Case {
        const char* what;
        bool body;          // a response record follows the header
        int bodyResult;     // -1: the record carries no result of its own
        int headerCode;
        int seen;           // the result the handler reads
    };
    const Case cases[] = {
        {"header alone", false, -1, 12, 12},
        {"record without result", true, -1, 12, 12},
        {"record with its own result", true, 3, 12, 3},
        {"success", true, 0, 0, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        box->boxes.clear();
        server.SetHandler(All::Tag, [&tc](const testkit::FakeGameServer::Request&) {
            // Left null for the header-alone case; the client still has to hand its callback a
            // record there, since the expected result is 12.
            std::shared_ptr<SprotoType::PReceivedAllLoginData::response> rsp;
            if (tc.body) {
                rsp = std::make_shared<SprotoType::PReceivedAllLoginData::response>();
                if (tc.bodyResult >= 0) rsp->set_result(tc.bodyResult);
            }
            return testkit::FakeGameServer::Reply{rsp, tc.headerCode, "refused"};
        });
        // -1 means the callback has not run yet and -2 that it got a record of some other type, so
        // neither can be mistaken for a result.
        int seen = -1;
        NetSender::Send<All>(EmptyAll(), [&](const RecordPtr& r) {
            auto* rsp = dynamic_cast<SprotoType::PReceivedAllLoginData::response*>(r.get());
            seen = rsp ? rsp->result() : -2;
        });
        ASSERT_TRUE(PumpUntil([&] { return seen != -1; }));
        EXPECT_EQ(seen, tc.seen);
        // The box follows the header code alone, so it appears even where the record's own result
        // won.
        EXPECT_EQ(box->boxes.size(), tc.headerCode != 0 ? 1u : 0u);
        if (!box->boxes.empty()) box->Close(0);
    }
}

// Each fault must end in the Disconnect state with its reason in the log, whether the stream is
// malformed or the server goes away. The client recovers by connecting afresh on the next pass.
TEST_F(NetConnectionTest, BadLengthsAndClosedPeerDisconnect) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        const char* log;
    };
    const Case cases[] = {
        {"length 0", [&] { server.SendRaw({0, 0, '0'}); }, "bad frame length 0"},
        {"length 65535", [&] { server.SendRaw({0xFF, 0xFF, '0', 1, 2}); }, "bad frame length 65535"},
        {"peer closes", [&] { server.CloseConnections(); }, "connection lost"},
        {"peer closes mid-frame", [&] {
             server.CloseMidFrameOnNextReply();
             // The request is only there to provoke the reply that the server cuts short.
             NetSender::Send<All>(EmptyAll(), [](const RecordPtr&) {});
         }, "connection lost"},
    };
    int accepted = 0;
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // All four faults log a "connection lost" line, so lines from an earlier pass would
        // satisfy the later checks.
        world.ClearLogs();
        ASSERT_TRUE(ConnectNow());
        ASSERT_TRUE(NetCore::connected());
        // The server pushes only to clients it has accepted.
        ++accepted;
        ASSERT_TRUE(PumpUntil([&] { return server.acceptedCount() == accepted; }));
        tc.fault();
        ASSERT_TRUE(PumpUntil([] { return NetworkManager::socketState() == SocketConnectState::Disconnect; }));
        EXPECT_FALSE(NetCore::connected());
        EXPECT_TRUE(world.LogContains(tc.log));
        // The cut-off request will get no reply; without this it would still be waiting, with the
        // panel open, in later work.
        NetSender::clearAll();
        NetLoadingPanel::Close();
    }
}

// A reply whose record is broken still has a readable header, so its session can be closed: the
// callback does not run, yet nothing keeps waiting for it and the mask comes down.
TEST_F(NetConnectionTest, UndecodableReplyClosesItsSessionAndLaterPacketsStillRun) {
    ASSERT_TRUE(ConnectNow());
    // The server's own reply is held back so that the handmade one below is what answers session
    // 1.
    server.HoldReplies(Protocol::PHeartbeatReq::Tag);
    int heartbeat = 0, after = 0;
    NetSender::Send<Protocol::PHeartbeatReq>(std::make_shared<SprotoType::PHeartbeatReq::request>(),
                                             [&](const RecordPtr&) { ++heartbeat; });
    ASSERT_TRUE(ServerGot(Protocol::PHeartbeatReq::Tag, 1));
    EXPECT_TRUE(mask->mask);

    // Header for session 1, then a response whose `time` blob is 3 bytes long (not an integer).
    SprotoType::package header;
    header.set_session(1);
    sproto::Stream plain;
    header.encode(plain);
    const std::uint8_t record[] = {2, 0, 2, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'};
    // Record bytes follow the header in one stream and are packed together, because Dispatch
    // decodes the record from the offset where the header ended.
    plain.append(record, sizeof record);
    sproto::Stream packed;
    ASSERT_TRUE(sproto::pack(plain.data(), plain.size(), packed).ok());
    server.SendFrame('0', {0xFF, 0x03});                       // garbage: does not unpack
    server.SendFrame('0', std::vector<std::uint8_t>(packed.view().begin(), packed.view().end()));
    NetSender::Send<All>(EmptyAll(), [&](const RecordPtr&) { ++after; });
    ASSERT_TRUE(PumpUntil([&] { return after == 1; }));
    EXPECT_EQ(heartbeat, 0);
    EXPECT_TRUE(world.LogContains("does not unpack"));
    EXPECT_TRUE(world.LogContains("reply to session 1 does not decode"));
    world.StepFrames(2, 0.0);
    EXPECT_TRUE(NetLoadingPanel::Instance().sessions().empty());
    EXPECT_EQ(NetLoadingPanel::SendingCount(), 0);
    EXPECT_FALSE(mask->mask);
}

// Needs no connection: packets are put straight into the receive queue and Dispatch is called by
// hand, so both are handled in one call.
TEST_F(NetConnectionTest, AMessageOverTheDecodingBudgetIsDroppedWithItsReasonAndLaterOnesRun) {
    EXPECT_EQ(NetCore::DecodeBudget(), sproto::kDefaultDecodeBudget);
    NetCore::SetDecodeBudget(1024);
    std::vector<std::string> kicks;
    NetReceiver::AddHandler<Protocol::PKickBySys>([&](const RecordPtr& r) -> RecordPtr {
        kicks.push_back(static_cast<const SprotoType::PKickBySys::request&>(*r).err_msg());
        return nullptr;
    });
    // Builds what the queue holds for a push: header and record in one packed stream, without
    // length or flag. It has no session, so the handler's null return sends nothing.
    auto push = [](const std::string& text) {
        SprotoType::package header;
        header.set_type(Protocol::PKickBySys::Tag);
        SprotoType::PKickBySys::request kick;
        kick.set_err_msg(text);
        sproto::Stream plain, packed;
        header.encode(plain);
        kick.encode(plain);
        sproto::pack(plain.data(), plain.size(), packed);
        return std::vector<std::uint8_t>(packed.data(), packed.data() + packed.size());
    };
    // 2000 bytes of text against a budget of 1024.
    NetCore::EnqueueForTest(push(std::string(2000, 'x')));  // its text alone is over the budget
    NetCore::EnqueueForTest(push("bye"));
    NetCore::Dispatch();
    EXPECT_EQ(kicks, std::vector<std::string>{"bye"});
    EXPECT_TRUE(world.LogContains("push PKickBySys does not decode: decoded records would exceed the memory budget"));
    // The budget is a setting of NetCore, not of this test, so it is put back.
    NetCore::SetDecodeBudget(sproto::kDefaultDecodeBudget);
}

// The count changes with the send and with the dispatch, not at the next frame. In the first
// callback its own request is already off the list and the second still waits, giving 1; in the
// second callback none is left, giving 0.
TEST_F(NetConnectionTest, TheSendingCountIsTheNumberOfRequestsWaitingNowNotAFrameAgo) {
    ASSERT_TRUE(ConnectNow());
    world.StepFrames(1, 0.0);
    EXPECT_EQ(NetLoadingPanel::SendingCount(), 0);
    std::vector<int> seenInReplies;
    NetSender::Send<All>(EmptyAll(), [&](const RecordPtr&) { seenInReplies.push_back(NetLoadingPanel::SendingCount()); });
    EXPECT_EQ(NetLoadingPanel::SendingCount(), 1) << "counted as it is sent";
    NetSender::Send<All>(EmptyAll(), [&](const RecordPtr&) { seenInReplies.push_back(NetLoadingPanel::SendingCount()); });
    EXPECT_EQ(NetLoadingPanel::SendingCount(), 2);
    ASSERT_TRUE(PumpUntil([&] { return seenInReplies.size() == 2; }));
    EXPECT_EQ(seenInReplies, (std::vector<int>{1, 0})) << "a reply is no longer waited for";
    EXPECT_EQ(NetLoadingPanel::SendingCount(), 0);
}

// The login event starts the heartbeat, each reply hands the server's time to the session, and the
// next request follows 30 seconds later whatever the game's time scale is.
TEST_F(NetConnectionTest, HeartbeatSetsServerTimeAndRepeatsEvery30RealSeconds) {
    std::vector<std::pair<std::int64_t, double>> times;
    onServerTime = [&](std::int64_t t, double at) { times.emplace_back(t, at); };
    server.SetHandler(Protocol::PHeartbeatReq::Tag, [](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PHeartbeatReq::response>();
        rsp->set_time(1700000000);
        return testkit::FakeGameServer::Reply{rsp, 0, {}};
    });
    ASSERT_TRUE(ConnectNow());
    NetLoadingPanel::Instance();  // the panel exists once a request has been made
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(PumpUntil([&] { return times.size() == 1; }));
    EXPECT_EQ(times[0].first, 1700000000);
    Engine::Time::SetTimeScale(0.0f);  // the heartbeat runs on real time
    // 29.9 seconds must not be enough; the 0.2 added below makes 30.1 and triggers the second
    // request.
    world.Step(29.9);
    EXPECT_EQ(server.CountOf(Protocol::PHeartbeatReq::Tag), 1u);
    world.Step(0.2);
    ASSERT_TRUE(ServerGot(Protocol::PHeartbeatReq::Tag, 2));
    ASSERT_TRUE(PumpUntil([&] { return times.size() == 2; }));
    EXPECT_NEAR(times[1].second - times[0].second, 30.0, 0.1);
    Engine::Time::SetTimeScale(1.0f);
    NetLoadingPanel::Close();  // the heartbeat stops with the panel
    // Longer than one full interval, so a heartbeat still running would have sent a third request
    // by the end of it.
    world.Step(31);
    EXPECT_EQ(server.CountOf(Protocol::PHeartbeatReq::Tag), 2u);
}

}  // namespace
}  // namespace Norvane::nettest
