// The sweet-dream list: its rows from the dream-scene service's records (read again at each
// showing), and the confirmed episode entering its scene (the one its dream scene names, else the
// character's indoor scene of the hour) and the dream-scene player.
#include "storymodes/dream/DreamTestSupport.h"

#include "core/time/TimeManager.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/DreamData.h"
#include "story/eds/DialogueStoryPanel.h"
#include "story/eds/EDSProxy.h"
#include "storymodes/dream/SweetDreamItem.h"
#include "storymodes/dream/SweetDreamPanel.h"
#include "ui/dialogs/MessageBox.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace dreamtest;

// Sets only the id and the state. The id picks the DreamTable row written in SetUp; in these tests
// state 0 shows the new mark and state 1 does not.
std::shared_ptr<SprotoType::DreamData> Record(int id, int state) {
    auto d = std::make_shared<SprotoType::DreamData>();
    d->set_id(id);
    d->set_state(state);
    return d;
}

// Gives each test two dream rows and two matching records, plus helpers to swap the records, open
// the list and reach a shown row.
class SweetDreamPanelTest : public DreamTest {
protected:
    void SetUp() override {
        DreamTest::SetUp();
        // Both dreams share edsID 201 but have different characters, 2 and 7, so one list shows a
        // main character's row beside a side character's.
        WriteTable("DreamTable", R"({"id":1,"edsID":201,"name":"雨夜","character":2,"rarity":3,"fashion":0,"describe":"雨夜的电话"},)"
                                 R"({"id":2,"edsID":201,"name":"旧唱片","character":7,"rarity":2,"fashion":0,"describe":"午后"})");
        eds = ProxyManager::GetProxy<EDSProxy>();
        // A fatal failure here leaves SetUp before SetRecords uses the pointer, and the test body
        // is then not run.
        ASSERT_NE(eds, nullptr);
        SetRecords({Record(1, 0), Record(2, 1)});
    }
    // Puts a new vector in place of the old one instead of editing it. An empty argument gives an
    // empty list, not a null pointer.
    void SetRecords(std::vector<std::shared_ptr<SprotoType::DreamData>> records) {
        eds->sweetDreamEDS = std::make_shared<std::vector<std::shared_ptr<SprotoType::DreamData>>>(std::move(records));
    }
    // Steps two frames after the request before looking the panel up. The result can be null, so
    // callers assert on it first.
    SweetDreamPanel* OpenList() {
        UIMgr::OpenPanel<SweetDreamPanel>(UILevel::Level1, {}, {}, {}, false, false);
        world.StepFrames(2);
        return UIMgr::GetPanel<SweetDreamPanel>();
    }
    // Gives null when the list shows no item at that index.
    SweetDreamItem* Row(SweetDreamPanel* list, int index) {
        Engine::LoopListViewItem* item = list->sweetDreamLoopList()->GetShownItemByItemIndex(index);
        return item ? item->GetComponent<SweetDreamItem>() : nullptr;
    }
    // Borrowed from ProxyManager in SetUp; the fixture does not delete it.
    EDSProxy* eds = nullptr;
};

// Three showings of one panel: two records, then one, then none. Each change goes to the service
// while the list is open and is checked only after hiding and opening again.
TEST_F(SweetDreamPanelTest, RowsShowTheRecordsAndTheNewMarkIsReadAgainAtTheNextShowing) {
    SweetDreamPanel* list = OpenList();
    ASSERT_NE(list, nullptr) << LogText();
    ASSERT_EQ(list->sweetDreamLoopList()->itemCount(), 2);
    SweetDreamItem* first = Row(list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->itemName->text(), "雨夜");
    EXPECT_TRUE(first->itemNew->activeSelf());
    EXPECT_EQ(first->itemChrIcon->sprite(), "Dream_img_role_quen_01");
    SweetDreamItem* side = Row(list, 1);
    ASSERT_NE(side, nullptr);
    EXPECT_FALSE(side->itemNew->activeSelf());
    EXPECT_EQ(side->itemChrIcon->sprite(), "") << "a side character keeps the row's picture";

    // Record 1 moves from state 0 to 1 and record 2 is gone, so a list left over from the first
    // showing would fail on both the count and the mark.
    SetRecords({Record(1, 1)});
    list->Hide();
    UIMgr::OpenPanel<SweetDreamPanel>(UILevel::Level1, {}, {}, {}, false, false);
    world.StepFrames(2);
    ASSERT_EQ(list->sweetDreamLoopList()->itemCount(), 1);
    EXPECT_FALSE(Row(list, 0)->itemNew->activeSelf());

    SetRecords({});
    list->Hide();
    UIMgr::OpenPanel<SweetDreamPanel>(UILevel::Level1, {}, {}, {}, false, false);
    world.StepFrames(2);
    EXPECT_EQ(list->sweetDreamLoopList()->itemCount(), 0);
}

TEST_F(SweetDreamPanelTest, AConfirmedEpisodeLoadsTheIndoorSceneOfTheHourThenTheDreamScenePlayer) {
    CopyShipped("Blueprints/UI/DialogueStoryPanel.prefab.json");
    CopyShipped("Data/EDS/201.json");
    // The dream scene's row names no scene of its own.
    WriteTable("EdsTable", R"({"id":1,"edsID":201,"name":"雨夜","type":2,"character":2,"sceneRes":"","c1Resource":"Timeline_Rain_01"})");
    // The test needs a loadable scene under character 2's name, so the shipped scene of character
    // 1 is stored again as Indoor_02_day.
    auto scene = Engine::Resources::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Scenes/Indoor_01_day.json");
    ASSERT_TRUE(scene);
    Write("Scenes/Indoor_02_day.json", *scene);
    // The indoor scene depends on the hour, so the server clock is set before the list opens;
    // otherwise the scene name would vary with the time of the run.
    TimeManager::SetServerTime(1767319200 - 8 * 3600 + 10 * 3600, Engine::Time::realtimeSinceStartup());  // 10:00 there
    SweetDreamPanel* list = OpenList();
    ASSERT_NE(list, nullptr);

    // Cancelling changes nothing.
    list->OnItemClick(0);
    world.StepFrames(2);
    // Title and content are the name and describe columns of DreamTable row 1, the dream of the
    // tapped record.
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->current().mTitleTxt, "雨夜");
    EXPECT_EQ(box->current().mContentTxt, "雨夜的电话");
    EXPECT_EQ(box->current().mOKTxt, "进入");
    EXPECT_EQ(box->current().mCancelTxt, "取消");
    box->OnCancel();
    // Some frames pass before the check, so that a load started by the cancel would have time to
    // show its loading screen.
    world.StepFrames(5);
    EXPECT_EQ(UIMgr::GetPanel("LoadingPanel"), nullptr);
    EXPECT_TRUE(list->gameObject()->activeSelf());

    // The same row is tapped again after the cancel, which also shows that a refused episode can
    // still be chosen.
    list->OnItemClick(0);
    world.StepFrames(2);
    MessageBox::Current()->OnOK();
    // The scene is awaited before the player because the player is opened from the loading
    // screen's callback. Each wait is bounded, so a load that never ends fails the test instead of
    // hanging it.
    ASSERT_TRUE(world.StepUntil([] { return Engine::SceneManager::GetSceneByName("Indoor_02_day") != nullptr; }, 10))
        << LogText();
    ASSERT_TRUE(world.StepUntil([] { return UIMgr::GetPanel<DialogueStoryPanel>() != nullptr; }, 10)) << LogText();
    EXPECT_FALSE(list->gameObject()->activeSelf()) << "the screens below are hidden";
}

// The shipped sample names its own scene: the episode plays there, not in the indoor scene.
TEST_F(SweetDreamPanelTest, AnEpisodeWhoseDreamSceneNamesItsSceneLoadsThatScene) {
    CopyShipped("Blueprints/UI/DialogueStoryPanel.prefab.json");
    CopyShipped("Data/EDS/201.json");
    // The shipped EDS table is used here in place of the single row the previous test writes, and
    // the scene it names is copied beside it.
    CopyShipped("Data/Table/EdsTable.json");
    CopyShipped("Scenes/Dream_201.json");
    SweetDreamPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->OnItemClick(0);
    world.StepFrames(2);
    MessageBox::Current()->OnOK();
    ASSERT_TRUE(world.StepUntil([] { return Engine::SceneManager::GetSceneByName("Dream_201") != nullptr; }, 10))
        << LogText();
    ASSERT_TRUE(world.StepUntil([] { return UIMgr::GetPanel<DialogueStoryPanel>() != nullptr; }, 10)) << LogText();
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Indoor_02_day"), nullptr);
}

}  // namespace
}  // namespace Norvane
