// The navigation tables: lookups by id (the first of a repeated id), the place lists, the button
// positions, the pictures by time of day and the banners' active window.
#include "navigation/BannerModel.h"
#include "navigation/HideAndSeekModel.h"
#include "navigation/MainMapModel.h"
#include "navigation/NavigationTestSupport.h"
#include "navigation/SkipModel.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class NavigationTablesTest : public testkit::WorldTest {
protected:
    // Takes the rows as JSON objects joined by commas and adds the enclosing TableData list. The
    // tests call it before they first ask for the model, so that the file is there when the table
    // loads.
    void WriteTable(const std::string& container, const std::string& rows) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table" / (container + ".json"),
                           "{\"TableData\":[" + rows + "]}");
    }
};

// Reduces rows to their ids, so that one comparison checks both content and order and a mismatch
// prints numbers instead of pointers. The rows must not be null.
std::vector<int> Ids(const std::vector<const MainMap*>& rows) {
    std::vector<int> ids;
    for (const MainMap* r : rows) ids.push_back(r->id);
    return ids;
}

TEST_F(NavigationTablesTest, PlacesAreFoundByIdAndByList) {
    // Id 1 appears twice under different names, so the name shows which row a lookup returned.
    WriteTable("MainMapTable", navtest::PlaceRow(1, "first", "1;2", 2) + "," + navtest::PlaceRow(2, "second", "", 2) +
                                   "," + navtest::PlaceRow(3, "third", "", 2) + "," +
                                   navtest::PlaceRow(1, "again", "", 2));
    const MainMapModel& places = MainMapModel::Instance();
    EXPECT_EQ(places.GetMainMapById(1)->name, "first") << "the first row of a repeated id";
    EXPECT_EQ(places.GetMainMapById(9), nullptr);
    // An unknown id gives an empty name here, where the row lookup above gives null, so callers
    // can show the name without a check.
    EXPECT_EQ(places.GetPlaceName(9), "");
    EXPECT_EQ(Ids(places.GetMainInfoByList("1;x;3")), (std::vector<int>{1, 3})) << "a part that is no number is skipped";
    EXPECT_EQ(Ids(places.GetMainInfoByList("3;9;2")), (std::vector<int>{3, 2})) << "in list order, known ids only";
    EXPECT_TRUE(places.GetMainInfoByList("").empty());
    // The repeated row still counts in the full list; it is just the lookup by id that passes over
    // it.
    EXPECT_EQ(places.GetAllMainInfo().size(), 4u);
}

TEST_F(NavigationTablesTest, ButtonPositionsAndPicturesOfAPlace) {
    struct Case {
        const char* coord;
        // -9999 stands for a part that is missing or no whole number, and each part is judged
        // alone: "abc;5" keeps its 5 and "1.5;2" its 2. A third part, as in "1;2;3", is ignored.
        int x, y;
    } cases[] = {
        {"120;-40", 120, -40}, {"abc;5", -9999, 5}, {";5", -9999, 5}, {"7", 7, -9999},
        {"", -9999, -9999},    {"1;2;3", 1, 2},     {"1.5;2", -9999, 2},
    };
    for (const Case& c : cases) {
        MainMap row;
        row.coord = c.coord;
        EXPECT_EQ(MainMapModel::Coord(row), std::make_pair(c.x, c.y)) << c.coord;
    }
    MainMap row;
    // Three different numbers, so that a mixed-up choice of picture cannot pass unnoticed.
    row.pic = 11;
    row.pic2 = 12;
    row.pic3 = 13;
    EXPECT_EQ(MainMapModel::PictureFor(row, 1), 11);
    EXPECT_EQ(MainMapModel::PictureFor(row, 2), 12);
    EXPECT_EQ(MainMapModel::PictureFor(row, 3), 13);
    // "-1" is the table's mark for no sub-places. It is not an empty string, so testing for
    // emptiness would not be enough.
    row.next = "-1";
    EXPECT_FALSE(MainMapModel::HasSubPlaces(row));
    row.next = "4;5";
    EXPECT_TRUE(MainMapModel::HasSubPlaces(row));
}

TEST_F(NavigationTablesTest, BannersJumpsAndHiddenObjects) {
    // The second row repeats the id and leaves out the other fields except res. It still loads and
    // makes the list two long, while the lookup by id gives "a".
    WriteTable("BannerTable", R"({"id":5,"res":"a","effect":1,"typeSale":2,"activeTime":100,"inactiveTime":200},
                                 {"id":5,"res":"b"})");
    WriteTable("SkipTable", R"({"id":1,"tipName":"go","targetSection":8,"targetID":7525,"docId":0})");
    // Position and rotation are separated by commas here, unlike the semicolons of a place's
    // coord.
    WriteTable("HideAndSeekTable", R"({"id":2,"map":1005,"pos":"1,2","rotation":"0,0,3","resource":4,"rate":50})");
    const BannerModel& banners = BannerModel::Instance();
    EXPECT_EQ(banners.GetBannerById(5)->res, "a");
    EXPECT_EQ(banners.GetBannerById(6), nullptr);
    EXPECT_EQ(banners.GetBanners().size(), 2u);
    const Banner& sale = *banners.GetBannerById(5);
    EXPECT_FALSE(BannerModel::IsInActiveWindow(sale, 100)) << "both ends are outside";
    EXPECT_TRUE(BannerModel::IsInActiveWindow(sale, 101));
    // With whole numbers, 199 is the last value inside the window.
    EXPECT_FALSE(BannerModel::IsInActiveWindow(sale, 200));
    EXPECT_EQ(SkipModel::Instance().GetSkipById(1)->tipName, "go");
    EXPECT_EQ(SkipModel::Instance().GetSkipById(2), nullptr);
    EXPECT_EQ(HideAndSeekModel::Instance().GetHideAndSeekById(2)->map, 1005);
}

}  // namespace
}  // namespace Norvane
