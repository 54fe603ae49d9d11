// The account content shipped for the main program: the notice table, the texts, constants,
// error rows and pictures the account screens read.
#include "account/NoticeModel.h"
#include "engine/Application.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "tables/ErrorCodeModel.h"
#include "tables/IconModel.h"
#include "tables/TexIconModel.h"
#include "testkit/WorldTest.h"
#include "ui/audio/SoundModel.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class AccountBundledContentTest : public testkit::WorldTest {
protected:
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(AccountBundledContentTest, TheNoticeTableAndTheScreensRowsLoad) {
    EXPECT_EQ(NoticeModel::Instance().Status(), LoadStatus::Loaded);
    ASSERT_FALSE(NoticeModel::Instance().GetNotices().empty());
    for (const Notice& n : NoticeModel::Instance().GetNotices()) {
        EXPECT_FALSE(n.name.empty()) << n.id;
        EXPECT_FALSE(n.notice.empty()) << n.id;
        EXPECT_LE(n.ActiveTime, n.CloseTime) << n.id;
    }
    EXPECT_NE(DocModel::Instance().GetDocById(157), nullptr) << "the free rename";
    EXPECT_NE(SoundModel::Instance().GetSoundById(2118), nullptr) << "the settings screen's tab sound";
    for (int id : {91, 92, 94, 1097}) EXPECT_NE(ConstDataModel::Instance().GetConstDataById(id), nullptr) << id;
    // The local server's refusals of a taken name and of a used gift code.
    for (int id : {150, 151}) EXPECT_NE(ErrorCodeModel::Instance().GetErrorCodeById(id), nullptr) << id;
    for (const Icon& icon : IconModel::Instance().GetIcons())
        EXPECT_NE(TexIconModel::Instance().GetTexIconById(icon.texlconId), nullptr) << icon.id;
    EXPECT_TRUE(world.Logs().empty());
}

}  // namespace
}  // namespace Norvane
