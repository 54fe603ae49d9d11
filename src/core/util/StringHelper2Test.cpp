/*
 * Checks the number readers, the emptiness tests, the path tail and the list printing through
 * tables of inputs and direct calls. In the number tables a refused text is recognised by the
 * default coming back, so that default must differ from every value an accepted row expects.
 */
#include "core/util/StringHelper2.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace Norvane {
namespace {

TEST(StringHelper2Test, ToIntReadsOnlyWhole32BitNumbers) {
    struct Case {
        const char* text;
        int expected;
    };
    // The two limits of int stand here beside their neighbours one step outside, which must be
    // refused.
    const Case cases[] = {
        {" 42 ", 42}, {"+7", 7}, {"-0", 0}, {"\t-15\n", -15}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int>::min()},
        // Everything below gives the default.
        {"4.2", -1}, {"", -1}, {"   ", -1}, {"2147483648", -1}, {"-2147483649", -1},
        {"99999999999999999999", -1}, {"1e3", -1}, {"1,000", -1}, {"0x10", -1}, {"- 5", -1},
        {"+", -1}, {"12a", -1}, {"1 2", -1},
    };
    // No accepted row expects -1, so a text wrongly refused cannot pass unnoticed.
    for (const auto& c : cases) EXPECT_EQ(StringHelper2::ToInt(c.text, -1), c.expected) << '"' << c.text << '"';
    // The pointer overload has to test for null itself, because building a string_view from a null
    // pointer is undefined.
    EXPECT_EQ(StringHelper2::ToInt(static_cast<const char*>(nullptr), -1), -1);
}

TEST(StringHelper2Test, ToFloatReadsDecimalsExponentsAndGroupSeparators) {
    struct Case {
        const char* text;
        float expected;
    };
    const Case cases[] = {
        {"1.5", 1.5f}, {"-2e3", -2000.f}, {"1,000.5", 1000.5f}, {" 12 ", 12.f}, {".5", 0.5f}, {"5.", 5.f},
        {"+1E-2", 0.01f}, {"1,2,3", 123.f}, {"1e-60", 0.f},
        // Everything below gives the default.
        {"abc", 3.f}, {"", 3.f}, {"1e", 3.f}, {",5", 3.f}, {"1.000,5", 3.f}, {"1e39", 3.f}, {"1e999", 3.f},
        {"nan", 3.f}, {"inf", 3.f}, {"1.5f", 3.f}, {"--1", 3.f}, {".", 3.f},
    };
    // The default 3 is likewise no accepted row's value. The comparison allows a few units of
    // float rounding, which values such as 0.01 need.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(StringHelper2::ToFloat(c.text, 3.f), c.expected) << c.text;
    EXPECT_EQ(StringHelper2::ToFloat(static_cast<const char*>(nullptr), 3.f), 3.f);
}

TEST(StringHelper2Test, EmptinessAndPathTails) {
    EXPECT_TRUE(StringHelper2::IsNullOrEmpty(""));
    EXPECT_TRUE(StringHelper2::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(StringHelper2::IsNullOrEmpty(" "));
    EXPECT_TRUE(StringHelper2::IsNullOrEmpty(std::string()));

    EXPECT_EQ(StringHelper2::FindLastIndexOfAfter("UI/Main/MailPanel", "/"), "MailPanel");
    EXPECT_EQ(StringHelper2::FindLastIndexOfAfter("MailPanel", "/"), "MailPanel");
    // A marker at the very end leaves nothing after it, which differs from a marker that does not
    // occur.
    EXPECT_EQ(StringHelper2::FindLastIndexOfAfter("a/b/", "/"), "");
    // The whole marker is skipped, not just its first character.
    EXPECT_EQ(StringHelper2::FindLastIndexOfAfter("a::b::c", "::"), "c");
}

TEST(StringHelper2Test, ListConvertToStringJoinsWithTheSeparator) {
    EXPECT_EQ(StringHelper2::ListConvertToString(std::vector<int>{1, 2, 3}, ';'), "1;2;3");
    EXPECT_EQ(StringHelper2::ListConvertToString(std::vector<std::string>{}, ';'), "");
}

}  // namespace
}  // namespace Norvane
