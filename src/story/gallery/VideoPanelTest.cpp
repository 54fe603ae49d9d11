// The replay gallery: which tabs show and which opens, the rows' look, and where a record
// replays (the garden by its hour and weather, the main map's picture over the gallery).
#include "story/spd/SPDialogPlayerTestSupport.h"

#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "protocol/SprotoType/PGetSPDialogs.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "story/gallery/VideoListItem.h"
#include "story/gallery/VideoPanel.h"
#include "tables/GardenBGModel.h"
#include "ui/widgets/TableGroup.h"

namespace Norvane {
namespace {

using namespace spdtest;

// The defaults make a played record (state 1) with no background id; a test passes state 0 for a
// record that has not been played.
std::shared_ptr<SprotoType::SPDialogData> Record(int id, int chr, int state = 1, int bg = 0) {
    auto r = std::make_shared<SprotoType::SPDialogData>();
    r->set_id(id);
    r->set_chr(chr);
    r->set_state(state);
    r->set_bg_id(bg);
    return r;
}

// Each test fills records before it opens the gallery, and the fake server answers the panel's
// request with them. In these tests a record's chr is also the index of the tab it is listed
// under, whatever chr its SPDialogueTable row has: 5001 has 5 in the table but is sent with 0 and
// opens tab 0.
class VideoPanelTest : public SPDialogPlayerTest {
protected:
    void SetUp() override {
        SPDialogPlayerTest::SetUp();
        CopyShipped("Blueprints/UI/VideoPanel.json");
        WriteTable("SPDialogueTable",
                   R"({"id":1,"chr":1,"type":3,"name":"序章","backGround":1},)"
                   R"({"id":4002,"chr":2,"type":2,"name":"林夜","loveState":1,"backGround":1},)"
                   R"({"id":4004,"chr":4,"type":2,"name":"苏白","backGround":2},)"
                   R"({"id":4005,"chr":4,"type":2,"name":"空","backGround":0},)"
                   R"({"id":5001,"chr":5,"type":1,"name":"回廊","backGround":0})");
        // The handler reads records through this when the request comes, not when SetUp runs, so
        // what a test assigns later is what the panel receives.
        server.SetHandler(Protocol::PGetSPDialogs::Tag, [this](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PGetSPDialogs::response>();
            rsp->set_result(0);
            rsp->set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::SPDialogData>>>(records));
            return testkit::FakeGameServer::Reply{rsp, 0, {}};
        });
    }
    // Opens the panel and steps the world until the reply has filled dataInfo, or the limit of 3
    // runs out, then two frames more before anything is checked. The result can be null, so
    // callers assert it first.
    VideoPanel* OpenGallery() {
        auto* panel = UIMgr::OpenPanel<VideoPanel>(UILevel::Level1, nullptr, false);
        world.StepUntil([&] { return panel && !panel->dataInfo.empty(); }, 3);
        world.StepFrames(2);
        return panel;
    }
    bool TabShown(VideoPanel* p, int i) const { return p->leftBtnGroup[static_cast<std::size_t>(i)]->activeSelf(); }
    std::vector<std::shared_ptr<SprotoType::SPDialogData>> records;
};

TEST_F(VideoPanelTest, OnlyFilledGroupsShowTheirTabsAndTheFirstOpensWithItsPlayedRecords) {
    // Two tabs should fill: 4002 goes to tab 2, 4004 and 4005 to tab 4. 4005 has state 0, so tab 4
    // ends up with one entry out of two.
    records = {Record(4002, 2), Record(4004, 4), Record(4005, 4, 0)};
    VideoPanel* p = OpenGallery();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(TabShown(p, 0));
    EXPECT_FALSE(TabShown(p, 1));
    EXPECT_TRUE(TabShown(p, 2));
    EXPECT_FALSE(TabShown(p, 3));
    EXPECT_TRUE(TabShown(p, 4));
    // Tabs 0 and 1 are empty, so the first filled one, 2, opens without a tap.
    EXPECT_EQ(p->CurrentTable, 2);
    ASSERT_EQ(p->CurrentData.size(), 1u);
    auto* row = p->videoList()->GetShownItemByItemIndex(0)->GetComponent<VideoListItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->videoName->text(), "林夜");
    EXPECT_EQ(row->bgimg->sprite(), VideoListItem::kLoversBg);
    EXPECT_EQ(row->rolename->text(), "林夜");
    // A tap on the fifth tab switches the list: the record not yet played (state 0) is not listed.
    ASSERT_TRUE(world.Click(p->leftBtnGroup[4].Get()));
    world.StepFrames(2);
    EXPECT_EQ(p->CurrentTable, 4);
    ASSERT_EQ(p->CurrentData.size(), 1u);
    EXPECT_EQ(p->CurrentData[0]->id(), 4004);
    // The row is fetched again after the switch, since the list may show the new entry in another
    // item than the one held before.
    row = p->videoList()->GetShownItemByItemIndex(0)->GetComponent<VideoListItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->videoName->text(), "苏白");
    // And back to the third.
    ASSERT_TRUE(world.Click(p->leftBtnGroup[2].Get()));
    world.StepFrames(2);
    EXPECT_EQ(p->CurrentTable, 2);
    ASSERT_EQ(p->CurrentData.size(), 1u);
    EXPECT_EQ(p->CurrentData[0]->id(), 4002);
}

// records stays empty here, so the reply succeeds but carries no entries.
TEST_F(VideoPanelTest, NothingPlayedHidesTheTabsAndTheList) {
    VideoPanel* p = OpenGallery();
    ASSERT_NE(p, nullptr);
    world.Step(0.5);
    EXPECT_FALSE(p->leftList()->gameObject()->activeSelf());
    EXPECT_FALSE(p->videoList()->gameObject()->activeSelf());
}

TEST_F(VideoPanelTest, ARowOfACharacterBeyondTheFourHidesTheBadge) {
    // The badge depends on the table's chr, which is 5 for this id, not on the 0 sent in the
    // record. The row also has type 1 and no loveState, and gets kListBg where 4002 got kLoversBg.
    records = {Record(5001, 0)};
    VideoPanel* p = OpenGallery();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->CurrentTable, 0);
    auto* row = p->videoList()->GetShownItemByItemIndex(0)->GetComponent<VideoListItem>();
    EXPECT_FALSE(row->role->gameObject()->activeSelf());
    EXPECT_EQ(row->bgimg->sprite(), VideoListItem::kListBg);
}

TEST_F(VideoPanelTest, AReplayPlaceFollowsTheBackgroundKind) {
    CopyShipped("Data/Table/GardenBGTable.json");
    CopyShipped("Data/Table/DailyTimeTable.json");
    // These rows replace the ones from SetUp: 4004 has backGround 2, the garden, and 5001 has
    // backGround 0, a picture of the main map.
    WriteTable("SPDialogueTable", R"({"id":4004,"chr":4,"type":2,"name":"苏白","backGround":2},)"
                                  R"({"id":5001,"chr":2,"type":1,"name":"回廊","backGround":0})");
    WriteTable("MainMapTable", R"({"id":1003,"name":"图书馆","pic":71,"pic2":72,"pic3":73})");
    WriteTable("TexIconTable", R"({"id":71,"picName":"lib_day"},{"id":72,"picName":"lib_dusk"},{"id":73,"picName":"lib_night"})");

    // The background id 318 splits as 3 * 100 + 18: system 3 and hour 18.
    const VideoPanel::ReplayPlace garden = VideoPanel::PlaceOf(*Record(4004, 4, 1, 318));
    const GardenBG* row = GardenBGModel::Instance().GetGardenBGByHour(18, 3);
    // The shipped table may have no row for hour 18 in system 3. PlaceOf then falls back to hour 7
    // of system 1, so the expected row is chosen the same way, while the system reported stays 3.
    if (!row) row = GardenBGModel::Instance().GetGardenBGByHour(7, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(garden.scene, row->res);
    EXPECT_EQ(garden.system, 3);
    EXPECT_EQ(garden.weather, row->weather);
    EXPECT_EQ(garden.love, 0);
    // 907 asks for hour 7 of system 9, which has no row, so the scene is that of hour 7 in system
    // 1.
    const VideoPanel::ReplayPlace fallback = VideoPanel::PlaceOf(*Record(4004, 4, 1, 907));
    EXPECT_EQ(fallback.scene, GardenBGModel::Instance().GetGardenBGByHour(7, 1)->res);

    // For the main map the last two digits are the hour and the rest is the map id: 100308 is map
    // 1003 at hour 8, whose pic 71 gives "lib_day". At hour 22 the same map uses pic3, 73, which
    // gives "lib_night".
    const auto here = Record(5001, 2, 1, 100308);
    EXPECT_TRUE(VideoPanel::PlaceOf(*here).scene.empty());  // over the gallery
    EXPECT_EQ(VideoPanel::StillPicture(*here), "lib_day");
    EXPECT_EQ(VideoPanel::StillPicture(*Record(5001, 2, 1, 100322)), "lib_night");
    EXPECT_EQ(VideoPanel::StillPicture(*Record(5001, 2, 1, 99908)), "");  // no such map
}

}  // namespace
}  // namespace Norvane
