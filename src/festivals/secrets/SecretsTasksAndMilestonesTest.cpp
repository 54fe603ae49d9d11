// The key tasks and the milestone rewards: progress and amounts, the claimed row keeping its
// texts, rows paired with a short list, the claims by kind, the details of a reward, the rows
// built from the table (none when the two kinds differ), and the developer key of a row.
#include "cards/collection/Cards2dView.h"
#include "cards/collection/CardsSimpleDetailPanel.h"
#include "engine/Developer.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "festivals/secrets/ActivitySecretsDetailPanel.h"
#include "festivals/secrets/ActivitySecretsRewardItem.h"
#include "festivals/secrets/ActivitySecretsRewardPanel.h"
#include "festivals/secrets/ActivitySecretsRewardTypeItem.h"
#include "festivals/secrets/ActivitySecretsTaskPanel.h"
#include "festivals/secrets/ActivitySecretsTodayPanel.h"
#include "festivals/secrets/SecretJMTaskItem.h"
#include "festivals/secrets/SecretsTestSupport.h"
#include "items/store/BagPanelBagItem.h"
#include "items/store/ItemInfoPanel.h"
#include "protocol/SprotoType/PGetCollectTaskReward.h"
#include "protocol/SprotoType/PGetLongJMTaskReward.h"
#include "protocol/SprotoType/PGetSecretsJMReward.h"
#include "protocol/SprotoType/PTestCompleteSecretsTask.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;
using namespace secretstest;

// Fixture for the task and milestone screens, on top of SecretsTest, which writes the tables and
// supplies Push and Open. UseShippedLayout has to run before the screen is opened, since it only
// puts a file into the test world's content folder and changes no panel that already exists.
class SecretsTasksAndMilestonesTest : public SecretsTest {
protected:
    // The screen's template as the program ships it, instead of the parts made in code.
    void UseShippedLayout(const std::string& screen) {
        const std::string relative = "Blueprints/UI/" + screen + ".json";
        const auto into = std::filesystem::path(world.contentPath()) / relative;
        std::filesystem::create_directories(into.parent_path());
        std::filesystem::copy_file(std::filesystem::path(NORVANE_CONTENT_DIR) / relative, into,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ActivitySecretsRewardItem* Row(ActivitySecretsRewardPanel* panel, int index) {
        // Rows are found by object name, which counts from 1 while index counts from 0: index 0
        // looks for rewardsItem1. The order in which the children are listed does not matter, and
        // a row that is not there gives null.
        for (auto* r : panel->looplist()->gameObject()->GetComponentsInChildren<ActivitySecretsRewardItem>(false))
            if (r->gameObject()->name() == "rewardsItem" + std::to_string(index + 1)) return r;
        return nullptr;
    }
};

TEST_F(SecretsTasksAndMilestonesTest, KeyTaskRowsShowProgressAmountsAndKeepTheirTextsOnceClaimed) {
    // Task 201 needs 5 and has 3 with status 0, so it is under way; 202 has status 1, so its
    // reward can be claimed. Reward 12 of task 202 holds 20 of item 1, which is the x20 expected
    // below.
    Push({.places = AllPlaces(), .keyTasks = {{201, 0, 3}, {202, 1, 10}}});
    auto* panel = Open<ActivitySecretsTaskPanel>();
    ASSERT_NE(panel, nullptr);
    SecretJMTaskItem* under = panel->secretJMTaskItem(0);
    SecretJMTaskItem* ready = panel->secretJMTaskItem(1);
    EXPECT_EQ(TextOf(under->progressText()), "3/5");
    EXPECT_FALSE(Shown(under->canGet()));
    EXPECT_FALSE(under->itemBtn()->interactable());
    EXPECT_EQ(TextOf(under->dimondText()), "x1") << "2 keys and no diamonds";
    EXPECT_EQ(TextOf(under->keyText()), "x2");
    EXPECT_TRUE(Shown(ready->canGet()));
    EXPECT_EQ(TextOf(ready->dimondText()), "x20");
    EXPECT_EQ(TextOf(ready->progressText()), "");
    for (int i = 2; i < panel->rowCount(); ++i) EXPECT_FALSE(Shown(panel->secretJMTaskItem(i))) << "rows beyond the list " << i;

    ASSERT_TRUE(world.Press(ready->itemBtn()->gameObject()));
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent<PGetLongJMTaskReward>(), 1u);
    EXPECT_EQ(LastSent<PGetLongJMTaskReward>()->id(), 202);

    // Status 2 marks task 201 as claimed, and the push also raises its count to 5. The row must
    // keep the 3/5 it drew earlier: a claimed row switches its parts without writing its texts
    // again. The row pointers taken above are still used, so the push has to update the rows in
    // place.
    Push({.places = AllPlaces(), .keyTasks = {{201, 2, 5}, {202, 1, 10}}});
    EXPECT_TRUE(Shown(under->completed()));
    EXPECT_FALSE(Shown(under->info()));
    EXPECT_EQ(TextOf(under->titleText()), "dates");
    EXPECT_EQ(TextOf(under->progressText()), "3/5") << "the texts stay as they were";
}

TEST_F(SecretsTasksAndMilestonesTest, TheFirstRowsDigitKeyCompletesItsTaskOnlyWhileUnderWayInDeveloperBuilds) {
    // The digit goes with the row's position, not with the task id: key 1 meets task 201 (status
    // 1), key 2 meets 202 (status 0) and key 3 a row without a task. Only status 0 may send a
    // request.
    Push({.places = AllPlaces(), .keyTasks = {{201, 1, 5}, {202, 0, 3}}});
    Open<ActivitySecretsTaskPanel>();
    Engine::Input::PressKey(Engine::KeyCode::Alpha1);  // claimable: nothing
    world.StepFrames(3, 0.0);
    Engine::Input::PressKey(Engine::KeyCode::Alpha2);
    world.StepFrames(3, 0.0);
    Engine::Input::PressKey(Engine::KeyCode::Alpha3);  // a hidden row: nothing
    world.StepFrames(3, 0.0);
    ASSERT_TRUE(Settled());
    // Other builds must send nothing for the same three keys. The return ends the test there, so
    // the checks after this block run in developer builds alone.
    if constexpr (!Engine::kDeveloperBuild) {
        EXPECT_EQ(Sent<PTestCompleteSecretsTask>(), 0u);
        return;
    }
    ASSERT_EQ(Sent<PTestCompleteSecretsTask>(), 1u);
    EXPECT_EQ(LastSent<PTestCompleteSecretsTask>()->id(), 202);
}

TEST_F(SecretsTasksAndMilestonesTest, MilestoneRowsPairTheTwoKindsAndClaimByKind) {
    // Rows pair the two lists by position: 301 with 311, then 302 with 312. item1 is the collect
    // cell and item2 the reveal cell, so the first row has one claimable and one claimed cell, and
    // the second a claimable reveal cell.
    Push({.places = AllPlaces(), .collected = 3, .revealed = 1, .collect = {{301, 1}, {302, 0}}, .reveal = {{311, 2}, {312, 1}}});
    auto* panel = Open<ActivitySecretsRewardPanel>();
    ASSERT_NE(panel, nullptr);
    world.StepFrames(2, 0.0);
    EXPECT_EQ(TextOf(panel->num1Text()), "3");
    EXPECT_EQ(TextOf(panel->num2Text()), "1");
    ASSERT_EQ(panel->rewardInfo().size(), 2u);
    ActivitySecretsRewardItem* first = Row(panel, 0);
    ActivitySecretsRewardItem* second = Row(panel, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->num()->sprite(), "ActivitySecrets_num01");
    EXPECT_EQ(ActivitySecretsRewardItem::NumberSprite(12), "ActivitySecrets_num00");

    ActivitySecretsRewardTypeItem* claimable = first->item1();
    EXPECT_TRUE(Shown(claimable->redPoint2()));
    ActivitySecretsRewardTypeItem* claimed = first->item2();
    EXPECT_TRUE(Shown(claimed->geted()));
    EXPECT_FALSE(claimed->getRewardBtn()->interactable());

    // The handlers are called directly, past the buttons. Each kind has its own request: 301 must
    // travel as PGetCollectTaskReward and 312 as PGetSecretsJMReward, one of each.
    claimable->OnGetRewardBtnClick();
    second->item2()->OnGetRewardBtnClick();
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent<PGetCollectTaskReward>(), 1u);
    EXPECT_EQ(LastSent<PGetCollectTaskReward>()->id(), 301);
    ASSERT_EQ(Sent<PGetSecretsJMReward>(), 1u);
    EXPECT_EQ(LastSent<PGetSecretsJMReward>()->id(), 312);
    EXPECT_TRUE(Shown(claimable->redPoint2())) << "claimed only when the push says so";

    Push({.places = AllPlaces(), .collected = 3, .revealed = 1, .collect = {{301, 2}, {302, 0}}, .reveal = {{311, 2}, {312, 2}}});
    EXPECT_TRUE(Shown(claimable->geted()));
}

// On the shipped layout the list's rows keep their cells apart: a tap on each cell claims its own
// milestone.
TEST_F(SecretsTasksAndMilestonesTest, OnTheShippedLayoutATapOnEachMilestoneCellClaimsThatMilestone) {
    UseShippedLayout("ActivitySecretsRewardPanel");
    // Both cells of the first row are claimable, so a tap that landed on the wrong neighbour would
    // show up as a missing or doubled request of one kind.
    Push({.places = AllPlaces(), .collected = 3, .revealed = 1, .collect = {{301, 1}, {302, 0}}, .reveal = {{311, 1}, {312, 0}}});
    auto* panel = Open<ActivitySecretsRewardPanel>();
    ASSERT_NE(panel, nullptr);
    world.StepFrames(2, 0.0);
    ActivitySecretsRewardItem* first = Row(panel, 0);
    ASSERT_NE(first, nullptr);
    for (ActivitySecretsRewardTypeItem* cell : {first->item1(), first->item2()}) {
        Engine::GameObject* button = cell->getRewardBtn()->gameObject();
        // HitAt must name the button itself. If another cell lay over it, a direct call of the
        // click handler would still pass, while a real tap would miss.
        EXPECT_EQ(world.HitAt(button), button) << cell->gameObject()->name();
        ASSERT_TRUE(world.Click(button));
    }
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent<PGetCollectTaskReward>(), 1u);
    EXPECT_EQ(LastSent<PGetCollectTaskReward>()->id(), 301);
    ASSERT_EQ(Sent<PGetSecretsJMReward>(), 1u);
    EXPECT_EQ(LastSent<PGetSecretsJMReward>()->id(), 311);
}

TEST_F(SecretsTasksAndMilestonesTest, AMilestoneUnderWayShowsItsRewardsDetailACardOneTheCardsDetail) {
    // Status 0 everywhere, so a click opens a detail instead of claiming. Reward 22 of 302 is item
    // 101001, an item of type 1 drawn as a card; reward 21 of 301 is 50 of item 1, drawn as a bag
    // item.
    Push({.places = AllPlaces(), .collect = {{301, 0}, {302, 0}}, .reveal = {{311, 0}, {312, 0}}});
    auto* panel = Open<ActivitySecretsRewardPanel>();
    world.StepFrames(2, 0.0);
    ActivitySecretsRewardItem* first = Row(panel, 0);
    ActivitySecretsRewardItem* second = Row(panel, 1);
    ASSERT_NE(second, nullptr);
    ActivitySecretsRewardTypeItem* card = second->item1();  // 302: a story card
    EXPECT_TRUE(Shown(card->cards_2D()));
    EXPECT_FALSE(Shown(card->bagItem()));
    card->OnGetRewardBtnClick();
    world.StepFrames(2, 0.0);
    auto* cardDetail = UIMgr::GetPanel<CardsSimpleDetailPanel>();
    ASSERT_NE(cardDetail, nullptr);
    EXPECT_FALSE(Shown(cardDetail->go_to)) << "no go-to from a milestone";
    EXPECT_EQ(Sent<PGetCollectTaskReward>(), 0u);

    ActivitySecretsRewardTypeItem* item = first->item1();  // 301: diamonds
    EXPECT_TRUE(Shown(item->bagItem()));
    EXPECT_FALSE(Shown(item->cards_2D()));
    item->OnGetRewardBtnClick();
    world.StepFrames(2, 0.0);
    EXPECT_NE(UIMgr::GetPanel<ItemInfoPanel>(), nullptr);
}

// Gives the collect kind three milestones and the reveal kind two, which cannot be paired row by
// row. MoreTables runs at the end of WriteTables, so this version of the table takes the place of
// the shared one.
class UnevenMilestonesTest : public SecretsTasksAndMilestonesTest {
protected:
    void MoreTables() override {
        Table("ActivitySecretsTaskTable",
              R"({"id":301,"type":2,"subType":1,"reward":21},{"id":302,"type":2,"subType":1,"reward":21},)"
              R"({"id":303,"type":2,"subType":1,"reward":21},{"id":311,"type":2,"subType":2,"reward":31},)"
              R"({"id":312,"type":2,"subType":2,"reward":404})");
    }
};

TEST_F(UnevenMilestonesTest, ThreeCollectAndTwoRevealMilestonesGiveNoRowsButTheCounts) {
    Push({.places = AllPlaces(), .collected = 2});
    // Logs are cleared after the push, so the error line found below comes from opening the panel.
    // The count text still follows the pushed record: collected 2 gives the text 2 with no row at
    // all.
    world.ClearLogs();
    auto* panel = Open<ActivitySecretsRewardPanel>();
    world.StepFrames(2, 0.0);
    EXPECT_TRUE(panel->rewardInfo().empty());
    EXPECT_TRUE(world.LogContains("error secrettask config "));
    EXPECT_EQ(TextOf(panel->num1Text()), "2");
}

TEST_F(SecretsTasksAndMilestonesTest, TheDetailShowsTheQuestionMarkUntilCollectedAndItsTodayButtonLeadsToToday) {
    // The place is handed to the panel in its data and nothing is pushed. Status 2 does not yet
    // count as collected here, so the empty view and the question-mark title are expected.
    auto place = std::make_shared<SecretsTask>();
    place->set_id(1002);
    place->set_status(2);
    auto data = std::make_shared<ActivitySecretsDetailPanelData>();
    data->secretTask = place;
    UIMgr::OpenPanel<ActivitySecretsDetailPanel>(UILevel::Level2, data);
    auto* detail = UIMgr::GetPanel<ActivitySecretsDetailPanel>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(Shown(detail->nothingtView()));
    EXPECT_FALSE(Shown(detail->contentView()));
    EXPECT_EQ(detail->titleText()->sprite(), "ActivitySecrets_txt_doubt");
    ASSERT_TRUE(world.Press(detail->todayBtn()->gameObject()));
    world.StepFrames(2, 0.0);
    EXPECT_EQ(UIMgr::GetPanel<ActivitySecretsDetailPanel>(), nullptr);
    EXPECT_NE(UIMgr::GetPanel<ActivitySecretsTodayPanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
