/*
 * Checks content-file encryption through the process-wide NativeDecryption settings, which the
 * fixture sets before each test and clears afterwards. Texts are enciphered and read back, then
 * damaged or read under another key, where nothing must come out. The last tests cover the mode
 * that passes text through and the C function with its malloc result.
 */
#include "engine/NativeDecryption.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using Engine::NativeDecryption;

class NativeDecryptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings outlive a test, so this starts from a known state whatever ran earlier in
        // the process.
        NativeDecryption::Reset();
        NativeDecryption::SetKey("content key from the settings");
        NativeDecryption::SetMode(NativeDecryption::Mode::Cipher);
    }
    void TearDown() override { NativeDecryption::Reset(); }
};

TEST_F(NativeDecryptionTest, EncipheredTextIsBase64AndDeciphersBackToTheWholeText) {
    std::string big(200000, 'x');
    for (std::size_t i = 0; i < big.size(); i += 7) big[i] = '{';
    // The lengths reach different base64 endings: "a" makes 30 raw bytes and needs no padding,
    // while "{}" makes 31 and ends in "==".
    for (const std::string& plain : {std::string("{}"), std::string(R"({"TableData":[{"id":1,"name":"红点"}]})"),
                                     std::string("a"), big}) {
        auto sealed = NativeDecryption::Encrypt(plain);
        ASSERT_TRUE(sealed);
        EXPECT_EQ(sealed->find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(NativeDecryption::Decrypt(*sealed), plain);
    }
    // Files written by tools may wrap lines and end with a line break.
    std::string sealed = *NativeDecryption::Encrypt(R"({"a":1})");
    std::string wrapped;
    // Ten is not a multiple of four, so some of the breaks fall inside a base64 group.
    for (std::size_t i = 0; i < sealed.size(); i += 10) wrapped += sealed.substr(i, 10) + "\r\n";
    EXPECT_EQ(NativeDecryption::Decrypt(wrapped), R"({"a":1})");
    // An empty file has nothing to decipher.
    EXPECT_EQ(NativeDecryption::Decrypt(""), "");
}

TEST_F(NativeDecryptionTest, TextThatCannotBeDecipheredGivesNothing) {
    std::string good = *NativeDecryption::Encrypt(R"({"TableData":[]})");
    std::string flipped = good;
    // Character 20 carries the top bits of raw byte 15, the third byte of the ciphertext, so the
    // tag check has to catch it. The choice of letter guarantees a real change.
    flipped[20] = flipped[20] == 'A' ? 'B' : 'A';
    // Dropping four characters removes one whole group, so the base64 stays valid and it is the
    // cipher that must notice the three missing bytes.
    std::string truncated = good.substr(0, good.size() - 4);
    std::string otherVersion = good;
    otherVersion[0] = 'B';  // first byte 0x05 instead of 0x01
    // Each text is aimed at one check. "AQID", for instance, decodes to 01 02 03: the right
    // version, but 3 bytes where 29 are needed.
    struct Case { const char* what; std::string text; } cases[] = {
        {"plain JSON", R"({"TableData":[]})"},
        {"not base64", "!!!!"},
        {"bad length", "QUJD="},
        {"shorter than the overhead", "AQID"},
        {"flipped character", flipped},
        {"truncated", truncated},
        {"unknown version", otherVersion},
        {"padding inside", good.substr(0, 8) + "====" + good.substr(8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(NativeDecryption::Decrypt(c.text));
    }
    NativeDecryption::SetKey("another key");
    EXPECT_FALSE(NativeDecryption::Decrypt(good));
    NativeDecryption::SetKey("");
    EXPECT_FALSE(NativeDecryption::HasKey());
    EXPECT_FALSE(NativeDecryption::Decrypt(good));
    EXPECT_FALSE(NativeDecryption::Encrypt("{}"));
}

TEST_F(NativeDecryptionTest, ModeNoneReturnsTheTextAsItIs) {
    NativeDecryption::SetMode(NativeDecryption::Mode::None);
    // "QUJD" is valid base64 and a key is still set, yet the text must come back undecoded.
    for (std::string text : {std::string(""), std::string("{\"a\":\"红\"}"), std::string("QUJD")}) {
        EXPECT_EQ(NativeDecryption::Decrypt(text), text);
        EXPECT_EQ(NativeDecryption::Encrypt(text), text);
    }
}

TEST_F(NativeDecryptionTest, NativeRoutineHandsBackAnAllocatedTextOrNull) {
    std::string sealed = *NativeDecryption::Encrypt(R"({"k":"值"})");
    char* plain = Decryption(sealed.c_str());
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain, R"({"k":"值"})");
    std::free(plain);
    // Seven characters cannot be base64 with padding, so this fails at the length check.
    EXPECT_EQ(Decryption("garbage"), nullptr);
    EXPECT_EQ(Decryption(nullptr), nullptr);
    // A plain text with a zero byte cannot travel as a zero-terminated string whole.
    std::string withZero = *NativeDecryption::Encrypt(std::string("ab\0cd", 5));
    // The length of 5 given above keeps the zero byte in the text. Enciphering it works; only the
    // C form refuses the result.
    EXPECT_EQ(Decryption(withZero.c_str()), nullptr);
}

}  // namespace
