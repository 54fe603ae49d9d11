// The date replay gallery: one entry per date dialogue, the played first, the lock plate with
// how to get a scene, and a replay of a played scene from the server's record.
#include "dating/DatingScreensTestSupport.h"
#include "dating/gallery/LoverVideoListItem.h"
#include "dating/gallery/LoverVideoPanel.h"
#include "dating/gallery/LoverVideoPanelData.h"

#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/PGetSPDialogData.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/dialogs/MessageBox.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace datetest;

// One DateEventTable row as JSON for character 1; the fields that are not parameters are the same
// in each row. The texts go in unescaped, so they must hold no quotes or backslashes.
std::string DateRow(int id, int dialogue, const std::string& desc, const std::string& gain, int rare = 0) {
    return "{\"id\":" + std::to_string(id) + ",\"dialogueid\":" + std::to_string(dialogue) +
           ",\"pos\":11,\"chr\":1,\"time\":\"10\",\"dateType\":1,\"choice\":\"c\",\"desc\":\"" + desc + "\",\"gain\":\"" +
           gain + "\",\"rare\":" + std::to_string(rare) + ",\"sptime\":-1}";
}

// Runs the real panel against small tables and a fake server. Each test starts from five date rows
// over four dialogues, one of them played, and may add records before it calls Open.
class LoverVideoPanelTest : public DatingTest {
protected:
    void SetUp() override {
        DatingTest::SetUp();
        CopyShipped("Blueprints/UI/LoverVideoPanel.json");
        // Dialogue 11 has two dates; 12 is locked but activated; 13 has been played; 14 locked.
        WriteTable("DateEventTable", DateRow(1, 11, "初见", "约会", 1) + "," + DateRow(2, 11, "再见", "x") + "," +
                                         DateRow(3, 12, "散步", "g") + "," + DateRow(4, 13, "看海", "g") + "," +
                                         DateRow(5, 14, "夜晚", "一二三四五六七八九十"));
        // The tip's id equals dialogue 12, whose date is activated, so its plate should show this
        // text in place of the gain text "g".
        WriteTable("DateEventTipsTable", R"({"id":12,"tips":"提示"})");
        // The backgrounds pick the replay: 1 for dialogues 11 and 12 leads to the room question, 0
        // for 13 and 14 to the still picture.
        WriteTable("SPDialogueTable", R"({"id":11,"chr":1,"name":"咖啡","backGround":1},)"
                                      R"({"id":12,"chr":1,"name":"公园","backGround":1},)"
                                      R"({"id":13,"chr":1,"name":"海边","backGround":0},)"
                                      R"({"id":14,"chr":1,"name":"夜景","backGround":0})");
        WriteTable("MainMapTable", R"({"id":14,"name":"商业街","pic":901,"pic2":902,"pic3":903})");
        // Picture 903 has no row here, so looking it up ends in an empty name.
        WriteTable("TexIconTable", R"({"id":901,"picName":"street_day"},{"id":902,"picName":"street_dusk"})");
        // The smallest script for dialogue 13, one node that leads to ending 1, so that its replay
        // has something to open.
        spdtest::Doc doc;
        doc.Block(spdtest::Node(0).Role(1, 1, spdtest::ToEnding(1, "海风"))).Ending(1, 1);
        WriteDoc(13, doc);
        // 1507 is the title base 1506 plus character 1; 307 is the question, whose {0} takes the
        // dialogue's name.
        WriteTable("DocTable", R"({"id":1507,"content":"沈川的回忆"},{"id":307,"content":"回顾{0}？"})");
        // The last argument is the date row: 4 belongs to dialogue 13, which makes that one
        // played. Likewise, row 3 below is the activated date of dialogue 12.
        common->chrDateEvents[kChr] = {DateRecord(1, 1'800'000'000, 5, CommonDateEvents::kPlayedState, 4)};
        common->_ActivedEvents = {Actived(3)};
        // Answers each request for a record with the id that was asked for, so a test can tell
        // which dialogue was fetched.
        server.SetHandler(Protocol::PGetSPDialogData::Tag, [](const testkit::FakeGameServer::Request& r) {
            auto req = std::dynamic_pointer_cast<SprotoType::PGetSPDialogData::request>(r.record);
            auto data = std::make_shared<SprotoType::SPDialogData>();
            data->set_id(req->id());
            data->set_chr(1);
            data->set_bg_id(1410);  // the map row 14 at 10 o'clock
            auto rsp = std::make_shared<SprotoType::PGetSPDialogData::response>();
            rsp->set_result(0);
            rsp->set_data(data);
            return testkit::FakeGameServer::Reply{rsp, 0, {}};
        });
    }
    // Steps one frame before returning, so the list has had a frame to lay out the rows that Row
    // reads.
    LoverVideoPanel* Open() {
        auto data = std::make_shared<LoverVideoPanelData>();
        data->chrId = kChr;
        auto* p = UIMgr::OpenPanel<LoverVideoPanel>(UILevel::Level2, data, false);
        world.StepFrames(1);
        return p;
    }
    // The index is the place in the sorted list, not a dialogue id. Null when that entry has no
    // row on screen.
    LoverVideoListItem* Row(LoverVideoPanel* p, int index) {
        Engine::LoopListViewItem* item = p->videoListView()->GetShownItemByItemIndex(index);
        return item ? item->GetComponent<LoverVideoListItem>() : nullptr;
    }
    // Counts the record requests the server received; each comparison adds 0 or 1.
    std::size_t Fetches() const {
        std::size_t n = 0;
        for (const auto& r : server.Received()) n += r.tag == Protocol::PGetSPDialogData::Tag;
        return n;
    }
};

TEST_F(LoverVideoPanelTest, OneEntryADialoguePlayedFirstAndTheLockPlateTellsTheWay) {
    LoverVideoPanel* p = Open();
    ASSERT_NE(p, nullptr);
    std::vector<int> dialogues;
    for (const DateEvent& e : p->CurrentData) dialogues.push_back(e.dialogueid);
    // Five rows give four entries, as the two dates of dialogue 11 merge. 13 leads as the played
    // one and the rest keep table order.
    EXPECT_EQ(dialogues, (std::vector<int>{13, 11, 12, 14}));
    EXPECT_EQ(Engine::Find<Engine::Text>(p->gameObject(), "title")->text(), "沈川的回忆");

    LoverVideoListItem* played = Row(p, 0);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->videoName->text(), "海边");
    EXPECT_TRUE(played->videoDesc->gameObject()->activeSelf());
    EXPECT_FALSE(played->itemlock->gameObject()->activeSelf());

    LoverVideoListItem* first = Row(p, 1);
    EXPECT_EQ(first->videoDesc->text(), "初见") << "the first row of the dialogue";
    // Row 1 is the one written with rare 1, which again shows that the first row stands for the
    // dialogue.
    EXPECT_TRUE(first->itemRare->activeSelf());
    EXPECT_EQ(first->itemgetway->text(), "获取途径：约会");

    LoverVideoListItem* activated = Row(p, 2);
    EXPECT_EQ(activated->itemgetway->text(), "提示");
    EXPECT_FLOAT_EQ(activated->itemlock->sizeDelta().x, 245.f) << "a short text keeps the plate";
    LoverVideoListItem* wide = Row(p, 3);
    // The prefix has 5 characters and the gain text 10, so 300 means 20 for each. The plate's
    // width below rests on this, hence the assertion that stops the test.
    ASSERT_FLOAT_EQ(wide->itemgetway->preferredWidth(), 300.f);
    EXPECT_FLOAT_EQ(wide->itemlock->sizeDelta().x, 380.f);
}

TEST_F(LoverVideoPanelTest, ALockedEntrySendsNothingAndAPlayedOneReplaysOverThePlacesPicture) {
    LoverVideoPanel* p = Open();
    // Places 1 and 3 hold dialogues 11 and 14, neither of them played.
    p->OnItemClick(1);
    p->OnItemClick(3);
    // Gives a request sent by mistake time to reach the server before the count is checked.
    world.StepFrames(5);
    EXPECT_EQ(Fetches(), 0u);
    p->OnItemClick(0);
    // The replay opens when the server's reply arrives, not within the click, so the test pumps
    // until then.
    ASSERT_TRUE(PumpUntil([&] { return Panel() != nullptr; }));
    EXPECT_EQ(Fetches(), 1u);
    StandingPicDialogPanel* replay = Panel();
    EXPECT_EQ(replay->mData->m_SPDialogMsgBody.Id, 13);
    EXPECT_TRUE(replay->mData->isRecord);
    ASSERT_NE(replay->mData->record, nullptr);
    // The record's 1410 leads to map row 14, its first picture 901 and that icon's name.
    EXPECT_EQ(replay->mData->recordBg, "street_day");
    // Hour 18 falls in the second time part, so picture 902 is used. The last check asks for map
    // row 99, which is not in the table.
    EXPECT_EQ(LoverVideoPanel::StillPicture(1418), "street_dusk");
    EXPECT_EQ(LoverVideoPanel::StillPicture(1421), "") << "no night picture";
    EXPECT_EQ(LoverVideoPanel::StillPicture(9910), "") << "no such place";
}

TEST_F(LoverVideoPanelTest, ARoomReplayAsksFirstAndGoesToTheRoomOnlyOnYes) {
    // Dialogue 11 (in the room) has been played too.
    common->chrDateEvents[kChr].push_back(DateRecord(2, 1'800'000'000, 5, CommonDateEvents::kPlayedState, 1));
    // Opened after the record was added, because the played entries are sorted to the front when
    // the panel is shown.
    LoverVideoPanel* p = Open();
    // 11 and 13 are both played now, and 11 comes first in the table.
    ASSERT_EQ(p->CurrentData[0].dialogueid, 11) << "the played in table order";
    p->OnItemClick(0);
    ASSERT_TRUE(PumpUntil([] { return MessageBox::Current() && MessageBox::Current()->IsShow(); }));
    EXPECT_EQ(MessageBox::Current()->current().mTitleTxt, "回顾");
    EXPECT_EQ(MessageBox::Current()->current().mContentTxt, "回顾咖啡？");
    MessageBox::Current()->OnCancel();
    world.StepFrames(2);
    EXPECT_TRUE(p->gameObject()->activeSelf()) << "不了 leaves the gallery as it was";
    EXPECT_EQ(UIMgr::GetPanel<LoadingPanel>(), nullptr);

    // The same entry must ask again after a cancel, which shows that the refusal left nothing
    // behind.
    p->OnItemClick(0);
    ASSERT_TRUE(PumpUntil([] { return MessageBox::Current() && MessageBox::Current()->IsShow(); }));
    MessageBox::Current()->OnOK();
    world.StepFrames(2);
    // OK hides the gallery first and opens the loading panel after, so just the latter is still
    // up.
    EXPECT_FALSE(p->gameObject()->activeSelf()) << "the screens are hidden for the scene";
    EXPECT_NE(UIMgr::GetPanel<LoadingPanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
