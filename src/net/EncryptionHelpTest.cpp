/*
 * Checks the cipher hand-off against wrong key lengths and against the server's side of the
 * cipher, and the hex rendering for both letter cases and empty input.
 */
#include "net/ByteHelper.h"
#include "net/EncryptionHelp.h"

#include "engine/MessageCipher.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class EncryptionHelpTest : public testkit::WorldTest {
protected:
    // The cipher is static state, so a leftover key would leak into the next test.
    void TearDown() override { EncryptionHelp::ResetCipher(); }
};

TEST_F(EncryptionHelpTest, WrongCipherLengthIsRefusedAndOnlyItsLengthLogged) {
    // One byte below and one above the accepted 76.
    for (std::size_t len : {std::size_t{75}, std::size_t{77}}) {
        SCOPED_TRACE(len);
        std::vector<std::uint8_t> cipher(len, 0xAB);
        EncryptionHelp::SetCipher(cipher);
        // The buffers fit exactly (16 + 72 out, 32 - 28 back), so only the cipher's length can
        // cause the refusal.
        std::vector<std::uint8_t> origin(16, 1), dest(16 + 72), back(4);
        world.ClearLogs();
        EXPECT_EQ(EncryptionHelp::Encode(dest, origin), -1);
        EXPECT_EQ(EncryptionHelp::Decode(back, std::vector<std::uint8_t>(32, 2)), -1);
        EXPECT_TRUE(world.LogContains("Encode cipher == null || cipher.length != 76 : " + std::to_string(len)));
        EXPECT_TRUE(world.LogContains("Decode cipher == null || cipher.length != 76 : " + std::to_string(len)));
        // The key is all 0xAB, so a hex dump of it in either case would contain one of these
        // strings.
        for (const auto& e : world.Logs()) {
            EXPECT_EQ(e.text.find("ABAB"), std::string::npos) << e.text;
            EXPECT_EQ(e.text.find("abab"), std::string::npos) << e.text;
        }
    }
    EncryptionHelp::ResetCipher();
    std::vector<std::uint8_t> dest(4);
    EXPECT_EQ(EncryptionHelp::Decode(dest, std::vector<std::uint8_t>(32, 2)), -1);
    // A missing cipher is reported as length 0.
    EXPECT_TRUE(world.LogContains("Decode cipher == null || cipher.length != 76 : 0"));
}

TEST_F(EncryptionHelpTest, RoundTripWithThePeer) {
    auto key = Engine::MessageCipher::NewSessionCipher();
    EncryptionHelp::SetCipher(key);
    std::vector<std::uint8_t> origin{1, 2, 3, 4, 5}, dest(origin.size() + 72);
    ASSERT_GE(EncryptionHelp::Encode(dest, origin), 0);
    Engine::MessageCipher server(key);
    auto seen = server.DecryptFromClient(dest);
    // Decryption with the same key must succeed before the result is dereferenced.
    ASSERT_TRUE(seen);
    EXPECT_EQ(*seen, origin);
}

TEST(ByteHelperTest, ToHex) {
    const std::uint8_t bytes[] = {0x0A, 0xFF};
    EXPECT_EQ(ByteHelper::ToHex(bytes), "0AFF");
    EXPECT_EQ(ByteHelper::ToHex(bytes, "x2"), "0aff");
    EXPECT_EQ(ByteHelper::ToHex({}), "");
}

}  // namespace
}  // namespace Norvane
