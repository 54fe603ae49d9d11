/*
 * Feeds JSON texts to VersionConfig::FromJsonText and checks the record that comes out: entry
 * order and lookup, the summed total, refusal of unfit texts, and the upper limit of the total.
 * Each case starts from a fresh record, so nothing carries over between them.
 */
#include "core/hotupdate/VersionConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvane {
namespace {

TEST(VersionConfigTest, ReadsEntriesInTextOrderAndAddsTheirSizes) {
    // Names chosen so that a sorted map would give another order.
    const std::string text = R"({"Version": 7, "TotalSize": 5, "FileInfoDict": {
        "z.zip": {"File": "z.zip", "MD5": "aa", "Size": 10},
        "Data/Fix/Main.lua": {"File": "Data/Fix/Main.lua", "MD5": "bb", "Size": 20},
        "a.zip": {"MD5": "cc", "Size": 30}}})";
    VersionConfig record;
    std::string error;
    ASSERT_TRUE(VersionConfig::FromJsonText(text, record, &error)) << error;
    EXPECT_EQ(record.Version, 7);
    // The 5 in the text is the starting value and EndInit adds 10, 20 and 30 to it, giving 65.
    EXPECT_EQ(record.TotalSize, 5 + 10 + 20 + 30);
    std::vector<std::string> names;
    for (const auto& e : record.FileInfoDict()) names.push_back(e.File);
    EXPECT_EQ(names, (std::vector<std::string>{"z.zip", "Data/Fix/Main.lua", "a.zip"}));
    ASSERT_NE(record.Find("a.zip"), nullptr);  // File defaults to its key
    EXPECT_EQ(record.Find("a.zip")->MD5, "cc");
    EXPECT_EQ(record.Find("missing"), nullptr);

    // Written and read again, the entries and their order survive.
    VersionConfig again;
    ASSERT_TRUE(VersionConfig::FromJsonText(record.ToString(), again, &error)) << error;
    // TotalSize is left out of the comparison, because a second read adds the entry sizes again to
    // whatever total the text gives.
    EXPECT_EQ(again.FileInfoDict(), record.FileInfoDict());
    EXPECT_EQ(again.Version, 7);
}

TEST(VersionConfigTest, RefusesTextsThatDoNotFitAndKeepsTheOldRecord) {
    // Some entries test range rather than type: 3000000000 is above the int32 limit of 2147483647,
    // and 18446744073709551615 is above the int64 limit.
    const char* bad[] = {
        "",
        "not json",
        "[1, 2]",
        R"({"Version": "7"})",
        R"({"Version": 3000000000})",
        R"({"TotalSize": 1.5})",
        R"({"FileInfoDict": []})",
        R"({"FileInfoDict": {"a": 1}})",
        R"({"FileInfoDict": {"a": {"File": 3}}})",
        R"({"FileInfoDict": {"a": {"MD5": false}}})",
        R"({"FileInfoDict": {"a": {"Size": -1}}})",
        R"({"FileInfoDict": {"a": {"Size": 18446744073709551615}}})",
    };
    for (const char* text : bad) {
        VersionConfig record;
        // A value other than the default 0 shows that a refused read neither fills nor resets the
        // record.
        record.Version = 42;
        std::string error;
        EXPECT_FALSE(VersionConfig::FromJsonText(text, record, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(record.Version, 42) << text;
    }
}

TEST(VersionConfigTest, HugeSizesDoNotOverflowTheTotal) {
    // The starting value is 7 below INT64_MAX, so the first entry already passes the limit; the
    // total has to stop there instead of wrapping negative.
    const std::string text = R"({"TotalSize": 9223372036854775800, "FileInfoDict": {
        "a": {"Size": 9223372036854775807}, "b": {"Size": 9223372036854775807}}})";
    VersionConfig record;
    ASSERT_TRUE(VersionConfig::FromJsonText(text, record));
    EXPECT_EQ(record.TotalSize, INT64_MAX);
}

}  // namespace
}  // namespace Norvane
