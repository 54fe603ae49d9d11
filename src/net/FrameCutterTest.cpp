/*
 * Drives the cutter with hand-built streams, split into chosen reads, and compares the bodies that
 * come out with those that went in. Feed plays the socket reader: it fills FreeSpace, commits, and
 * passes each frame through NetCore::OpenFrameBody, so the tests cover the cutter together with
 * the policy that drops unreadable bodies. The cases range from split headers and a full buffer to
 * impossible lengths and enciphered frames. The session cipher is shared static state, so the
 * fixture clears it around each test.
 */
#include "net/FrameCutter.h"

#include "engine/Log.h"
#include "engine/MessageCipher.h"
#include "net/EncryptionHelp.h"
#include "net/NetCore.h"
#include "protocol/ServerFrames.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a plain wire frame; the length counts the flag byte too. A 300-byte body gives 301,
// written as 0x01 0x2D, and 303 bytes in all.
Bytes Frame(std::uint8_t flag, const Bytes& body) {
    Bytes f{static_cast<std::uint8_t>((body.size() + 1) >> 8), static_cast<std::uint8_t>((body.size() + 1) & 0xFF), flag};
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

// The bytes count up from the seed and wrap at 256, so shifted or mixed-up bodies compare unequal.
Bytes Body(std::size_t n, std::uint8_t seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i);
    return b;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Feeds `stream` to the cutter in reads of the given sizes (0 in sizes = the rest), passing each
// frame through the receiver's body policy, and returns what would be queued.
struct Fed {
    std::vector<Bytes> queued;
    std::vector<std::size_t> queuedAfterRead;  // how many were queued after each read
    FrameCutter::Result last = FrameCutter::Result::Ok;
};

// The cutter is the caller's, so buffered bytes and offsets carry over between calls.
Fed Feed(FrameCutter& cutter, const Bytes& stream, const std::vector<std::size_t>& reads) {
    Fed fed;
    std::size_t at = 0;
    for (std::size_t want : reads) {
        if (want == 0) want = stream.size() - at;
        // One wanted read may take several commits, because FreeSpace can be smaller than what is
        // left.
        while (want > 0) {
            auto space = cutter.FreeSpace();
            const std::size_t n = std::min(want, space.size());
            std::memcpy(space.data(), stream.data() + at, n);
            at += n;
            want -= n;
            fed.last = cutter.Commit(n, [&](std::uint8_t flag, std::span<const std::uint8_t> body) {
                // The body is only a view into the receive buffer, so what is queued must be a
                // copy of its own.
                if (auto p = NetCore::OpenFrameBody(flag, body)) fed.queued.push_back(*p);
            });
            // After a bad length the rest of the stream is left unread, as with a closed
            // connection, and this read gets no entry in queuedAfterRead.
            if (fed.last != FrameCutter::Result::Ok) return fed;
        }
        fed.queuedAfterRead.push_back(fed.queued.size());
    }
    return fed;
}

class FrameCutterTest : public testkit::WorldTest {
protected:
    void SetUp() override { EncryptionHelp::ResetCipher(); }
    void TearDown() override { EncryptionHelp::ResetCipher(); }
};

TEST_F(FrameCutterTest, TableOfReads) {
    const Bytes a = Body(10, 1), b = Body(7, 50), c = Body(300, 9);
    struct Case {
        const char* name;
        Bytes stream;
        std::vector<std::size_t> reads;
        std::vector<Bytes> expected;
        std::vector<std::size_t> queuedAfterRead;
    };
    // In the split-length case the first frame is 13 bytes (2 + 1 + 10), so a read of 14 ends
    // after one length byte of the second. The three-read case delivers 1, 150 and 152 of 303
    // bytes, and the frame appears only after the last.
    const Case cases[] = {
        {"two frames in one read", Concat({Frame('0', a), Frame('0', b)}), {0}, {a, b}, {2}},
        {"one frame over three reads", Frame('0', c), {1, 150, 0}, {c}, {0, 0, 1}},
        {"length bytes split", Concat({Frame('0', a), Frame('0', b)}), {14, 0}, {a, b}, {1, 2}},
        {"flag 'x' is taken as plain", Frame('x', a), {0}, {a}, {1}},
        {"enciphered frame before the cipher is dropped", Concat({Frame('1', Body(40, 3)), Frame('0', b)}), {0}, {b}, {1}},
        {"empty body", Frame('0', {}), {0}, {Bytes{}}, {1}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        FrameCutter cutter;
        auto fed = Feed(cutter, tc.stream, tc.reads);
        EXPECT_EQ(fed.last, FrameCutter::Result::Ok);
        EXPECT_EQ(fed.queued, tc.expected);
        EXPECT_EQ(fed.queuedAfterRead, tc.queuedAfterRead);
    }
    // The enciphered frame must leave a trace in the log, not just vanish.
    EXPECT_TRUE(world.LogContains("before the session cipher is known"));
}

TEST_F(FrameCutterTest, FrameEndingAtBufferEndEmptiesTheBuffer) {
    // 65,536 bytes in exactly: one frame of 60,000 bytes of body and one that ends at the last byte.
    const Bytes first = Body(60000, 1);
    // That is 65,536 - 60,003 - 3 = 5,530 bytes; the second frame takes 5,533 and ends exactly at
    // the buffer's end.
    const Bytes second = Body(FrameCutter::kBufferSize - (60000 + 3) - 3, 2);
    FrameCutter cutter;
    auto fed = Feed(cutter, Concat({Frame('0', first), Frame('0', second)}), {0});
    ASSERT_EQ(fed.queued.size(), 2u);
    EXPECT_EQ(fed.queued[1], second);
    // Nothing is left over, so compaction has no tail to move and just sets both offsets to 0.
    EXPECT_EQ(cutter.receivePosition(), 0u);
    EXPECT_EQ(cutter.parsePosition(), 0u);
    EXPECT_EQ(cutter.FreeSpace().size(), FrameCutter::kBufferSize);
    // The next read starts at offset 0 and is cut normally.
    fed = Feed(cutter, Frame('0', Body(5, 7)), {0});
    ASSERT_EQ(fed.queued.size(), 1u);
    EXPECT_EQ(fed.queued[0], Body(5, 7));
}

TEST_F(FrameCutterTest, PartialFrameAtEndOfFullBufferMovesToFront) {
    const Bytes first = Body(65000, 4);
    const Bytes straddling = Body(2000, 5);  // starts at 65,003, runs past the buffer's end
    const Bytes stream = Concat({Frame('0', first), Frame('0', straddling), Frame('0', Body(3, 6))});
    FrameCutter cutter;
    // The first read fills the buffer: one whole frame plus 533 bytes of the next. Those 533 move
    // to offset 0, and the second read completes that frame and brings the small one.
    auto fed = Feed(cutter, stream, {FrameCutter::kBufferSize, 0});
    ASSERT_EQ(fed.queued.size(), 3u);
    EXPECT_EQ(fed.queuedAfterRead, (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(fed.queued[1], straddling);
    EXPECT_EQ(fed.queued[2], Body(3, 6));
}

TEST_F(FrameCutterTest, ImpossibleLengthsAreRefused) {
    for (std::uint16_t len : {std::uint16_t{0}, std::uint16_t{65535}}) {
        SCOPED_TRACE(len);
        FrameCutter cutter;
        // A good frame comes first, so the bad header is met in the middle of a commit, at offset
        // 7.
        Bytes stream = Concat({Frame('0', Body(4, 1)), Bytes{static_cast<std::uint8_t>(len >> 8), static_cast<std::uint8_t>(len), '0'}});
        auto fed = Feed(cutter, stream, {0});
        EXPECT_EQ(fed.last, FrameCutter::Result::BadLength);
        EXPECT_EQ(fed.queued.size(), 1u);  // what came before is kept
        EXPECT_EQ(cutter.badLength(), len);
    }
    // The largest valid frame (length 65,535 would not fit; 65,534 + flag does) is cut.
    FrameCutter cutter;
    // The length field is 65,534 here, the highest accepted, and the whole frame is 65,536 bytes.
    auto fed = Feed(cutter, Frame('0', Body(FrameCutter::kMaxBody - 1, 3)), {0});
    EXPECT_EQ(fed.last, FrameCutter::Result::Ok);
    EXPECT_EQ(fed.queued.size(), 1u);
}

TEST_F(FrameCutterTest, TheServerFramesNoPacketTooLongForTheClient) {
    // Plain and enciphered, the largest packet the server frames is cut whole; one byte more is
    // refused there, not sent to a client that would drop the connection on it.
    const auto key = Engine::MessageCipher::NewSessionCipher();
    EncryptionHelp::SetCipher(key);
    for (bool enciphered : {false, true}) {
        SCOPED_TRACE(enciphered);
        // Plain, this is 65,533 bytes. Enciphering adds its overhead inside the frame body, so the
        // packet must be smaller by that much.
        const std::size_t largest = FrameCutter::kMaxBody - 1 - (enciphered ? Engine::kServerMessageOverhead : 0);
        // An empty span asks the server side for a plain frame.
        const std::span<const std::uint8_t> cipher = enciphered ? std::span<const std::uint8_t>(key) : std::span<const std::uint8_t>();
        // An empty result is the refusal; one byte more would need length 65,535.
        EXPECT_TRUE(ServerFrames::Frame(Body(largest + 1, 5), cipher).empty());
        const Bytes packet = Body(largest, 5);
        const Bytes frame = ServerFrames::Frame(packet, cipher);
        ASSERT_FALSE(frame.empty());
        FrameCutter cutter;
        auto fed = Feed(cutter, frame, {0});
        EXPECT_EQ(fed.last, FrameCutter::Result::Ok);
        ASSERT_EQ(fed.queued.size(), 1u);
        EXPECT_EQ(fed.queued[0], packet);
    }
}

TEST_F(FrameCutterTest, EncipheredFrameWithCipherIsDeciphered) {
    auto key = Engine::MessageCipher::NewSessionCipher();
    ASSERT_EQ(key.size(), 76u);
    EncryptionHelp::SetCipher(key);
    Engine::MessageCipher server(key);
    const Bytes plain = Body(33, 8);
    auto sealed = server.EncryptForClient(plain);
    ASSERT_TRUE(sealed);
    Bytes tampered = *sealed;
    // A single flipped bit must be enough for the cipher to reject the message.
    tampered[20] ^= 1;
    FrameCutter cutter;
    // The 10-byte body is shorter than the server message overhead, so Decode refuses it before
    // the native call. A body that fails to open costs only its own frame; the cutter goes on by
    // length alone.
    auto fed = Feed(cutter, Concat({Frame('1', *sealed), Frame('1', tampered), Frame('1', Body(10, 1))}), {0});
    ASSERT_EQ(fed.queued.size(), 1u);  // the tampered and the too-short frame are dropped
    EXPECT_EQ(fed.queued[0], plain);
}

}  // namespace
}  // namespace Norvane
