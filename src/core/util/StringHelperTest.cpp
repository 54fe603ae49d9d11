/*
 * Checks the list, map, time, numeral, digest and formatting conversions, mostly through tables of
 * input and expected text. A shared fixture captures the log, because several conversions report
 * bad input there while returning a plain result. The numeral and time frame tests first register
 * a small port of their own, which the conversions then consult, and the fixture removes it
 * afterwards.
 */
#include "core/util/StringHelper.h"

#include "core/util/DocTexts.h"
#include "core/util/TimeFrames.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <map>

namespace Norvane {
namespace {

// Log capture and the registered ports are global state, so each test sets up the one and clears
// the other on its way out.
class StringHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        Engine::Log::SetLevel(Engine::LogLevel::Info);
        // Lines left from an earlier test would otherwise satisfy, or break, this test's
        // CapturedContains checks.
        Engine::Log::ClearCaptured();
        Engine::Log::StartCapture();
    }
    void TearDown() override {
        Engine::Log::StopCapture();
        // Without this a port registered by one test would still answer in the next.
        Ports::Reset();
    }
};

TEST_F(StringHelperTest, IdListsSkipWhatDoesNotReadAndKeepDuplicates) {
    struct Case {
        const char* text;
        char sep;
        std::optional<int> filter;
        std::vector<int> ids;
    };
    // The first two rows share one text: "x" and the empty part drop out in both, and the filter
    // -1 also removes the -1 while both 3s stay.
    const Case cases[] = {
        {"3;x;;-1;3", ';', std::nullopt, {3, -1, 3}},
        {"3;x;;-1;3", ';', -1, {3, 3}},
        {" 7 ; +8;9 ", ';', std::nullopt, {7, 8, 9}},
        {"1,2", ';', std::nullopt, {}},                        // one part that is not an integer
        {"1,2", ',', std::nullopt, {1, 2}},
        {"2147483647;2147483648;-2147483648", ';', std::nullopt, {2147483647, -2147483648}},
        {"1.5;2e3;0x10;5", ';', std::nullopt, {5}},
        {"", ';', std::nullopt, {}},
        {";;;", ';', std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringHelper::String2IdList(c.text, c.sep, c.filter), c.ids);
    }
}

TEST_F(StringHelperTest, ListsPrintWithoutATrailingSeparator) {
    EXPECT_EQ(StringHelper::IdList2String(std::vector<int>{}, ';'), "");
    EXPECT_EQ(StringHelper::IdList2String(std::vector<int>{5}, ';'), "5");
    EXPECT_EQ(StringHelper::IdList2String(std::vector<int>{5, -6, 7}, ','), "5,-6,7");
    EXPECT_EQ(StringHelper::StringList2String(std::vector<std::string>{"a", "", "b"}, ';'), "a;;b");
    EXPECT_EQ(StringHelper::StringList2String(std::vector<std::string>{}, ';'), "");
    // ListToString keeps its final comma.
    EXPECT_EQ(StringHelper::ListToString(std::vector<int>{1, 2}), "1,2,");
    EXPECT_EQ(StringHelper::ListToString(std::vector<int>{}), "");
    // A printed id list reads back the same.
    const std::vector<int> ids{4, 0, -12, 4};
    // The list holds a zero, a negative and a repeated id, so the round trip covers sign, order
    // and duplicates.
    EXPECT_EQ(StringHelper::String2IdList(StringHelper::IdList2String(ids, ';'), ';'), ids);
}

TEST_F(StringHelperTest, StringListsTrimAndFilter) {
    const char* text = " a ; ;b;";
    // The text splits into " a ", " ", "b" and "". Emptiness is judged before trimming: the blank
    // part stays and becomes "", while the part after the last ';' is dropped.
    EXPECT_EQ(StringHelper::String2StringList(text, ';'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(StringHelper::String2StringList(text, ';', "b"), (std::vector<std::string>{"a", ""}));
    // The filter is trimmed as well, so " a " removes the part "a".
    EXPECT_EQ(StringHelper::String2StringList(text, ';', " a "), (std::vector<std::string>{"", "b"}));
    // An empty filter drops nothing, not even the part that trims to "".
    EXPECT_EQ(StringHelper::String2StringList(text, ';', ""), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(StringHelperTest, IdDictsSkipBadPairsAndTheLastDuplicateWins) {
    // The empty part, the "x" that is no integer and the "4" without '&' each vanish without
    // disturbing their neighbours.
    EXPECT_EQ(StringHelper::String2IdDict("1&10;2&20;;x&3;4"), (IdDict{{1, 10}, {2, 20}}));
    // A third piece is ignored, so "1&10&99" gives 10. The unreadable "1&x" does not disturb the
    // value already stored for 1.
    EXPECT_EQ(StringHelper::String2IdDict("1&10&99;1&x;3&"), (IdDict{{1, 10}}));
    // The second 5 replaces the value but keeps the first one's position, so 5 still comes before
    // 2. The entries are compared as a vector below to check that order.
    const IdDict dup = StringHelper::String2IdDict("5&1;2&2;5&3");
    EXPECT_EQ(dup.Get(5), 3);
    EXPECT_EQ(std::vector<IdDict::value_type>(dup.begin(), dup.end()),
              (std::vector<IdDict::value_type>{{5, 3}, {2, 2}}));  // written order kept
    EXPECT_TRUE(StringHelper::String2IdDict("").empty());

    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(StringHelper::String2StringDict("a:1,b:2,c"), (Pairs{{"a", "1"}, {"b", "2"}}));
    // Here too a third piece is ignored and an empty part skipped, but both pairs with the key "a"
    // remain.
    EXPECT_EQ(StringHelper::String2StringDict("a:1:x,,a:2"), (Pairs{{"a", "1"}, {"a", "2"}}));
}

TEST_F(StringHelperTest, AnswersAreOneDigitPerCharacter) {
    EXPECT_EQ(StringHelper::String2Answers("102"), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(StringHelper::Answers2String(std::vector<int>{1, 0, 2}), "102");
    EXPECT_TRUE(StringHelper::String2Answers("").empty());
    EXPECT_EQ(StringHelper::Answers2String(std::vector<int>{}), "");
}

TEST_F(StringHelperTest, TimeToStringShowsTheTimeLeft) {
    struct Case {
        int64_t cur, next;
        const char* text;
    };
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5. In the last row the difference is 2^64 - 1, too
    // large for a signed 64-bit value: it makes 5124095576030431 hours and 15 seconds, and those
    // hours mod 3600 are 2431.
    const Case cases[] = {
        {100, 100, "00:00:00"},
        {0, 3725, "01:02:05"},
        {500, 100, "00:00:00"},
        {0, 3601LL * 3600, "01:00:00"},  // hours wrap at 3600, not 24
        {0, 25LL * 3600 + 59, "25:00:59"},
        {0, 3599LL * 3600, "3599:00:00"},
        {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), "2431:00:15"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringHelper::TimeToString(c.cur, c.next), c.text) << c.next;
}

TEST_F(StringHelperTest, ChineseNumeralsUseTheLastTwoDigits) {
    // The digit d is found under 140 + d, and ten under 150.
    const std::map<int, std::string> doc = {{141, "一"}, {142, "二"}, {143, "三"}, {144, "四"}, {145, "五"},
                                            {146, "六"}, {147, "七"}, {148, "八"}, {149, "九"}, {150, "十"}};
    struct Docs final : DocTexts {
        // Held by reference, so the map must outlive the registered port; it does, as Ports::Reset
        // runs below while the map is still in scope.
        const std::map<int, std::string>& doc;
        explicit Docs(const std::map<int, std::string>& d) : doc(d) {}
        std::string Text(int id) override {
            auto it = doc.find(id);
            return it == doc.end() ? std::string() : it->second;
        }
    };
    Ports::Stand<DocTexts>(std::make_shared<Docs>(doc));
    // A leading one is not written: 12 is ten-two, while 20 is two-ten and 45 is four-ten-five.
    // Only the last two digits count, so 112 reads like 12 and 100 gives nothing, as do 0 and -5.
    const std::pair<int, const char*> cases[] = {{7, "七"}, {10, "十"}, {12, "十二"}, {20, "二十"}, {30, "三十"},
                                                 {45, "四十五"}, {99, "九十九"}, {0, ""}, {100, ""}, {112, "十二"},
                                                 {-5, ""}};
    for (auto [n, text] : cases) EXPECT_EQ(StringHelper::Number2Chinese(n), text) << n;

    Ports::Reset();
    // With no DocTexts registered the result is empty and the log names the function.
    EXPECT_EQ(StringHelper::Number2Chinese(7), "");
    EXPECT_TRUE(Engine::Log::CapturedContains("Number2Chinese"));
}

TEST_F(StringHelperTest, TimeFramesAskTheDailyTableUntilOneHolds) {
    // Records each id it is asked about, and holds only for id 2 at 12:30.
    struct Frames final : TimeFrames {
        std::vector<int> asked;
        bool Contains(int id, int h, int m) override {
            asked.push_back(id);
            return id == 2 && h == 12 && m == 30;
        }
    };
    auto frames = std::make_shared<Frames>();
    Ports::Stand<TimeFrames>(frames);
    // The reference stays valid because the local shared pointer keeps the object alive for the
    // whole test.
    std::vector<int>& asked = frames->asked;
    EXPECT_TRUE(StringHelper::IsInTimeFrame(12, 30, "1;;2;3"));
    // The empty part is never asked about, and 3 is not reached because 2 already holds. This
    // check must come before the next calls, which append to the same list.
    EXPECT_EQ(asked, (std::vector<int>{1, 2}));
    EXPECT_FALSE(StringHelper::IsInTimeFrame(12, 31, "1;2"));
    EXPECT_FALSE(StringHelper::IsInTimeFrame(12, 30, ""));
    // A part that is no id is skipped and logged; the following ids are still asked.
    EXPECT_TRUE(StringHelper::IsInTimeFrame(12, 30, "x;2"));
    EXPECT_TRUE(Engine::Log::CapturedContains("\"x\" is not a time frame id"));
}

TEST_F(StringHelperTest, SmallConversions) {
    EXPECT_EQ(StringHelper::GetTimeIdx("白天"), 1);
    EXPECT_EQ(StringHelper::GetTimeIdx("黄昏"), 2);
    EXPECT_EQ(StringHelper::GetTimeIdx("晚上"), 3);
    EXPECT_EQ(StringHelper::GetTimeIdx("noon"), 1);
    EXPECT_TRUE(StringHelper::CompareToNoCare("MailPanel", "mailPANEL"));
    EXPECT_FALSE(StringHelper::CompareToNoCare("Mail", "Mails"));
    // 127 sits in the lowest byte and 1 in the highest, with two zero bytes between them.
    EXPECT_EQ(StringHelper::LongToIp(127 + (1LL << 24)), "127.0.0.1");
    // The lowest byte 0x64 is 100 and comes first; the top byte 0xC0 is 192 and comes last.
    EXPECT_EQ(StringHelper::LongToIp(0xC0A80164LL), "100.1.168.192");
    EXPECT_EQ(StringHelper::ToUtf8("é"), (std::vector<uint8_t>{0xC3, 0xA9}));
}

TEST_F(StringHelperTest, Md5DigestsAreLowerCaseHex) {
    EXPECT_EQ(StringHelper::GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(StringHelper::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // One character but three UTF-8 bytes, so this shows that the digest runs over bytes.
    EXPECT_EQ(StringHelper::GetMD5("中"), "aed1dfbc31703955e64806b799b67645");
}

TEST_F(StringHelperTest, HexToBytesReadsPairsAndRefusesTheRest) {
    EXPECT_EQ(StringHelper::HexToBytes("0aFF"), (std::vector<uint8_t>{10, 255}));
    EXPECT_EQ(StringHelper::HexToBytes(""), std::vector<uint8_t>{});
    EXPECT_EQ(StringHelper::HexToBytes("abc"), std::nullopt);
    EXPECT_TRUE(Engine::Log::CapturedContains("The binary key cannot have an odd number of digits:"));
    EXPECT_FALSE(Engine::Log::CapturedContains("abc"));  // the key itself is never logged
    EXPECT_EQ(StringHelper::HexToBytes("0g"), std::nullopt);
    // The length is even, so only the digit check can refuse this; a general number reader might
    // take the sign.
    EXPECT_EQ(StringHelper::HexToBytes("+1"), std::nullopt);
}

TEST_F(StringHelperTest, CompositeFormatting) {
    struct Case {
        const char* format;
        std::vector<FmtArg> args;
        const char* text;
    };
    // A positive width pads on the left and a negative one on the right, so 7 gives "   7" and "7
    // ". In "{{{0}}}" the outer pairs become single braces around the value.
    const std::vector<Case> cases = {
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0:00}:{1:00}", {5, 12}, "05:12"},
        {"{0:D3} {0,4} {0,-4}|", {7}, "007    7 7   |"},
        {"{0:F2} {0:0.0}", {3.14159}, "3.14 3.1"},
        {"{{{0}}}", {true}, "{True}"},
        {"{0}", {int64_t{-9000000000}}, "-9000000000"},
        // Malformed formats come back as they are.
        {"{2}", {"a"}, "{2}"},
        {"{0", {"a"}, "{0"},
        {"a}b", {}, "a}b"},
        {"{x}", {"a"}, "{x}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(StringHelper::Fmt(c.format, c.args), c.text);
    }
}

}  // namespace
}  // namespace Norvane
