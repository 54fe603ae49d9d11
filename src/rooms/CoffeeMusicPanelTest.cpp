// The coffee house's song list: locked rows, picking a song, the mode tabs, and following the
// coffee house when it moves on by itself.
#include "rooms/CoffeeMusicPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/CafeData.h"
#include "rooms/CoffeeMusicListItem.h"
#include "rooms/CoffeeMusicPanelData.h"
#include "rooms/RoomsTestSupport.h"
#include "ui/widgets/TableGroup.h"

namespace Norvane {
namespace {

using namespace roomstest;

// Opens the panel on three songs, of which the cafe record unlocks ids 1 and 3, and collects what
// the panel reports in picked and modes.
class CoffeeMusicPanelTest : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        CopyContent("Blueprints/UI/CoffeeMusicPanel.json");
        auto cafe = std::make_shared<SprotoType::CafeData>();
        // These are song ids, not list positions: id 2, at index 1, is the locked one.
        cafe->set_bgm_list(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 3}));
        common->_CafeData = cafe;
    }
    // curIdx is a position in the three-song list, and -1 means no current song. The frame stepped
    // after opening lets the list build its rows before a test reads them.
    CoffeeMusicPanel* Open(int curIdx) {
        auto data = std::make_shared<CoffeeMusicPanelData>();
        data->coffeeBGMList = {Song(1, "a"), Song(2, "b"), Song(3, "c")};
        data->coffeeValidBGMList = {Song(1, "a"), Song(3, "c")};
        data->curIdx = curIdx;
        data->playMode = CoffeeMusicPlayMode::SequenceMode;
        // Both callbacks write to the fixture, so an empty vector proves that the panel reported
        // nothing.
        data->playingMusicChanged = [this](int i) { picked.push_back(i); };
        data->playModeChanged = [this](CoffeeMusicPlayMode m) { modes.push_back(m); };
        UIMgr::OpenPanel(CoffeeMusicPanelData::PanelName, UILevel::Level1, data);
        world.StepFrames(1);
        return UIMgr::GetPanel<CoffeeMusicPanel>();
    }
    static CafeBGM Song(int id, const char* name) {
        CafeBGM s;
        s.id = id;
        s.name = name;
        // Gives "01:01" for id 1. The row at index i holds id i + 1, which is how the tests work
        // out the expected time.
        s.duration = "01:0" + std::to_string(id);
        return s;
    }
    CoffeeMusicListItem* Row(CoffeeMusicPanel* panel, int index) {
        Engine::LoopListViewItem* item = panel->list()->GetShownItemByItemIndex(index);
        // Null when the list has no shown row for the index.
        return item ? item->GetComponent<CoffeeMusicListItem>() : nullptr;
    }
    std::vector<int> picked;
    std::vector<CoffeeMusicPlayMode> modes;
};

// Calls OnSongClick directly, so it covers the panel's rules for a pick and not the path of a
// touch.
TEST_F(CoffeeMusicPanelTest, RowsShowTheirLockAndTheCurrentSongAndOnlyUnlockedOthersArePicked) {
    CoffeeMusicPanel* panel = Open(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentName()->text(), "a");
    struct Expect {
        int index;
        const char* name;
        const char* sprite;
        bool selected;
    };
    // The three rows cover the three pictures: index 0 is current, index 1 is locked and hides its
    // name "b", index 2 is unlocked but not playing.
    for (const Expect& e : {Expect{0, "a", "Cafe_img_playing", true}, Expect{1, "???", "Cafe_img_unknown", false},
                            Expect{2, "c", "Cafe_img_Play02", false}}) {
        CoffeeMusicListItem* row = Row(panel, e.index);
        ASSERT_NE(row, nullptr) << e.index;
        EXPECT_EQ(row->songName->text(), e.name) << e.index;
        EXPECT_EQ(row->playStatus->sprite(), e.sprite) << e.index;
        EXPECT_EQ(row->selected->gameObject()->activeSelf(), e.selected) << e.index;
        EXPECT_EQ(row->songTime->text(), "01:0" + std::to_string(e.index + 1));
    }

    // The locked song and the current one ignore taps; an unlocked other is picked.
    panel->OnSongClick(1);
    panel->OnSongClick(0);
    EXPECT_TRUE(picked.empty());
    panel->OnSongClick(2);
    EXPECT_EQ(picked, (std::vector<int>{2}));
    // A pick must move the index, the name and the mark together, and the row that was playing
    // must fall back to the playable picture.
    EXPECT_EQ(panel->curIdx, 2);
    EXPECT_EQ(panel->currentName()->text(), "c");
    EXPECT_TRUE(Row(panel, 2)->selected->gameObject()->activeSelf());
    EXPECT_FALSE(Row(panel, 0)->selected->gameObject()->activeSelf());
    EXPECT_EQ(Row(panel, 0)->playStatus->sprite(), "Cafe_img_Play02");

    // A mode tab reports its mode.
    panel->gameObject()->GetComponentInChildren<TableGroup>()->OnTableClick(0);
    // The panel opened in SequenceMode, so SingleMode from tab 0 is a real change and not the
    // starting value.
    EXPECT_EQ(modes, (std::vector<CoffeeMusicPlayMode>{CoffeeMusicPlayMode::SingleMode}));
    EXPECT_EQ(panel->playMode, CoffeeMusicPlayMode::SingleMode);
}

// Sends the touch through the screen's hit test, which a direct OnSongClick call would skip: a
// picture lying over the button could take the touch there.
TEST_F(CoffeeMusicPanelTest, AFingerOnARowPicksItsSongWhateverTheRowShowsOverItsButton) {
    CoffeeMusicPanel* panel = Open(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(world.MissedControls(panel->gameObject()), std::vector<std::string>{});
    // The current row (its selection picture shown) and an unlocked other.
    ASSERT_EQ(world.HitAt(Row(panel, 0)->itemBtn->gameObject()), Row(panel, 0)->itemBtn->gameObject());
    // Row 2 is used for the click because a tap on the current row 0 would report nothing even if
    // it reached the button.
    ASSERT_TRUE(world.Click(Row(panel, 2)->itemBtn->gameObject()));
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(panel->currentName()->text(), "c");
}

TEST_F(CoffeeMusicPanelTest, FollowsTheCoffeeHouseAndShowsNoCurrentSongWithoutOne) {
    CoffeeMusicPanel* panel = Open(2);
    ASSERT_NE(panel, nullptr);
    // The event carries a list index: 0 selects song "a", whose id is 1.
    QEventSystem::SendEvent(GameSystemEvents::OnCoffeeMusicChanged, EventArgs{0});
    EXPECT_EQ(panel->curIdx, 0);
    EXPECT_EQ(panel->currentName()->text(), "a");
    EXPECT_TRUE(Row(panel, 0)->selected->gameObject()->activeSelf());
    EXPECT_FALSE(Row(panel, 2)->selected->gameObject()->activeSelf());
    EXPECT_TRUE(picked.empty()) << "the coffee house is not told back";

    // Nothing current (no unlocked song): no name, no marked row.
    UIMgr::ClosePanel<CoffeeMusicPanel>();
    // The frames let the closing finish, so that the next Open builds a new panel with the new
    // data.
    world.StepFrames(2);
    panel = Open(-1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentName()->text(), "");
    // With curIdx -1 the unlocked rows 0 and 2 must stay unmarked too, not just the locked one.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Row(panel, i)->selected->gameObject()->activeSelf()) << i;
}

}  // namespace
}  // namespace Norvane
