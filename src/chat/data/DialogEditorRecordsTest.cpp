// The dialogue editor's records: equal when every field is, cloned through their JSON form, and
// read back from the JSON they write.
#include "chat/data/DialogEditorJson.h"

#include "core/util/JsonHelper.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

TEST(DialogEditorRecordsTest, RecordsCompareByValueCloneAndReadBack) {
    BriefDlgData brief;
    brief.DlgId = 1001;
    brief.DlgName = "初见";
    brief.DlgFuncType = DlgFuncType::AIPush;
    brief.ExtraData = "x;y";
    // The fields not set above take part too: the comparison covers each member, so defaults must
    // survive the trip through JSON as well.
    const BriefDlgData copy = brief.Clone();
    EXPECT_EQ(copy, brief);
    BriefDlgData other = brief;
    other.ExtraData = "x";
    EXPECT_FALSE(other == brief);

    BriefDlgDataList list;
    list.briefDlgData = {brief, other};
    BriefDlgDataList read;
    // A failed read has to stop the test here, because the lines below index into the list.
    ASSERT_TRUE(JsonHelper::FromJson(JsonHelper::ToJson(list), read));
    ASSERT_EQ(read.briefDlgData.size(), 2u);
    EXPECT_EQ(read.briefDlgData[0], brief);
    EXPECT_EQ(nlohmann::json(brief).at("DlgFuncType"), 2) << "enumerations as their values";

    // Filled in declaration order (ID, CharacterID, Type, CategoryName), so reordering the members
    // of Category would break this line.
    Category category{7, 1, DlgFuncType::Achievement, "成就"};
    EXPECT_EQ(category.Clone(), category);
    CategoryList categories;
    // The text has no CharacterID, which lets the check below see the default 0; Type 3 is the
    // value of Achievement.
    ASSERT_TRUE(JsonHelper::FromJson(R"({"categoryList":[{"ID":7,"CategoryName":"成就","Type":3}]})", categories));
    EXPECT_EQ(categories.categoryList.at(0).Type, DlgFuncType::Achievement);
    EXPECT_EQ(categories.categoryList.at(0).CharacterID, 0) << "absent members keep their defaults";

    AIPushDataList pushes;
    ASSERT_TRUE(JsonHelper::FromJson(R"({"aiPushDataList":[{"dlgId":1003,"state":1}]})", pushes));
    EXPECT_EQ(pushes.aiPushDataList.at(0).dlgId, 1003);
    // The two enumerations are separate types, so both are cast to int before their values are
    // compared.
    EXPECT_EQ(static_cast<int>(DlgFuncTypeCH::成就对话), static_cast<int>(DlgFuncType::Achievement));
}

}  // namespace
}  // namespace Norvane
