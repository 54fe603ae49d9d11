/*
 * Checks decoding, counting and encoding against fixed byte strings: well-formed text must survive
 * the round trip, and malformed input must give the exact number of replacements.
 */
#include "engine/Utf8.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Utf8, DecodesWellFormedTextAndEncodesItBackByteForByte) {
    // Holds one character each of 2, 3 and 4 bytes between two ASCII letters, so 11 bytes make 5
    // code points.
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80z";  // a é 中 😀 z
    const std::u32string chars = Utf8::Decode(text);
    EXPECT_EQ(chars, (std::u32string{U'a', U'\u00E9', U'\u4E2D', U'\U0001F600', U'z'}));
    EXPECT_EQ(Utf8::Length(text), 5u);
    EXPECT_EQ(Utf8::Encode(chars), text);
}

TEST(Utf8, EachBadByteIsOneReplacementAndReadingGoesOnAtTheNextByte) {
    // The first row splits its literal before the letter b, which is a hex digit and would
    // otherwise be read as part of the \xB8 escape.
    const struct {
        const char* name;
        std::string bytes;
        std::u32string chars;
    } cases[] = {
        {"cut sequence, then a letter", "a\xE4\xB8" "b\xFF", {U'a', 0xFFFD, 0xFFFD, U'b', 0xFFFD}},
        {"stray continuation", "\x80x", {0xFFFD, U'x'}},
        {"cut at the end", "\xF0\x9F\x98", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"overlong slash", "\xC0\xAF", {0xFFFD, 0xFFFD}},
        {"surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Decode(c.bytes), c.chars);
        // Length has to count replacements just as Decode writes them.
        EXPECT_EQ(Utf8::Length(c.bytes), c.chars.size());
    }
}

TEST(Utf8, CodePointsThatHaveNoEncodingAreWrittenAsTheReplacement) {
    EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, U'x', 0x110000}), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Engine
