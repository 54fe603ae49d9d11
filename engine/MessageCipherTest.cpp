#include "engine/MessageCipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Engine::kClientMessageOverhead;
using Engine::kServerMessageOverhead;

Bytes Pattern(std::size_t n, std::uint8_t seed = 7) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 31 + (i >> 8));
    return b;
}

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
    int PeerOpen(const Bytes& msg, Bytes& out) {
        out.assign(msg.size() >= kClientMessageOverhead ? msg.size() - kClientMessageOverhead : 0, 0);
        return Engine::peerDecryptMsg(out.data(), key.data(), msg.data(), static_cast<std::uint32_t>(msg.size()));
    }
    int ClientOpen(const Bytes& msg, Bytes& out) {
        out.assign(msg.size() >= kServerMessageOverhead ? msg.size() - kServerMessageOverhead : 0, 0);
        return Engine::decryptMsg(out.data(), key.data(), msg.data(), static_cast<std::uint32_t>(msg.size()));
    }
};

TEST_F(MessageCipherTest, EachSideReadsWhatTheOtherEnciphersAtEverySize) {
    ASSERT_EQ(key.size(), Engine::kSessionCipherSize);
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{65000}}) {
        SCOPED_TRACE(n);
        Bytes plain = Pattern(n);

        Bytes up = ClientSeal(plain);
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

TEST_F(MessageCipherTest, AFlippedByteAnywhereIsRejectedAndNoPlaintextIsLeftBehind) {
    Bytes plain = Pattern(100);
    Bytes up = ClientSeal(plain);
    // header version, reserved, sequence number, reserved, nonce, body, tag
    for (std::size_t at : {0u, 2u, 5u, 30u, 44u, 60u, 150u, 171u}) {
        SCOPED_TRACE(at);
        Bytes bad = up;
        bad[at] ^= 0x01;
        Bytes got;
        EXPECT_LT(PeerOpen(bad, got), 0);
        EXPECT_TRUE(std::all_of(got.begin(), got.end(), [](std::uint8_t b) { return b == 0; }));
    }
    Bytes down = PeerSeal(plain);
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
    for (std::size_t cut : {1u, 16u, 40u, 41u, 112u}) {
        SCOPED_TRACE(cut);
        Bytes got;
        Bytes shortUp(up.begin(), up.end() - static_cast<long>(std::min(cut, up.size())));
        EXPECT_LT(PeerOpen(shortUp, got), 0);
        Bytes shortDown(down.begin(), down.end() - static_cast<long>(std::min(cut, down.size())));
        EXPECT_LT(ClientOpen(shortDown, got), 0);
    }
    // Shorter than the fixed overhead: refused before any work, even with no room for output.
    std::uint8_t out[1];
    EXPECT_EQ(Engine::peerDecryptMsg(out, key.data(), up.data(), 71), Engine::kCipherTooShort);
    EXPECT_EQ(Engine::decryptMsg(out, key.data(), down.data(), 27), Engine::kCipherTooShort);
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
    EXPECT_FALSE(right.DecryptFromServer(up));
    EXPECT_FALSE(right.DecryptFromClient(down));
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
    EXPECT_NE(Bytes(a.begin() + 44, a.begin() + 56), Bytes(b.begin() + 44, b.begin() + 56));  // nonce
    EXPECT_NE(*c.EncryptForClient(plain), *c.EncryptForClient(plain));

    std::uint64_t sa = 0, sb = 0;
    EXPECT_EQ(c.DecryptFromClient(a, &sa), plain);
    EXPECT_EQ(c.DecryptFromClient(b, &sb), plain);
    EXPECT_GT(sb, sa);
}

TEST_F(MessageCipherTest, MissingBuffersAreRefused) {
    Bytes plain = Pattern(8);
    Bytes out(100);
    EXPECT_EQ(Engine::encryptMsg(nullptr, key.data(), plain.data(), 8), Engine::kCipherBadArgument);
    EXPECT_EQ(Engine::encryptMsg(out.data(), nullptr, plain.data(), 8), Engine::kCipherBadArgument);
    EXPECT_EQ(Engine::encryptMsg(out.data(), key.data(), nullptr, 8), Engine::kCipherBadArgument);
    EXPECT_EQ(Engine::peerEncryptMsg(out.data(), key.data(), nullptr, 0), 28);  // empty body is fine
    EXPECT_EQ(Engine::decryptMsg(out.data(), key.data(), nullptr, 40), Engine::kCipherBadArgument);
    EXPECT_EQ(Engine::peerDecryptMsg(nullptr, key.data(), out.data(), 80), Engine::kCipherBadArgument);
}

}  // namespace
