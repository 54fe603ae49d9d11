// The deck library: the grouped card list, the shared deck's open, next and locked slots, saving
// only a full deck (and nothing unchanged), tab switches refused while a deck has unsaved
// changes, and the save from the stage pop-up that closes the library.
#include "battle/screens/CardGameLibraryPanel.h"
#include "battle/screens/CardGameLibraryPanelData.h"
#include "battle/screens/CardGameScreensTestSupport.h"
#include "battle/views/CardGameCardDeckItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PSaveCardGroup.h"
#include "tables/DocModel.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Norvane {
namespace {

using namespace battletest;

class DeckLibraryTest : public RoadScreensTest {
protected:
    void WriteTables() override {
        RoadScreensTest::WriteTables();
        // Cards 501 to 507: SSR cards of character 1 (story card 3101); 11 ... 99 as the battle
        // screens have them, 11 and 22 of character 1 (3101), 33 of character 2 (3201).
        std::string cards;
        for (int v = 1; v <= 9; ++v) cards += CardRowOf(11 * v, v % 4, v, v, v, v) + ",";
        for (int id = 501; id <= 507; ++id) cards += CardRowOf(id, 3, 1, 1, 1, 1) + ",";
        cards.pop_back();
        // The rows name their story cards through articleId.
        std::string withStories;
        for (std::size_t at = 0; at < cards.size();) {
            const std::size_t end = cards.find('}', at);
            std::string row = cards.substr(at, end - at);
            const int id = std::stoi(row.substr(row.find(':') + 1));
            const int story = id == 33 ? 3201 : id == 44 ? 3999 : 3101;
            withStories += row + ",\"articleId\":" + std::to_string(story) + "}";
            at = end + 1;
        }
        WriteTable("CardsTable", withStories);
        WriteTable("ArticleAttrTable", R"({"id":3101,"chr":1},{"id":3201,"chr":2},{"id":3999,"chr":1})");
        WriteTable("MissionTable", R"({"id":101,"type":1,"chr":1,"cardsId":11,"deck1":1})");
        WriteTable("DeckTable",
                   R"({"id":1,"chr":1,"defaultDeck":5},{"id":2,"chr":2,"defaultDeck":5},)"
                   R"({"id":3,"type":2,"defaultDeck":2,"cardsNeeded":"0;0;3;6;10"},)"
                   R"({"id":4,"type":3,"defaultDeck":2,"cardsNeeded":"0;0;3;6;10"})");
    }
    void SetUp() override {
        RoadScreensTest::SetUp();
        Own({3101, 3201});
        server.SetHandler(SprotoType::PSaveCardGroup::Tag, Answer<SprotoType::PSaveCardGroup>(0));
    }
    CardGameLibraryPanel* OpenLibrary(std::shared_ptr<CardGameLibraryPanelData> data = {}) {
        return Open<CardGameLibraryPanel>(data ? UILevel::Level2 : UILevel::Level1, data);
    }
    // A tap on a tab's button, as the player taps it.
    static void TapTab(TableGroup* group, int index) {
        group->tableChilds[static_cast<std::size_t>(index)].tableBtn->button->onClick.Invoke();
    }
    static std::vector<CGDeckListData> Slots(CardGameLibraryPanel* library) {
        std::vector<CGDeckListData> slots;
        Engine::LoopListView* list = library->slotList();
        for (int i = 0; list && i < list->shownItemCount(); ++i)
            if (auto* row = list->GetShownItemAt(i)->GetComponent<CardGameCardDeckItem>()) slots.push_back(row->_deckData);
        return slots;
    }
};

TEST_F(DeckLibraryTest, TheCardListGroupsOwnedCardsByRarityThreeToARow) {
    // Seven SSR cards, an R card (11), an SR card (22), character 2's 33, and 44 whose story
    // card is not owned.
    std::vector<std::shared_ptr<SprotoType::DHCardData>> cards;
    for (int id : {501, 11, 502, 503, 22, 504, 505, 506, 507, 33, 44}) cards.push_back(CardRecord(id, id == 22 ? 0 : 1));
    const auto rows = CardGameLibraryPanel::BuildCardList(1, cards);
    std::vector<std::pair<int, int>> shape;  // type, child count or cards
    for (const auto& r : rows) shape.emplace_back(r->type, r->type == -1 ? static_cast<int>(r->cardData.size()) : r->childCount);
    EXPECT_EQ(shape, (std::vector<std::pair<int, int>>{{1, 3}, {-1, 3}, {-1, 3}, {-1, 1}, {-999, 0},  // SSR
                                                       {2, 1}, {-1, 1}, {-999, 0},                    // SR
                                                       {3, 1}, {-1, 1}, {-999, 0}}));                 // R
    EXPECT_EQ(rows[1]->cardData[0]->id(), 501) << "in the order of the server's list";
    EXPECT_FLOAT_EQ(rows[4]->ItemHeight(), 24.16f);
}

TEST_F(DeckLibraryTest, ASharedDeckShowsItsOpenNextAndLockedSlots) {
    state->set_card_data(ListOf<SprotoType::DHCardData>({CardRecord(11, 1)}));
    state->set_gold_data(Shared({}, 1, 1));
    Fetch();
    CardGameLibraryPanel* library = OpenLibrary();
    ASSERT_NE(library, nullptr);
    library->OnEditorDeckBtnClick();
    library->typeTabs()->OnTableClick(1);
    world.StepFrames(1);
    const auto slots = Slots(library);
    ASSERT_EQ(slots.size(), 5u);
    std::vector<int> states;
    for (const auto& s : slots) states.push_back(s.state);
    EXPECT_EQ(states, (std::vector<int>{0, 0, 1, 2, 2}));
    EXPECT_EQ(slots[2].nextUnlock, 3);
    EXPECT_EQ(library->cardCountText()->text(), "0/2");
}

TEST_F(DeckLibraryTest, OnlyAChangedDeckHoldingItsOpenSlotsIsSaved) {
    state->set_card_data(ListOf<SprotoType::DHCardData>({CardRecord(11, 1), CardRecord(22, 1), CardRecord(501, 1)}));
    state->set_gold_data(Shared({11}, 1, 1));
    Fetch();
    CardGameLibraryPanel* library = OpenLibrary();
    ASSERT_NE(library, nullptr);
    library->OnEditorDeckBtnClick();
    library->typeTabs()->OnTableClick(1);
    library->OnConfirmDeckBtnClick();  // unchanged: nothing
    world.Step(0.5);
    EXPECT_EQ(server.CountOf(SprotoType::PSaveCardGroup::Tag), 0u);
    EXPECT_TRUE(Toasts().empty());
    // Two open slots; one card is short: refused.
    library->DeselectCard(11);
    library->SelectCard(22);
    EXPECT_TRUE(library->isDeckSelecting);
    library->SelectCard(11);
    library->DeselectCard(22);
    library->OnConfirmDeckBtnClick();
    world.Step(0.5);
    EXPECT_EQ(server.CountOf(SprotoType::PSaveCardGroup::Tag), 0u);
    EXPECT_EQ(Toasts().back(), DocModel::Instance().GetDocFormatById(7601, 2));
    // A tab switch with unsaved changes is refused and snaps back.
    TapTab(library->typeTabs(), 2);
    EXPECT_EQ(library->_curTypeTableIndex, 1);
    EXPECT_EQ(library->typeTabs()->GetActiveTable(), 1);
    world.Step(0.5);
    EXPECT_EQ(Toasts().back(), DocModel::Instance().GetDocContentById(7603));
    // Full: saved as the Cognize deck.
    library->SelectCard(501);
    library->OnConfirmDeckBtnClick();
    ASSERT_TRUE(StepUntil([&] { return server.CountOf(SprotoType::PSaveCardGroup::Tag) == 1 && NetSender::PendingCount() == 0; }, 5));
    auto saved = LastOf<SprotoType::PSaveCardGroup>();
    EXPECT_EQ(saved->type(), 2);
    EXPECT_EQ(*saved->id_list(), (std::vector<std::int32_t>{11, 501}));
    EXPECT_FALSE(library->isDeckSelecting);
    EXPECT_NE(UIMgr::GetPanel<CardGameLibraryPanel>(), nullptr) << "opened from the main screen, it stays";
}

TEST_F(DeckLibraryTest, OpenedFromTheStagePopUpASaveClosesTheLibrary) {
    state->set_card_data(ListOf<SprotoType::DHCardData>({CardRecord(11, 1), CardRecord(22, 1), CardRecord(501, 1),
                                                          CardRecord(502, 1), CardRecord(503, 1)}));
    Fetch();
    auto data = std::make_shared<CardGameLibraryPanelData>();
    data->chrTableIndex = 0;
    data->typeTableIndex = 0;
    data->showEditor = true;
    data->fromEditor = true;
    CardGameLibraryPanel* library = OpenLibrary(data);
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->isShowEditorDeck);
    EXPECT_EQ(library->_curEditorDeckCount, 5);
    EXPECT_EQ(Slots(library).size(), 5u);
    for (int id : {11, 22, 501, 502}) library->SelectCard(id);
    // While a character deck has unsaved changes the card list keeps its character.
    TapTab(library->cardTabs(), 1);
    EXPECT_EQ(library->_curChrTableIndex, 0);
    EXPECT_EQ(library->cardTabs()->GetActiveTable(), 0);
    library->SelectCard(503);
    library->OnConfirmDeckBtnClick();
    ASSERT_TRUE(StepUntil([&] { return UIMgr::GetPanel<CardGameLibraryPanel>() == nullptr; }, 5));
    auto saved = LastOf<SprotoType::PSaveCardGroup>();
    EXPECT_EQ(saved->chr(), 1);
    EXPECT_EQ(saved->type(), 1);
}

}  // namespace
}  // namespace Norvane
