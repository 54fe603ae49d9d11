/*
 * Checks PhotoFile's naming and saving against a real folder that TestWorld supplies. The first
 * test fixes the name layout by encoding a known time, then feeds DecodeFilename names broken in
 * one way or another. The second saves several pictures under colliding names and uses byte counts
 * to show that none replaced another.
 */
#include "bonds/photo/PhotoFile.h"

#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

TEST(PhotoFile, NamesCarryTheCharacterAndThe12HourTimeAndOnlyOneDigitCharactersDecode) {
    testkit::TestWorld world;
    const PhotoTime afternoon{2024, 3, 3, 14, 5, 9, 7};
    // Hour 14 becomes 02, and the 7 milliseconds are appended without padding, so the digits end
    // in 05, 09, 7.
    const std::string name = PhotoFile::EncodeFilename(afternoon, 2);
    EXPECT_EQ(name, "obrin_photo_2_202403030205097.png");
    PhotoTime date;
    int chr = 0;
    ASSERT_TRUE(PhotoFile::DecodeFilename(name, date, chr));
    EXPECT_EQ(chr, 2);
    EXPECT_EQ((std::vector<int>{date.year, date.month, date.day}), (std::vector<int>{2024, 3, 3}));
    // The hours of the 12-hour clock: midnight and noon are 12, the morning's and the afternoon's
    // same hour read alike (only the millisecond part tells them apart).
    struct Hour {
        int hour;
        const char* digits;
    };
    // The hour sits at index 22: the digits begin at 14, after which come four for the year and
    // two each for month and day.
    for (const Hour& h : {Hour{0, "12"}, Hour{1, "01"}, Hour{11, "11"}, Hour{12, "12"}, Hour{13, "01"}, Hour{23, "11"}})
        EXPECT_EQ(PhotoFile::EncodeFilename({2024, 3, 3, h.hour, 5, 9, 7}, 2).substr(22, 2), h.digits) << h.hour;

    struct Case {
        const char* name;
    };
    // With character 12 the underscore lands on index 14, where a digit is required. The fourth
    // name fails on month 13, and the last is long enough that length alone cannot reject it.
    for (const Case& c : {Case{"obrin_photo_12_202403031405097.png"},  // a two-digit character
                          Case{"obrin_photo_2_2024030314.png"},         // too short
                          Case{"obrin_photo_x_202403031405097.png"}, Case{"obrin_photo_2_202413031405097.png"},
                          Case{"holiday_picture_from_somewhere.png"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PhotoFile::DecodeFilename(c.name, date, chr));
        // chr still holds 2 from the good name when the first case runs, so this also shows that a
        // failure resets it.
        EXPECT_EQ(chr, -1);
    }
}

TEST(PhotoFile, SavesOfOneClockReadingKeepAFileEachInThePhotoFolder) {
    testkit::TestWorld world;
    // This must come before any List call, since List creates the folder itself.
    EXPECT_FALSE(fs::exists(PhotoFile::Folder()));
    const PhotoTime t{2024, 3, 3, 14, 5, 9, 7};
    const std::string first = PhotoFile::SaveNew({1, 2, 3}, 1, t);
    const std::string second = PhotoFile::SaveNew({4, 5, 6}, 1, t);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::path(first).parent_path(), fs::path(world.persistentPath()) / "ARPhoto");
    EXPECT_EQ(PhotoFile::List().size(), 2u);
    EXPECT_EQ(fs::file_size(first), 3u) << "the first photo is not overwritten";
    PhotoTime date;
    int chr = 0;
    EXPECT_TRUE(PhotoFile::DecodeFilename(fs::path(second).filename().string(), date, chr));
    // The afternoon's same clock reading is a name taken too: a third file.
    const std::string third = PhotoFile::SaveNew({7, 8, 9, 10}, 1, {2024, 3, 3, 2, 5, 9, 7});
    // 02:05:09 encodes to the same digits as 14:05:09.
    ASSERT_FALSE(third.empty());
    EXPECT_EQ(PhotoFile::List().size(), 3u);
    // The third picture has four bytes, so a size of three on both older files rules out an
    // overwrite.
    EXPECT_EQ(fs::file_size(first), 3u);
    EXPECT_EQ(fs::file_size(second), 3u);
    EXPECT_TRUE(PhotoFile::SaveNew({}, 1, t).empty()) << "no picture, no file";
    EXPECT_EQ(PhotoFile::List().size(), 3u);
}

}  // namespace
}  // namespace Norvane
