#include "bonds/photo/PhotoFile.h"

#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

TEST(PhotoFile, NamesCarryTheCharacterAndThe24HourTimeAndOnlyOneDigitCharactersDecode) {
    testkit::TestWorld world;
    const PhotoTime afternoon{2024, 3, 3, 14, 5, 9, 7};
    const std::string name = PhotoFile::EncodeFilename(afternoon, 2);
    EXPECT_EQ(name, "obrin_photo_2_202403031405097.png");
    EXPECT_EQ(name.substr(14, 14), "20240303140509");
    PhotoTime date;
    int chr = 0;
    ASSERT_TRUE(PhotoFile::DecodeFilename(name, date, chr));
    EXPECT_EQ(chr, 2);
    EXPECT_EQ((std::vector<int>{date.year, date.month, date.day}), (std::vector<int>{2024, 3, 3}));
    // The same minute of the morning gets its own name.
    EXPECT_NE(PhotoFile::EncodeFilename({2024, 3, 3, 2, 5, 9, 7}, 2), name);
    // Names written with 12-hour hours read alike.
    ASSERT_TRUE(PhotoFile::DecodeFilename("obrin_photo_3_202403030205097.png", date, chr));
    EXPECT_EQ(chr, 3);

    struct Case {
        const char* name;
    };
    for (const Case& c : {Case{"obrin_photo_12_202403031405097.png"},  // a two-digit character
                          Case{"obrin_photo_2_2024030314.png"},         // too short
                          Case{"obrin_photo_x_202403031405097.png"}, Case{"obrin_photo_2_202413031405097.png"},
                          Case{"holiday_picture_from_somewhere.png"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PhotoFile::DecodeFilename(c.name, date, chr));
        EXPECT_EQ(chr, -1);
    }
}

TEST(PhotoFile, TwoSavesInOneMillisecondKeepTwoFilesInThePhotoFolder) {
    testkit::TestWorld world;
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
    EXPECT_TRUE(PhotoFile::SaveNew({}, 1, t).empty()) << "no picture, no file";
    EXPECT_EQ(PhotoFile::List().size(), 2u);
}

}  // namespace
}  // namespace Norvane
