// The navigation content shipped for the main program: the seven tables load and every id they
// name has its row (texts, constants, places, pictures, banner pictures), and the scenes and
// screens of the map load whole.
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "navigation/BannerControl.h"
#include "navigation/BannerModel.h"
#include "navigation/HideAndSeekModel.h"
#include "navigation/MainMapHottestModel.h"
#include "navigation/MainMapModel.h"
#include "navigation/MainMapNewsModel.h"
#include "navigation/MainMapTopicModel.h"
#include "navigation/MapSceneBtnView.h"
#include "navigation/NavigationFeature.h"
#include "navigation/SkipModel.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "tables/TexIconModel.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class NavigationBundledContentTest : public testkit::WorldTest {
protected:
    // The path is switched before a test body asks for its first model, because the tables under
    // test are those found below it.
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(NavigationBundledContentTest, TheTablesLoadAndEveryIdHasItsRow) {
    // A loop over a table with no rows checks nothing, so the load states are expected first.
    // EXPECT lets the loops run even when one of them fails.
    EXPECT_EQ(SkipModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(BannerModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(MainMapModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(MainMapHottestModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(MainMapNewsModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(MainMapTopicModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(HideAndSeekModel::Instance().Status(), LoadStatus::Loaded);

    for (const Skip& jump : SkipModel::Instance().Rows()) {
        // A docId of 0 means the jump has no text of its own.
        if (jump.docId) {
            EXPECT_TRUE(DocModel::Instance().GetDocById(jump.docId)) << jump.id;
        }
        // What targetID names depends on the section: a text here, a constant in section 99. A
        // jump with section 8, targetID 7525 and docId 0 skips the check above and has 7525 looked
        // up as a text.
        if (jump.targetSection == 8) {
            EXPECT_TRUE(DocModel::Instance().GetDocById(jump.targetID)) << jump.id;
        }
        if (jump.targetSection == 99) {
            EXPECT_TRUE(ConstDataModel::Instance().GetConstDataById(jump.targetID)) << jump.id;
        }
    }
    // This id is asked for by number, so it is checked whether or not a jump row names it.
    EXPECT_TRUE(DocModel::Instance().GetDocById(215)) << "the locked-card text";
    for (const Banner& banner : BannerModel::Instance().GetBanners()) {
        EXPECT_TRUE(Engine::Resources::HasTemplate(BannerControl::StoreFolder + banner.res)) << banner.id;
        EXPECT_TRUE(SkipModel::Instance().GetSkipById(banner.effect)) << banner.id;
    }
    TexIconModel& pictures = TexIconModel::Instance();
    const MainMapModel& places = MainMapModel::Instance();
    for (const MainMap& place : places.Rows()) {
        // A missing part is reported for each axis separately: "7" gives x 7 and a missing y.
        const auto [x, y] = MainMapModel::Coord(place);
        EXPECT_NE(x, MainMapModel::CoordMissing) << place.id;
        EXPECT_NE(y, MainMapModel::CoordMissing) << place.id;
        // The picture id is derived from the place id: the home place 1001 needs row 161001.
        EXPECT_TRUE(pictures.GetTexIconById(place.id + MapSceneBtnView::IconBase)) << place.id;
        EXPECT_TRUE(pictures.GetTextureById(place.id + MapSceneBtnView::IconBase, MapSceneBtnView::IconFolder)) << place.id;
        if (MainMapModel::HasSubPlaces(place)) {
            // GetMainInfoByList drops unknown ids, so a list "4;5" without a row 5 gives one place
            // and fails here.
            EXPECT_EQ(places.GetMainInfoByList(place.next).size(), 2u) << place.id;
        } else if (place.leap == 2) {
            // PictureFor chooses among these three by time of day, so one missing picture would
            // show up at certain hours only.
            for (int pic : {place.pic, place.pic2, place.pic3})
                EXPECT_TRUE(pictures.GetTextureById(pic, "SpdsBG")) << place.id << " " << pic;
        }
    }
    for (const MainMapNews& news : MainMapNewsModel::Instance().Rows()) EXPECT_TRUE(places.GetMainMapById(news.pos)) << news.id;
    for (const HideAndSeek& object : HideAndSeekModel::Instance().Rows())
        EXPECT_TRUE(places.GetMainMapById(object.map)) << object.id;
    // Comes last so that it covers what the lookups above logged. The streamed front() is
    // evaluated only when the expectation fails, when the log has at least one entry.
    EXPECT_TRUE(Engine::Log::Captured().empty()) << Engine::Log::Captured().front().text;
}

TEST_F(NavigationBundledContentTest, TheScenesAndScreensLoadWhole) {
    // Install registers the component types that the templates name, so it has to run before the
    // first one loads.
    NavigationFeature::Install();
    for (const char* path : {"Scenes/BigMap", "Scenes/CommonScene", "Blueprints/UI/BigMapPanel",
                             "Blueprints/UI/CommonScenePanel", "Prefabs/UI/Common/BannerStrip",
                             "Prefabs/Activity/HideAndSeekItem", "Blueprints/Effects/Effect_BigMap_News"})
        EXPECT_TRUE(Engine::Resources::LoadTemplate(path)) << path;
    // A template can load and still log a problem, so a non-null result alone is not enough.
    EXPECT_TRUE(Engine::Log::Captured().empty()) << Engine::Log::Captured().front().text;
}

}  // namespace
}  // namespace Norvane
