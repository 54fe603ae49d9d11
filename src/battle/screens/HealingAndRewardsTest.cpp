// The healing space's lists (which cards are listed, the group order, rows of three) and its
// rebuild on a won healing, and the task rewards' order, progress text and states.
#include "battle/screens/CardGameHealingSpacePanel.h"
#include "battle/screens/CardGameRewardPanel.h"
#include "battle/screens/CardGameScreensTestSupport.h"
#include "battle/views/CardGameRewardItem.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "battle/data/MissionModel.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace battletest;

// Both screens are tested on one set of tables. Card states and tasks come from `state`, so each
// test sets its own and fetches it.
class HealingAndRewardsTest : public RoadScreensTest {
protected:
    // The rows are joined as text, so the commas and braces have to come out right for the tables
    // to parse.
    void WriteTables() override {
        RoadScreensTest::WriteTables();
        // Cards 11 ... 99 as the battle screens have them (rarity v % 4: 44 and 88 modern), each
        // with its own story card 3000 + id; character 2's stages: four modern cards (44, 88,
        // 144, 188), an SSR (33), an R (11) and an SR (22); 99 is absent from the server's list.
        std::string cards;
        for (int id : {11, 22, 33, 44, 88, 99, 144, 188}) {
            // The rarity runs against the list's title types: 33 has rarity 3 (SSR) and stands
            // under title 1, while 11 has rarity 1 (R) and stands under title 3. Rarity 0 is
            // modern, under title 0.
            const int rare = id >= 100 ? 0 : (id / 11) % 4;
            std::string row = CardRowOf(id, rare, 1, 1, 1, 1);
            // Drops the closing brace so that articleId can be added to the row; the brace is put
            // back with the comma after it.
            row.pop_back();
            cards += row + ",\"articleId\":" + std::to_string(3000 + id) + "},";
        }
        cards.pop_back();
        WriteTable("CardsTable", cards);
        std::string stories, missions;
        // Stages 101 to 108 follow the order of the card list, so card 11 is on stage 101 and card
        // 188 on stage 108.
        int stage = 101;
        for (int id : {11, 22, 33, 44, 88, 99, 144, 188}) {
            stories += "{\"id\":" + std::to_string(3000 + id) + ",\"chr\":2},";
            missions += "{\"id\":" + std::to_string(stage++) + ",\"type\":1,\"chr\":2,\"cardsId\":" + std::to_string(id) +
                        ",\"deck1\":1},";
        }
        // Only the stories lose their last comma here. The missions keep theirs because one more
        // row follows.
        stories.pop_back();
        // Card 11 is used a second time, by character 3, so healing it changes the lists of two
        // characters.
        missions += R"({"id":120,"type":1,"chr":3,"cardsId":11,"deck1":1})";
        WriteTable("ArticleAttrTable", stories);
        WriteTable("MissionTable", missions);
        WriteTable("RewardTable", R"({"id":100,"itemList":"2&500"})");
        WriteTable("ItemTable", R"({"id":2,"name":"gold","icon":2,"visible":true})");
        // Quest 11 points to reward 404, which has no row, and there is no quest 7. Both gaps are
        // needed by the task test.
        WriteTable("CardsQuestTable",
                   R"({"id":2,"name":"two","type":3,"requestContent":"heal","reward":100,"rewardContent":"500"},)"
                   R"({"id":5,"name":"five","type":1,"reward":100},{"id":9,"name":"nine","type":1,"reward":100},)"
                   R"({"id":11,"name":"no item","type":1,"reward":404})");
    }
    // Reduces each row to its type and a count: the number of cards for a card row (-1),
    // childCount for a title or a spacer (-999).
    std::vector<std::pair<int, int>> Shape(const std::vector<CardGameHealingSpacePanel::Row>& rows) {
        std::vector<std::pair<int, int>> shape;
        for (const auto& r : rows)
            shape.emplace_back(r->type, r->type == -1 ? static_cast<int>(r->missionData.size()) : r->childCount);
        return shape;
    }
};

TEST_F(HealingAndRewardsTest, TheHealingSpaceListsInfectedOwnedCardsModernFirstThreeToARow) {
    std::vector<std::shared_ptr<SprotoType::DHCardData>> records;
    for (int id : {11, 22, 33, 44, 88, 144, 188}) records.push_back(CardRecord(id, 0));
    state->set_card_data(ListOf(records));
    Own({3011, 3022, 3033, 3044, 3088, 3099, 3144, 3188});
    Fetch();
    CardGameHealingSpacePanel* space = Open<CardGameHealingSpacePanel>(UILevel::Level1);
    ASSERT_NE(space, nullptr);
    // _chrMissions is keyed by the character id, while the tabs count from 0: tab 1 below is
    // character 2.
    EXPECT_TRUE(space->_chrMissions[1].empty());
    EXPECT_TRUE(space->noTips()->activeSelf()) << "character 1 has nothing to heal";
    space->tabs()->OnTableClick(1);
    // A title's count is its number of card rows, not of cards: four modern cards make a row of
    // three and a row of one, hence {0, 2}.
    EXPECT_EQ(Shape(space->_curListData), (std::vector<std::pair<int, int>>{
                                              {0, 2}, {-1, 3}, {-1, 1}, {-999, 0},  // modern: 44, 88, 144, 188
                                              {1, 1}, {-1, 1}, {-999, 0},           // SSR 33
                                              {2, 1}, {-1, 1}, {-999, 0},           // SR 22
                                              {3, 1}, {-1, 1}, {-999, 0}}))         // R 11
        << "99 is absent from the server's list (-1) and not listed";
    EXPECT_FALSE(space->noTips()->activeSelf());
    EXPECT_EQ(space->_curListData[1]->missionData[0]->cardsId, 44);

    // A won healing of card 11 of character 3's stage: the space shows character 3's rows (none
    // are left: 11 is healed) without moving the tab.
    std::vector<std::shared_ptr<SprotoType::DHCardData>> healed = records;
    // The vector is a copy that shares its records, so the first entry is replaced by a new record
    // instead of being changed in place.
    healed[0] = CardRecord(11, 1);
    state->set_card_data(ListOf(healed));
    // The service must hold the healed state before the event is sent, since the space rebuilds
    // its rows from it.
    Fetch();
    // The arguments are the character id and the stage id.
    QEventSystem::SendEvent(GameSystemEvents::OnCardGameHealingSuccess, EventArgs{std::vector<std::int32_t>{3, 120}});
    EXPECT_EQ(space->_chrId, 3);
    EXPECT_EQ(space->tabs()->GetActiveTable(), 1);
    EXPECT_TRUE(space->noTips()->activeSelf());
    // Character 2 had 13 rows. Card 11 was its only R card, so a title, a card row and a spacer
    // go, which leaves 10.
    EXPECT_EQ(Shape(space->_chrMissions[2]).size(), 10u) << "the R group went with its title and spacer";
}

TEST_F(HealingAndRewardsTest, TasksAreShownByIdWithTheirProgressAndState) {
    // Given out of order on purpose, so that the sorting by id shows.
    state->set_task_data(ListOf<SprotoType::TaskData>({Task(5, 1), Task(2, 0, 4), Task(9, 2), Task(11, 1), Task(7, 0)}));
    Fetch();
    CardGameRewardPanel* rewards = Open<CardGameRewardPanel>(UILevel::Level2);
    ASSERT_NE(rewards, nullptr);
    std::vector<int> stored, shown;
    for (const auto& t : *proxy->GetCardGameInfo()->task_data()) stored.push_back(t->id());
    for (const auto& t : rewards->shownTasks) shown.push_back(t->id());
    EXPECT_EQ(stored, (std::vector<int>{2, 5, 7, 9, 11})) << "the stored list is sorted in place";
    EXPECT_EQ(shown, (std::vector<int>{2, 5, 9})) << "7 has no quest row, 11 no reward item";
    // index is the position among the shown tasks: 0 is task 2, 1 is task 5 and 2 is task 9. Only
    // task 2 has a progress text, with its success number 4 in it.
    struct Case {
        int index;
        std::string progress;
        bool s1, s2, s3;
    } cases[] = {{0, "当前已治愈4张", true, false, false}, {1, "", false, true, false}, {2, "", false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto* item = rewards->list()->GetShownItemByItemIndex(c.index);
        ASSERT_NE(item, nullptr);
        auto* row = item->GetComponent<CardGameRewardItem>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->questprogress->text(), c.progress);
        // Quests 5 and 9 have no rewardContent and still show 500, the count in the item list of
        // reward 100.
        EXPECT_EQ(row->itemnum->text(), "500");
        EXPECT_EQ(row->state1->activeSelf(), c.s1);
        EXPECT_EQ(row->state2->activeSelf(), c.s2);
        EXPECT_EQ(row->state3->activeSelf(), c.s3);
    }
}

}  // namespace
}  // namespace Norvane
