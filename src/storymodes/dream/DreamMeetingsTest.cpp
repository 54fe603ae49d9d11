// The dream meetings: the device-only list with its save slot, the current character's share of
// it, and the two-column list page with its enter button.
#include "storymodes/dream/DreamTestSupport.h"

#include "core/boot/GlobalData.h"
#include "engine/Finder.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "protocol/SprotoType/PlayerData.h"
#include "storymodes/dream/DreamDungonProxy.h"
#include "storymodes/dream/DreamPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/resources/GameSaveUtil.h"
#include "ui/widgets/ItemDataView.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace dreamtest;

// Works on the service and on the list page separately: OpenList hands the page its meetings
// directly, so the page tests do not depend on what is unlocked or saved.
class DreamMeetingsTest : public DreamTest {
protected:
    // The base set-up runs first because the tables and the proxy lookup build on it. Dialogues 5
    // and 7 belong to character 1 and dialogue 6 to character 2.
    void SetUp() override {
        DreamTest::SetUp();
        WriteTable("DialogueTable", R"({"id":1,"dlgid":5,"name":"梦中相会","type":1,"chr":1},)"
                                    R"({"id":2,"dlgid":6,"name":"夜话","type":1,"chr":2},)"
                                    R"({"id":3,"dlgid":7,"name":"晨间","type":1,"chr":1})");
        // The value 10 is the energy a meeting needs: the entry test is turned away with 9 and let
        // through with 10.
        WriteTable("ConstDataTable", R"({"id":1012,"type":1,"valueInt":10})");
        meetings = ProxyManager::GetProxy<DreamDungonProxy>();
        ASSERT_NE(meetings, nullptr);
    }
    void TearDown() override {
        // The current character is global state, so it is cleared here; otherwise it would reach
        // the next test, and some tests rely on there being none.
        GlobalData::curCharacter().reset();
        DreamTest::TearDown();
    }
    // Two frames are stepped so that the panel is open and its rows are built before it is
    // returned.
    DreamPanel* OpenList(std::vector<DreamDungonData> list) {
        auto data = std::make_shared<DreamPanelData>();
        data->dreamData = std::move(list);
        UIMgr::OpenPanel<DreamPanel>(UILevel::Level2, data, {}, {}, false, false);
        world.StepFrames(2);
        return UIMgr::GetPanel<DreamPanel>();
    }
    void SetEnergy(int hp) {
        auto record = std::make_shared<SprotoType::PlayerData>();
        record->set_cur_hp(hp);
        player->SetPlayerInfo(record);
    }
    DreamDungonProxy* meetings = nullptr;
};

// Unlocking the same dialogue twice leaves one entry, with state 0 for not yet completed.
TEST_F(DreamMeetingsTest, UnlockingKeepsOneEntryPerDialogueAndSavesTheWholeList) {
    EXPECT_TRUE(meetings->GetActivePush().empty()) << "no save yet";
    meetings->UnlockDreamDungon(5);
    meetings->UnlockDreamDungon(5);
    EXPECT_EQ(meetings->GetActivePush(), (std::vector<DreamDungonData>{{5, 0}}));
    EXPECT_EQ(GameSaveUtil::LoadText(SaveDataType::DreamDungon), R"({"dreamDungonDataList":[{"dlgId":5,"state":0}]})");

    meetings->CompletedDreamDlg(9);  // not kept: nothing changes, nothing is written
    // The slot is emptied on purpose: if completing the unknown dialogue 9 wrote anything, the
    // slot would no longer be empty.
    GameSaveUtil::SaveText("", SaveDataType::DreamDungon);
    meetings->CompletedDreamDlg(9);
    EXPECT_EQ(GameSaveUtil::LoadText(SaveDataType::DreamDungon), "");
    // Completing 5 writes the whole list from memory, so it restores the slot emptied above; the
    // fresh service below reads state 1 from it.
    meetings->CompletedDreamDlg(5);
    ASSERT_NE(meetings->GetDreamDataById(5), nullptr);
    EXPECT_EQ(meetings->GetDreamDataById(5)->state, 1);

    // A new service reads the slot back; an unreadable slot reads as empty.
    DreamDungonProxy reloaded;
    EXPECT_EQ(reloaded.GetActivePush(), (std::vector<DreamDungonData>{{5, 1}}));
    GameSaveUtil::SaveText("{broken", SaveDataType::DreamDungon);
    DreamDungonProxy broken;
    EXPECT_TRUE(broken.GetActivePush().empty());
}

// All three meetings are unlocked, yet without a current character the share is empty. Character 1
// then gets 5 and 7 in unlocking order, and 6 is left out.
TEST_F(DreamMeetingsTest, TheCurrentCharactersMeetingsAreNoneWithoutACurrentCharacter) {
    for (int id : {5, 6, 7}) meetings->UnlockDreamDungon(id);
    EXPECT_TRUE(meetings->GetDreamDungonData().empty());
    GlobalData::curCharacter() = CurrentCharacter{1, "沈川"};
    EXPECT_EQ(meetings->GetDreamDungonData(), (std::vector<DreamDungonData>{{5, 0}, {7, 0}}));
}

// Three meetings need (3 + 2 - 1) / 2 = 2 rows. The second row holds meeting index 2 and an empty
// cell.
TEST_F(DreamMeetingsTest, TheListSpreadsMeetingsOverTwoColumns) {
    EXPECT_EQ(DreamPanel::RowCount(0), 0);
    EXPECT_EQ(DreamPanel::RowCount(1), 1);
    EXPECT_EQ(DreamPanel::RowCount(3), 2);
    EXPECT_EQ(DreamPanel::RowCount(4), 2);
    DreamPanel* list = OpenList({{5, 0}, {6, 0}, {7, 0}});
    ASSERT_NE(list, nullptr) << LogText();
    ASSERT_EQ(list->list()->itemCount(), 2);
    Engine::LoopListViewItem* second = list->list()->GetShownItemByItemIndex(1);
    ASSERT_NE(second, nullptr);
    auto* line = second->GetComponent<MultiDataItem>();
    ASSERT_EQ(line->items.size(), 2u);
    EXPECT_TRUE(line->items[0]->gameObject()->activeSelf());
    EXPECT_FALSE(line->items[1]->gameObject()->activeSelf()) << "no fourth meeting";
    EXPECT_TRUE(Engine::FindChild(list->gameObject(), "enterBtn")->activeSelf());

    // Enter before a tap does nothing; a tap selects.
    list->OnEnterClick();
    world.StepFrames(2);
    EXPECT_EQ(MessageBox::Current(), nullptr);
    ItemDataView* third = line->items[0].Get();
    ASSERT_TRUE(third->onItemClick);
    // Passes the cell's own index, as a real tap would. Row 1, cell 0 is 1 * 2 + 0 = 2, so the
    // selection counts meetings and not rows.
    third->onItemClick(third->itemIdx, third->ClickData);
    EXPECT_EQ(list->CurrentIndex, 2);
}

// Dialogue 5 is in the table and 404 is not, which gives one meeting for each branch of the enter
// button.
TEST_F(DreamMeetingsTest, EnteringChecksTheDialogueAndTheEnergyBeforeAskingToConfirm) {
    DreamPanel* list = OpenList({{5, 0}, {404, 0}});
    ASSERT_NE(list, nullptr);
    SetEnergy(9);
    list->Select(0);
    list->OnEnterClick();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"体力不足"});
    EXPECT_EQ(MessageBox::Current(), nullptr);

    SetEnergy(10);
    // The selection survives the refused attempt, so no second Select is needed.
    list->OnEnterClick();
    world.StepFrames(2);
    ASSERT_NE(MessageBox::Current(), nullptr);
    EXPECT_EQ(MessageBox::Current()->current().mTitleTxt, "前往会面");
    EXPECT_EQ(MessageBox::Current()->current().mContentTxt, "前往与会面?") << "no current character, no name";
    // The first box is closed before the next attempt, so that the box found afterwards is the new
    // one.
    MessageBox::Current()->OnOK();
    world.StepFrames(2);

    list->Select(1);
    list->OnEnterClick();
    world.StepFrames(2);
    ASSERT_NE(MessageBox::Current(), nullptr);
    EXPECT_EQ(MessageBox::Current()->current().mTitleTxt, "错误提示");
    EXPECT_EQ(MessageBox::Current()->current().mContentTxt, "未找到对应的对话 id = 404");
}

}  // namespace
}  // namespace Norvane
