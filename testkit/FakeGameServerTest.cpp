/*
 * Talks raw TCP to a FakeGameServer through a blocking asio socket and checks its default reply,
 * its faults and the order of pushes and replies. The frames used here are a two-byte length, a
 * '0' byte and a packed sproto header: RequestFrame builds one, ReadFrame strips the length and
 * HeaderOf unpacks the rest. Replies share one stream, so a test has to read the frames in the
 * order they arrive.
 */
#include "testkit/FakeGameServer.h"

#include "protocol/Protocol.h"
#include "protocol/SprotoType/Package.h"
#include "protocol/SprotoType/package_2.h"
#include "sproto/Packer.h"

#include <asio.hpp>
#include <gtest/gtest.h>

namespace testkit {
namespace {

std::vector<std::uint8_t> RequestFrame(int tag, std::int64_t session) {
    SprotoType::Package h;
    h.set_type(tag);
    h.set_session(session);
    sproto::Stream plain, packed;
    h.encode(plain);
    sproto::pack(plain.data(), plain.size(), packed);
    // The length counts the '0' byte as well as the packed header, hence the + 1. The high byte is
    // fixed at 0, so the header must pack to 254 bytes or fewer.
    std::vector<std::uint8_t> f{0, static_cast<std::uint8_t>(packed.size() + 1), '0'};
    f.insert(f.end(), packed.data(), packed.data() + packed.size());
    return f;
}

// Reads one frame with blocking reads; the number of reads it took goes to *reads.
std::vector<std::uint8_t> ReadFrame(asio::ip::tcp::socket& s) {
    std::uint8_t head[2];
    asio::read(s, asio::buffer(head));
    // High byte first: 0x01 and 0x02 give 258. The returned body still starts with the '0' byte,
    // so callers unpack from data() + 1.
    std::vector<std::uint8_t> body((head[0] << 8 | head[1]));
    asio::read(s, asio::buffer(body));
    return body;
}

TEST(FakeGameServerTest, DefaultReplyAndFaults) {
    FakeGameServer server;
    ASSERT_TRUE(server.Start());
    asio::io_context io;
    asio::ip::tcp::socket s(io);
    s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server.port())});

    asio::write(s, asio::buffer(RequestFrame(Protocol::PReceivedAllLoginData::Tag, 5)));
    auto body = ReadFrame(s);
    ASSERT_EQ(body[0], '0');
    sproto::Stream plain;
    ASSERT_TRUE(sproto::unpack(body.data() + 1, body.size() - 1, plain).ok());
    SprotoType::package h;
    ASSERT_TRUE(h.decodeAt(plain.data(), plain.size()).ok());
    EXPECT_FALSE(h.HasType());
    EXPECT_EQ(h.session(), 5);
    EXPECT_EQ(h.result(), 0);
    ASSERT_EQ(server.CountOf(Protocol::PReceivedAllLoginData::Tag), 1u);
    EXPECT_TRUE(server.Received()[0].headerOnly);

    // A dropped reply never comes; the next one does, split over several writes but whole.
    server.DropReplies(Protocol::PReceivedAllLoginData::Tag, 1);
    server.SplitNextFrames(1, 4);
    asio::write(s, asio::buffer(RequestFrame(Protocol::PReceivedAllLoginData::Tag, 6)));
    asio::write(s, asio::buffer(RequestFrame(Protocol::PReceivedAllLoginData::Tag, 7)));
    // Both answers would come down this one stream, so finding session 7 in the very next frame
    // shows that the reply to 6 was dropped.
    body = ReadFrame(s);
    plain.clear();
    ASSERT_TRUE(sproto::unpack(body.data() + 1, body.size() - 1, plain).ok());
    ASSERT_TRUE(h.decodeAt(plain.data(), plain.size()).ok());
    EXPECT_EQ(h.session(), 7);

    // Closing mid-frame: half a frame, then end of stream.
    server.CloseMidFrameOnNextReply();
    asio::write(s, asio::buffer(RequestFrame(Protocol::PReceivedAllLoginData::Tag, 8)));
    std::uint8_t buf[256];
    asio::error_code ec;
    // This read ends only when all 256 bytes are in or on an error, so eof also needs the cut
    // frame to be shorter than the buffer.
    std::size_t got = asio::read(s, asio::buffer(buf), ec);
    EXPECT_EQ(ec, asio::error::eof);
    EXPECT_GT(got, 0u);
    // body is still the reply to session 7; its size plus the two length bytes is the measure of a
    // whole frame.
    EXPECT_LT(got, body.size() + 2);
    server.Stop();
}

// The header of one frame's packet.
SprotoType::package HeaderOf(const std::vector<std::uint8_t>& body) {
    sproto::Stream plain;
    SprotoType::package h;
    if (sproto::unpack(body.data() + 1, body.size() - 1, plain).ok()) (void)h.decodeAt(plain.data(), plain.size());
    return h;
}

TEST(FakeGameServerTest, APushAHandlerSendsGoesOutBeforeItsReply) {
    FakeGameServer server;
    ASSERT_TRUE(server.Start());
    server.SetHandler(Protocol::PReceivedAllLoginData::Tag, [&server](const FakeGameServer::Request&) {
        server.Push(Protocol::PKickBySys::Tag, nullptr);
        return FakeGameServer::Reply{};
    });
    asio::io_context io;
    asio::ip::tcp::socket s(io);
    s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server.port())});
    // The handler pushes once per request, so each round reads two frames; one left unread would
    // shift every later round.
    for (int session = 1; session <= 20; ++session) {
        asio::write(s, asio::buffer(RequestFrame(Protocol::PReceivedAllLoginData::Tag, session)));
        const SprotoType::package first = HeaderOf(ReadFrame(s));
        const SprotoType::package second = HeaderOf(ReadFrame(s));
        ASSERT_TRUE(first.HasType()) << "request " << session << ": the reply came before the push";
        EXPECT_EQ(first.type(), Protocol::PKickBySys::Tag);
        EXPECT_FALSE(second.HasType());
        EXPECT_EQ(second.session(), session);
    }
    server.Stop();
}

}  // namespace
}  // namespace testkit
