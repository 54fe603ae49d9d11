/*
 * Drives both ends of the message cipher against each other and against fixed bytes. The fixture
 * draws a session cipher, and its helpers call the C functions with buffers sized from the two
 * overheads, so a message sealed on one side can be opened on the other. The later cases then
 * damage, shorten or misdirect such messages, or hand over bad keys and null buffers, and expect a
 * refusal. Cases that need a key of their own, or the sequence number, go through the
 * MessageCipher class instead.
 */
#include "engine/MessageCipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Engine::kClientMessageOverhead;
using Engine::kServerMessageOverhead;

// Repeatable test bytes that differ by position: Pattern(3) is 7, 38, 69. The i >> 8 term shifts
// each block of 256, so byte 256 is 8 where byte 0 is 7 and a block put in the wrong place would
// show.
Bytes Pattern(std::size_t n, std::uint8_t seed = 7) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 31 + (i >> 8));
    return b;
}

// GoogleTest builds a new fixture object for each test, so each one runs under its own random key.
class MessageCipherTest : public ::testing::Test {
protected:
    Bytes key = Engine::MessageCipher::NewSessionCipher();

    // Client -> server through the C functions.
    Bytes ClientSeal(const Bytes& plain) {
        Bytes out(plain.size() + kClientMessageOverhead);
        int r = Engine::encryptMsg(out.data(), key.data(), plain.data(), static_cast<std::uint32_t>(plain.size()));
        EXPECT_EQ(r, static_cast<int>(out.size()));
        return out;
    }
    // Server -> client through the C functions.
    Bytes PeerSeal(const Bytes& plain) {
        Bytes out(plain.size() + kServerMessageOverhead);
        int r = Engine::peerEncryptMsg(out.data(), key.data(), plain.data(), static_cast<std::uint32_t>(plain.size()));
        EXPECT_EQ(r, static_cast<int>(out.size()));
        return out;
    }
    // Returns the raw result instead of checking it, since callers expect success in some tests
    // and a negative value in others. The buffer is zero-filled first, which lets a caller see
    // whether a refused message left anything in it.
    int PeerOpen(const Bytes& msg, Bytes& out) {
        out.assign(msg.size() >= kClientMessageOverhead ? msg.size() - kClientMessageOverhead : 0, 0);
        return Engine::peerDecryptMsg(out.data(), key.data(), msg.data(), static_cast<std::uint32_t>(msg.size()));
    }
    int ClientOpen(const Bytes& msg, Bytes& out) {
        // A message shorter than the overhead gets an empty buffer. Without this test 27 - 28
        // would wrap round to a huge unsigned size.
        out.assign(msg.size() >= kServerMessageOverhead ? msg.size() - kServerMessageOverhead : 0, 0);
        return Engine::decryptMsg(out.data(), key.data(), msg.data(), static_cast<std::uint32_t>(msg.size()));
    }
};

TEST_F(MessageCipherTest, EachSideReadsWhatTheOtherEnciphersAtEverySize) {
    ASSERT_EQ(key.size(), Engine::kSessionCipherSize);
    // Covers the empty body, a single byte, and a long body that does not end on a 16-byte cipher
    // block (65000 = 4062 * 16 + 8).
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{65000}}) {
        SCOPED_TRACE(n);
        Bytes plain = Pattern(n);

        Bytes up = ClientSeal(plain);
        // The literal 72, and 28 below, pin the wire format: changing the header's constants alone
        // would make these lines fail.
        EXPECT_EQ(up.size(), n + 72);
        Bytes got;
        EXPECT_EQ(PeerOpen(up, got), static_cast<int>(n));
        EXPECT_EQ(got, plain);

        Bytes down = PeerSeal(plain);
        EXPECT_EQ(down.size(), n + 28);
        EXPECT_EQ(ClientOpen(down, got), static_cast<int>(n));
        EXPECT_EQ(got, plain);
    }
}

// Turns pairs of hex digits into bytes, skipping spaces between pairs: "a0 a1" gives a0, a1. A
// pair must not be split by a space, and a lone last digit is dropped because the loop needs two
// characters.
Bytes Hex(const char* text) {
    Bytes out;
    for (const char* p = text; p[0] && p[1];) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(p, 2), nullptr, 16)));
        p += 2;
    }
    return out;
}

// Computed apart from this code (HKDF-SHA256 written out from its definition, AES-256-GCM from
// another library) for the session cipher 00 01 .. 4b, the body "Norvane known answer", sequence
// number 0102030405060708 and nonces a0 .. ab (up) and b0 .. bb (down).
TEST(MessageCipherKnownAnswer, FixedInputsGiveFixedBytesInBothDirections) {
    Bytes session(Engine::kSessionCipherSize);
    for (std::size_t i = 0; i < session.size(); ++i) session[i] = static_cast<std::uint8_t>(i);
    const std::string text = "Norvane known answer";
    const Bytes plain(text.begin(), text.end());
    const Bytes upNonce = Hex("a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab");
    const Bytes downNonce = Hex("b0 b1 b2 b3 b4 b5 b6 b7 b8 b9 ba bb");
    // The 20-byte body makes 92 bytes here: 44 of header, 12 of nonce, 20 of ciphertext and 16 of
    // tag. Without the header the other direction comes to 48.
    const Bytes up = Hex(
        "01 00 00 00 01 02 03 04 05 06 07 08 00 00 00 00 00 00 00 00 00 00 00 00"
        "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 a0 a1 a2 a3"
        "a4 a5 a6 a7 a8 a9 aa ab 1d 21 19 09 41 d2 a4 96 b8 b7 f0 8e 88 25 78 ca"
        "1d 1f 36 dd 00 1f f6 9f 91 ed 07 5b 67 7b fa 96 cf 86 22 20");
    const Bytes down = Hex(
        "b0 b1 b2 b3 b4 b5 b6 b7 b8 b9 ba bb 9d 27 a7 a3 c0 ff 37 59 55 34 28 95"
        "e9 98 d3 b4 93 cc 1c 52 4f 76 c0 a1 3f c3 e0 b6 80 4d e3 39 bb 27 35 d4");
    const auto n = static_cast<std::uint32_t>(plain.size());

    Bytes sealed(up.size());
    ASSERT_EQ(Engine::encryptMsgWith(sealed.data(), session.data(), plain.data(), n, 0x0102030405060708ULL,
                                     upNonce.data()),
              static_cast<int>(up.size()));
    EXPECT_EQ(sealed, up);
    // Shrinks the buffer to the shorter message and clears it, so bytes left from the first call
    // cannot take part in the second comparison.
    sealed.assign(down.size(), 0);
    ASSERT_EQ(Engine::peerEncryptMsgWith(sealed.data(), session.data(), plain.data(), n, downNonce.data()),
              static_cast<int>(down.size()));
    EXPECT_EQ(sealed, down);

    // Each receiving side reads the other's fixed bytes.
    Engine::MessageCipher cipher(session);
    // Starts at zero so that the expected value can only have come out of the message header.
    std::uint64_t sequence = 0;
    EXPECT_EQ(cipher.DecryptFromClient(up, &sequence), plain);
    EXPECT_EQ(sequence, 0x0102030405060708ULL);
    EXPECT_EQ(cipher.DecryptFromServer(down), plain);
}

TEST_F(MessageCipherTest, AFlippedByteAnywhereIsRejectedAndNoPlaintextIsLeftBehind) {
    // With 100 bytes of body the client message is 172 long: header 0 to 43, nonce 44 to 55, body
    // 56 to 155, tag 156 to 171.
    Bytes plain = Pattern(100);
    Bytes up = ClientSeal(plain);
    // header version, reserved, sequence number, reserved, nonce, body, tag
    for (std::size_t at : {0u, 2u, 5u, 30u, 44u, 60u, 150u, 171u}) {
        SCOPED_TRACE(at);
        Bytes bad = up;
        bad[at] ^= 0x01;
        Bytes got;
        EXPECT_LT(PeerOpen(bad, got), 0);
        // GCM produces plain text before the tag is checked, so a refusal alone does not prove
        // that the output was cleared; this looks at the buffer itself.
        EXPECT_TRUE(std::all_of(got.begin(), got.end(), [](std::uint8_t b) { return b == 0; }));
    }
    Bytes down = PeerSeal(plain);
    // This message is 128 bytes: nonce 0 to 11, body 12 to 111, tag 112 to 127. The offsets take
    // the first and last byte of nonce and body, one in the middle, and the last of the tag.
    for (std::size_t at : {0u, 11u, 12u, 60u, 111u, 127u}) {
        SCOPED_TRACE(at);
        Bytes bad = down;
        bad[at] ^= 0x80;
        Bytes got;
        EXPECT_LT(ClientOpen(bad, got), 0);
        EXPECT_TRUE(std::all_of(got.begin(), got.end(), [](std::uint8_t b) { return b == 0; }));
    }
}

TEST_F(MessageCipherTest, TruncatedMessagesFail) {
    Bytes plain = Pattern(40);
    Bytes up = ClientSeal(plain);
    Bytes down = PeerSeal(plain);
    // For the 112-byte client message these cuts leave 111, 96, 72, 71 and 0 bytes: one byte
    // short, a tag's length short, exactly the overhead, one below it, and nothing. The 68-byte
    // server message likewise passes through 28 and 27.
    for (std::size_t cut : {1u, 16u, 40u, 41u, 112u}) {
        SCOPED_TRACE(cut);
        Bytes got;
        // The min stops the 112-byte cut from moving the end iterator before the start of the
        // shorter server message below.
        Bytes shortUp(up.begin(), up.end() - static_cast<long>(std::min(cut, up.size())));
        EXPECT_LT(PeerOpen(shortUp, got), 0);
        Bytes shortDown(down.begin(), down.end() - static_cast<long>(std::min(cut, down.size())));
        EXPECT_LT(ClientOpen(shortDown, got), 0);
    }
    // Shorter than the fixed overhead: refused before any work, even with no room for output.
    std::uint8_t out[1];
    EXPECT_EQ(Engine::peerDecryptMsg(out, key.data(), up.data(), 71), Engine::kCipherTooShort);
    EXPECT_EQ(Engine::decryptMsg(out, key.data(), down.data(), 27), Engine::kCipherTooShort);
    // A null destination still reports "too short", so the length has to be tested before the
    // pointers.
    EXPECT_EQ(Engine::decryptMsg(nullptr, key.data(), down.data(), 0), Engine::kCipherTooShort);
}

TEST_F(MessageCipherTest, WrongKeyOrWrongDirectionFails) {
    Bytes plain = Pattern(64);
    Bytes up = ClientSeal(plain);
    Bytes down = PeerSeal(plain);

    Bytes other = key;
    other[75] ^= 1;  // the last byte of the session cipher counts too
    Engine::MessageCipher wrong(other);
    EXPECT_FALSE(wrong.DecryptFromClient(up));
    EXPECT_FALSE(wrong.DecryptFromServer(down));

    // A message sent back at its author is not taken for one of the other side's.
    Engine::MessageCipher right(key);
    // Both messages are long enough for the other side's length check (136 against 28, 92 against
    // 72), so it takes the header or tag check to refuse them.
    EXPECT_FALSE(right.DecryptFromServer(up));
    EXPECT_FALSE(right.DecryptFromClient(down));
    // Shows that the key and the message were good, leaving the direction as the reason for the
    // refusals above.
    EXPECT_EQ(right.DecryptFromClient(up), plain);
}

TEST_F(MessageCipherTest, SessionCipherOfAnyOtherLengthIsRefused) {
    Bytes plain = Pattern(10);
    for (std::size_t n : {0u, 75u, 77u}) {
        SCOPED_TRACE(n);
        Bytes k = Pattern(n);
        Engine::MessageCipher c(k);
        EXPECT_FALSE(c.Valid());
        EXPECT_FALSE(c.EncryptForServer(plain));
        EXPECT_FALSE(c.EncryptForClient(plain));
        // 40 and 80 bytes exceed the overheads of 28 and 72, so these inputs are not refused for
        // being short.
        EXPECT_FALSE(c.DecryptFromServer(Bytes(40)));
        EXPECT_FALSE(c.DecryptFromClient(Bytes(80)));
    }
    Engine::MessageCipher ok(Pattern(76));
    EXPECT_TRUE(ok.Valid());
    auto sealed = ok.EncryptForServer(plain);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(ok.DecryptFromClient(*sealed), plain);
}

TEST_F(MessageCipherTest, SameTextEnciphersDifferentlyEachTimeAndCarriesARisingSequence) {
    Engine::MessageCipher c(key);
    Bytes plain = Pattern(32);
    Bytes a = *c.EncryptForServer(plain);
    Bytes b = *c.EncryptForServer(plain);
    EXPECT_NE(a, b);
    // The sequence number alone would make the two messages differ, so the nonce, which follows
    // the 44-byte header, is compared separately.
    EXPECT_NE(Bytes(a.begin() + 44, a.begin() + 56), Bytes(b.begin() + 44, b.begin() + 56));  // nonce
    EXPECT_NE(*c.EncryptForClient(plain), *c.EncryptForClient(plain));

    std::uint64_t sa = 0, sb = 0;
    EXPECT_EQ(c.DecryptFromClient(a, &sa), plain);
    EXPECT_EQ(c.DecryptFromClient(b, &sb), plain);
    // Asks only for a larger number, not for the next one, so gaps in the sequence are allowed.
    EXPECT_GT(sb, sa);
}

TEST_F(MessageCipherTest, MissingBuffersAreRefused) {
    Bytes plain = Pattern(8);
    Bytes out(100);
    EXPECT_EQ(Engine::encryptMsg(nullptr, key.data(), plain.data(), 8), Engine::kCipherBadArgument);
    EXPECT_EQ(Engine::encryptMsg(out.data(), nullptr, plain.data(), 8), Engine::kCipherBadArgument);
    EXPECT_EQ(Engine::encryptMsg(out.data(), key.data(), nullptr, 8), Engine::kCipherBadArgument);
    EXPECT_EQ(Engine::peerEncryptMsg(out.data(), key.data(), nullptr, 0), 28);  // empty body is fine
    // The lengths 40 and 80 clear the minimum for each direction, so the null pointer is what gets
    // reported.
    EXPECT_EQ(Engine::decryptMsg(out.data(), key.data(), nullptr, 40), Engine::kCipherBadArgument);
    EXPECT_EQ(Engine::peerDecryptMsg(nullptr, key.data(), out.data(), 80), Engine::kCipherBadArgument);
}

}  // namespace
