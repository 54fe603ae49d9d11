// The reward screens: the cells revealed one by one, the follow-up screens one at a time and the
// caller's callback once, the converted rewards merged by item, and the choose-one panel.
#include "account/AccountTestSupport.h"
#include "items/ItemsTestSupport.h"
#include "items/followups/DreamCardReceivedPanelData.h"
#include "items/followups/ItemFollowUps.h"
#include "items/followups/NewCardUnlockPanelData.h"
#include "items/rewards/ChooseRewardItem.h"
#include "items/rewards/RewardChoosePanel.h"
#include "items/rewards/RewardDecomposePanel.h"
#include "items/rewards/RewardExtension.h"
#include "items/rewards/RewardItemView.h"
#include "items/rewards/RewardPanel.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {

// Its static opened count and last data are how the tests see that the card screen was asked for,
// and with what.
class NewCardUnlockPanel : public RecordingPanel<NewCardUnlockPanelData> {};
class DreamCardReceivedPanel : public RecordingPanel<DreamCardReceivedPanelData> {};

namespace {

using namespace itemstest;

// Runs the real reward panels on the items test world, with the two follow-up screens replaced by
// recording panels. The counters below collect what the caller's callback receives.
class RewardScreensTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        // Dialogs take names and visibility from this lookup. An id without a row gives nullopt,
        // which is how the tests use 4242 as an unknown item.
        uitest::StandDialogTables::Stand().items = [](int id) -> std::optional<DialogItemRow> {
            if (const Item* row = ItemModel::Instance().GetItemByIdFast(id)) return DialogItemRow{row->name, row->visible};
            return std::nullopt;
        };
        // The counts are static and outlive a test, so each test starts them at 0. last is not
        // reset here, so read it only after opened shows that the screen came up.
        NewCardUnlockPanel::opened = DreamCardReceivedPanel::opened = 0;
        // The later features open the follow-ups through the reward box's entries.
        Ports::StandEntry<OpenCardUnlocked>([](const OpenCardUnlocked& a) {
            // The panel is handed back through opened as soon as it is open, so the code that
            // asked for it can tell when it closes.
            UIPanel* panel = UIMgr::OpenPanel<NewCardUnlockPanel>(UILevel::AlwayTop, a.data, false);
            if (a.opened) a.opened(panel);
        });
        Ports::StandEntry<OpenDreamCardReceived>([](const OpenDreamCardReceived& a) {
            UIPanel* panel = UIMgr::OpenPanel<DreamCardReceivedPanel>(UILevel::AlwayTop, a.data, false);
            if (a.opened) a.opened(panel);
        });
    }
    // Opens the panel with a callback that writes to the fixture, then looks it up by type. A test
    // that opens several panels must let each close first, and callbacks adds up over all of them.
    RewardPanel* Open(std::vector<DialogItem> items, bool skip = false) {
        auto data = std::make_shared<RewardPanelData>();
        data->info.mItems = std::move(items);
        data->info.mCallback = [this](MsgBoxBtnType b) {
            ++callbacks;
            lastButton = b;
        };
        data->skipReward = skip;
        UIMgr::OpenPanel<RewardPanel>(UILevel::AlwayTop, data, {}, {}, false, false);
        return UIMgr::GetPanel<RewardPanel>();
    }
    // The cells made for the rewards (the template itself left out).
    static std::vector<RewardItemView*> Cells(RewardPanel& panel) {
        std::vector<RewardItemView*> out;
        // Passing true also finds inactive objects, so a cell counts before it is revealed. Cells
        // already marked for destruction are left out, since they can still hang in the tree for a
        // while.
        for (RewardItemView* v : panel.award_temple->gameObject()->parent()->GetComponentsInChildren<RewardItemView>(true))
            if (v != panel.award_temple && !v->IsDestroying()) out.push_back(v);
        return out;
    }
    // A reveal switches the cell's content child, not the cell itself, so the child's own flag is
    // what tells.
    static bool Revealed(RewardItemView* cell) { return Engine::FindChild(cell->gameObject(), "content")->activeSelf(); }
    // Closes the open screen of that name as its player would.
    static void CloseScreen(const std::string& name) { UIMgr::ClosePanel(name, false); }

    int callbacks = 0;
    MsgBoxBtnType lastButton = MsgBoxBtnType::Nothing;
};

TEST_F(RewardScreensTest, CellsAppearAQuarterSecondApartAndTapsWaitForTheLast) {
    struct Case {
        const char* name;
        std::vector<DialogItem> items;
        std::vector<double> reveals;  // seconds after opening, per visible cell
        // The time at which the buttons come alive counts every reward, visible or not: 1 + 3 ×
        // 0.25 = 1.75 for three, and 1 + 2 × 0.25 = 1.5 for two of which one is invisible. The
        // visible cells close up, so the second reward of that case still appears at 1.0.
        double buttons;
    };
    const Case cases[] = {
        {"three visible", {{0, kPlain, 1}, {0, kOther, 2}, {0, kUsable, 3}}, {1.0, 1.25, 1.5}, 1.75},
        {"the first invisible", {{0, kInvisible, 1}, {0, kOther, 2}}, {1.0}, 1.5},
    };
    for (const Case& c : cases) {
        RewardPanel* panel = Open(c.items);
        ASSERT_NE(panel, nullptr) << c.name;
        world.StepFrames(1);
        std::vector<RewardItemView*> cells = Cells(*panel);
        ASSERT_EQ(cells.size(), c.reveals.size()) << c.name;
        double t = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // t is the time stepped so far, and each moment is checked 0.02 s before and after.
            // The first cell steps 0.98 and then 0.04, which leaves t at 1.02; the second then
            // steps 1.25 - 0.02 - 1.02 = 0.21.
            world.Step(c.reveals[i] - 0.02 - t);
            EXPECT_FALSE(Revealed(cells[i])) << c.name << " cell " << i;
            world.Step(0.04);
            t = c.reveals[i] + 0.02;
            EXPECT_TRUE(Revealed(cells[i])) << c.name << " cell " << i;
            if (i + 1 < cells.size()) {
                EXPECT_FALSE(Revealed(cells[i + 1])) << c.name;
            }
        }
        world.Step(c.buttons - 0.02 - t);
        EXPECT_FALSE(panel->oK->interactable()) << c.name;
        world.Step(0.04);
        EXPECT_TRUE(panel->oK->interactable()) << c.name;
        EXPECT_TRUE(panel->cover->interactable()) << c.name;
        // None of these rewards leads to a further screen, so half a second is enough for the
        // callback and the close. The panel must be gone before the next case opens its own.
        panel->oK->Press();
        world.Step(0.5);
        EXPECT_EQ(UIMgr::GetPanel<RewardPanel>(), nullptr) << c.name;
    }
    // The counter runs over both cases, so 2 means one callback for each.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(lastButton, MsgBoxBtnType::OK);
}

TEST_F(RewardScreensTest, OnlyInvisibleRewardsCloseTheNextFrameWithoutCallingBack) {
    // Neither reward yields a cell: one row is marked invisible and 4242 has no row at all.
    ASSERT_NE(Open({{0, kInvisible, 1}, {0, 4242, 1}}), nullptr);
    world.StepFrames(3);
    EXPECT_EQ(UIMgr::GetPanel<RewardPanel>(), nullptr);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(RewardScreensTest, CountsOfOneShowNoNumberNorItsFrame) {
    RewardPanel* panel = Open({{0, kPlain, 1}, {0, kOther, 2}});
    ASSERT_NE(panel, nullptr);
    // No time is stepped first: the number is set when the cell is made, long before its reveal at
    // 1 s. activeSelf reads the part's own flag, so it does not matter that the cell is still
    // hidden.
    std::vector<RewardItemView*> cells = Cells(*panel);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[0]->num->gameObject()->activeSelf());
    EXPECT_FALSE(cells[0]->num->gameObject()->parent()->activeSelf()) << "num_bg";
    EXPECT_TRUE(cells[1]->num->gameObject()->activeSelf());
    EXPECT_EQ(cells[1]->num->text(), "2");
    EXPECT_EQ(cells[1]->name->text(), "钻石");
}

TEST_F(RewardScreensTest, OnTheShippedLayoutTheAwardRowHasItsPartsAndTheBackdropTakesTheTapAtItsCentre) {
    // The layout has to be in place before Open, because the panel finds its parts while it opens.
    accounttest::UseShippedLayout(world, "RewardPanel");
    RewardPanel* panel = Open({{0, kOther, 2}});
    ASSERT_NE(panel, nullptr);
    world.Step(2.0);  // the cell and the buttons revealed
    std::vector<RewardItemView*> cells = Cells(*panel);
    ASSERT_EQ(cells.size(), 1u);
    for (Engine::Graphic* part : std::initializer_list<Engine::Graphic*>{cells[0]->icon, cells[0]->name, cells[0]->num}) {
        ASSERT_NE(part, nullptr);
        SCOPED_TRACE(part->gameObject()->name());
        // A label or icon that took raycasts could catch a tap meant for the cover behind the row.
        EXPECT_FALSE(part->raycastTarget()) << "a label or icon of the row";
    }
    EXPECT_NE(cells[0]->bg, nullptr) << "the template's backdrop of the row";
    EXPECT_EQ(cells[0]->num->gameObject()->parent()->name(), "num_bg");
    Engine::GameObject* cover = panel->cover->gameObject();
    EXPECT_EQ(world.HitAt(cover), cover);
    EXPECT_EQ(world.HitAt(panel->oK->gameObject()), panel->oK->gameObject());
}

TEST_F(RewardScreensTest, ACardOpensItsPanelWithItsConversionAndTheCallbackComesOnceAfterAllFollowUps) {
    // The fourth value names the conversion of the reward, here 1, which gives five kPlain. The
    // card's panel must receive exactly that.
    RewardPanel* panel = Open({{0, kCard, 1, 1}, {0, kPlain, 3}});
    ASSERT_NE(panel, nullptr);
    // Two rewards make the buttons live at 1.5 s, so 1.6 s is just past it.
    world.Step(1.6);
    panel->OnOKClick();
    panel->OnOKClick();  // a second tap starts nothing more
    // The follow-ups advance on a poll of 0.1 s, so 0.15 s covers the first one.
    world.Step(0.15);
    ASSERT_EQ(NewCardUnlockPanel::opened, 1);
    EXPECT_EQ(NewCardUnlockPanel::last->id, 3101);
    ASSERT_TRUE(NewCardUnlockPanel::last->decomposeItems);
    ASSERT_EQ(NewCardUnlockPanel::last->decomposeItems->size(), 1u);
    EXPECT_EQ(NewCardUnlockPanel::last->decomposeItems->at(0)->item_id(), kPlain);
    EXPECT_EQ(NewCardUnlockPanel::last->decomposeItems->at(0)->count(), 5);
    world.Step(1.0);
    EXPECT_EQ(callbacks, 0) << "waits while the card is shown";
    // With the card still open, a tap on the cover must neither open the card again nor add a
    // second callback; both counts are checked below.
    panel->cover->Press();
    CloseScreen("NewCardUnlockPanel");
    world.Step(0.3);
    EXPECT_EQ(UIMgr::GetPanel<RewardDecomposePanel>(), nullptr) << "the card's conversion is shown by its panel";
    EXPECT_EQ(NewCardUnlockPanel::opened, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(UIMgr::GetPanel<RewardPanel>(), nullptr);
}

TEST_F(RewardScreensTest, ConvertedRewardsAreNamedAndWhatTheyGaveIsMergedByItem) {
    RewardPanel* panel = Open({{0, kConverted, 1, 1}, {0, kConverted, 1, 2}, {0, kPlain, 1}});
    ASSERT_NE(panel, nullptr);
    // One id is kept for each converted reward, duplicates included, and the plain reward is not
    // among them. Merging applies only to what the conversions gave.
    EXPECT_EQ(panel->decomposedIds, (std::vector<int>{kConverted, kConverted}));
    world.Step(2.0);
    panel->OnOKClick();
    world.Step(0.15);
    auto* shown = UIMgr::GetPanel<RewardDecomposePanel>();
    ASSERT_NE(shown, nullptr);
    std::vector<std::string> names;
    // The template sits under the same parent, yet the two names expected below leave no place for
    // it. Cells passes true to include inactive objects; this call does not.
    for (Engine::Text* t : shown->decomposed_item_temple->gameObject()->parent()->GetComponentsInChildren<Engine::Text>())
        names.push_back(t->text());
    EXPECT_EQ(names, (std::vector<std::string>{"头像框", "头像框"}));
    std::vector<std::pair<int, int>> cells;
    for (RewardItemView* v : shown->reward_temple->gameObject()->parent()->GetComponentsInChildren<RewardItemView>())
        cells.emplace_back(v->data->id, std::stoi(v->num->text()));
    // Conversion 1 gives five kPlain, conversion 2 gives five more and two kOther, hence 10 and 2.
    // The kPlain received directly is not added, or the first count would be 11.
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{kPlain, 10}, {kOther, 2}}));
    EXPECT_EQ(callbacks, 0);
    // The reward panel waits for this screen to close; only then does its next poll go on to the
    // callback.
    shown->OncoverClick();
    world.Step(0.5);
    EXPECT_EQ(callbacks, 1);

    // A bundle is named by its first known item.
    EXPECT_EQ(RewardExtension::GetRewardName(Reward{1, "4242&1;200&3;100&1"}), "钻石");
    // A bundle without a known item gets an empty name rather than an error.
    EXPECT_EQ(RewardExtension::GetRewardName(Reward{2, "4242&1"}), "");

    // The merge keeps the order of first appearance.
    auto merged = RewardDecomposePanel::Merge({MakeEntry(0, kPlain, 1), MakeEntry(0, kOther, 3), MakeEntry(0, kPlain, 4)});
    // The later kPlain joins the first, 1 + 4 = 5, and keeps its place ahead of kOther.
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0]->item_id(), kPlain);
    EXPECT_EQ(merged[0]->count(), 5);
    EXPECT_EQ(merged[1]->count(), 3);
}

TEST_F(RewardScreensTest, SkippedCellsGoStraightToTheDreamCardAndTheQueueOpensThePanelByName) {
    ASSERT_NE(Open({{0, kDreamCard, 1}}, true), nullptr);
    // No tap is needed when the cells are skipped, but the screen still waits for the 0.1 s poll:
    // nothing at 0.05 s, open by 0.15 s.
    world.Step(0.05);
    EXPECT_EQ(DreamCardReceivedPanel::opened, 0);
    world.Step(0.1);
    ASSERT_EQ(DreamCardReceivedPanel::opened, 1);
    EXPECT_EQ(DreamCardReceivedPanel::last->cardId, 88);
    EXPECT_TRUE(Cells(*UIMgr::GetPanel<RewardPanel>()).empty());
    CloseScreen("DreamCardReceivedPanel");
    world.Step(0.12);
    EXPECT_EQ(callbacks, 1);

    // Through the message box: the pop-up queue opens the reward panel by its name.
    PopWndManager::Instance()->Init();
    int done = 0;
    MessageBox::ShowReward("获得奖励", "", {{0, kPlain, 2}}, [&done](MsgBoxBtnType) { ++done; });
    world.Step(0.5);
    RewardPanel* queued = UIMgr::GetPanel<RewardPanel>();
    ASSERT_NE(queued, nullptr);
    // The queue opened the panel at some point in the last 0.5 s. Its single cell makes the
    // buttons live 1.25 s after opening, so another 1.5 s is enough in any case.
    world.Step(1.5);
    queued->oK->Press();
    world.Step(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(UIMgr::GetPanel<RewardPanel>(), nullptr);
}

TEST_F(RewardScreensTest, TheChoicePanelConfirmsOnlyAChosenSlotAndTheLastChoiceCounts) {
    auto data = std::make_shared<RewardChoosePanelData>();
    data->ItemId = kChooseBox;
    std::vector<int> slots;
    data->callback = [&slots](int slot) { slots.push_back(slot); };
    UIMgr::OpenPanel<RewardChoosePanel>(UILevel::Level3, data, {}, {}, false, false);
    auto* panel = UIMgr::GetPanel<RewardChoosePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->confirmBtn->IsInteractable());
    // A press on a button that is not interactable must not reach the callback.
    panel->confirmBtn->Press();
    EXPECT_TRUE(slots.empty()) << "confirm is dead until a slot is chosen";
    EXPECT_EQ(panel->rewardItems[1]->itemname->text(), "钻石");
    panel->OnItem3Click();
    panel->OnItem1Click();
    // The second choice replaces the first, so just one mark is lit. Marks are indexed from 0
    // while the callback reports slots from 1: index 0 here arrives as slot 1 below.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(panel->rewardItems[static_cast<std::size_t>(k)]->itemselected->enabled(), k == 0) << k;
    panel->confirmBtn->Press();
    EXPECT_EQ(slots, (std::vector<int>{1}));
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<RewardChoosePanel>(), nullptr);

    // Closing never calls back; a row of two rewards hides the other two slots.
    data = std::make_shared<RewardChoosePanelData>();
    data->ItemId = kSmallBox;
    data->callback = [&slots](int slot) { slots.push_back(slot); };
    UIMgr::OpenPanel<RewardChoosePanel>(UILevel::Level3, data, {}, {}, false, false);
    panel = UIMgr::GetPanel<RewardChoosePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->rewardItems[1]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->rewardItems[2]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->rewardItems[3]->gameObject()->activeSelf());
    // The slot is hidden, but its handler can still be called directly; choosing it must leave the
    // confirm button dead.
    panel->OnItem4Click();
    EXPECT_FALSE(panel->confirmBtn->IsInteractable()) << "no reward in that slot";
    panel->closeBtn->Press();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<RewardChoosePanel>(), nullptr);
    // The one entry is from the first half of the test, so closing added nothing.
    EXPECT_EQ(slots, (std::vector<int>{1}));
}

}  // namespace
}  // namespace Norvane
