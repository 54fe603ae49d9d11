/*
 * Checks the row lookups and the camera-point getter against a small table written by the fixture.
 */
#include "story/eds/EdsModel.h"

#include "story/StoryTestSupport.h"
#include "story/eds/EdsExtension.h"

namespace Norvane {
namespace {

class EdsModelTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        // The second row's id equals the edsID of the other two, so a lookup that mixed up the two
        // keys would return the wrong row.
        WriteTable("EdsTable", R"({"id":1,"edsID":301,"type":1,"character":1,"c1Resource":"cam1","c10Resource":"cam10"},
            {"id":301,"edsID":302,"type":2,"character":2},
            {"id":3,"edsID":301,"type":3,"character":3})");
    }
};

TEST_F(EdsModelTest, GetResMatchesTheSceneIdAndTheFirstRowWins) {
    const EdsModel& eds = EdsModel::Instance();
    ASSERT_EQ(eds.Rows().size(), 3u);
    ASSERT_NE(eds.GetRes(301), nullptr);
    EXPECT_EQ(eds.GetRes(301)->id, 1);  // two rows of edsID 301: the earlier one
    EXPECT_EQ(eds.GetRes(302)->id, 301);
    EXPECT_EQ(eds.GetRes(3), nullptr);   // a row's id is not its scene
    EXPECT_EQ(eds.GetEdsById(301)->edsID, 302);
    EXPECT_EQ(eds.GetEdsById(2), nullptr);
}

TEST_F(EdsModelTest, CameraPointsOneToTen) {
    const Eds* row = EdsModel::Instance().GetRes(301);
    struct Case {
        // Index 2 is in range but the row has no c2Resource, so it yields the field's empty
        // default; 0, 11 and -1 fail the range check.
        int idx;
        const char* name;
    } cases[] = {{1, "cam1"}, {10, "cam10"}, {2, ""}, {0, ""}, {11, ""}, {-1, ""}};
    for (const Case& c : cases) EXPECT_EQ(EdsExtension::Get(row, c.idx), c.name) << c.idx;
    EXPECT_EQ(EdsExtension::Get(nullptr, 1), "");
}

}  // namespace
}  // namespace Norvane
