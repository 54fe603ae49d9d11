// The stage pop-up: the healing stage's start without a play check, Dreamland's main card, a
// character without a deck, a short shared deck, a purchase that leads straight into the battle,
// the quick finish's settlement by status, and a stage whose enemy deck row is missing.
#include "battle/screens/CardGameBattlePanel.h"
#include "battle/screens/CardGameBattlePanelData.h"
#include "battle/screens/CardGameCombatSettlementPanel.h"
#include "battle/screens/CardGameHealingEntrancePanel.h"
#include "battle/views/CardGameCardBoard.h"
#include "battle/views/CardGameChessBoard.h"
#include "ui/widgets/Dropable.h"
#include "battle/screens/CardGameHealingEntrancePanelData.h"
#include "battle/screens/CardGameScreensTestSupport.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardDeckItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PDHBuyGameNum.h"
#include "protocol/SprotoType/PDHGoldGame.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageBox.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace battletest;

// Adds stages, enemy decks and slot rules to the road-screen fixture. Each test sets the server
// state, calls Fetch, opens one stage's pop-up and then calls its button handlers directly.
class StagePopupTest : public RoadScreensTest {
protected:
    // A stage finds its enemy deck through deck1. Stage 101 (type 1) uses the fixed DeckCardTable
    // row 1, and types 2 and 4 use RandomDeckCardTable. Stage 202 names row 29, which is
    // deliberately not written, for the last test.
    void WriteTables() override {
        RoadScreensTest::WriteTables();
        WriteTable("MissionTable",
                   R"({"id":101,"type":1,"chr":2,"cardsId":99,"moneyCards":0,"deck1":1,"rewardDoc":"-1"},)"
                   R"({"id":201,"type":2,"chr":1,"cardsId":55,"moneyCards":3,"deck1":21,"rewardDoc":"500 gold"},)"
                   R"({"id":202,"type":2,"chr":1,"cardsId":55,"moneyCards":3,"deck1":29},)"
                   R"({"id":401,"type":4,"chr":3,"cardsId":66,"moneyCards":0,"deck1":41})");
        WriteTable("DeckCardTable", R"({"id":1,"deckCards":"11;22;33;44"})");
        // The separators matter. Row 41, with semicolons, gives exactly 11, 22, 77 in that order,
        // while row 21, with ampersands, is a choice of four from which stage 201 takes its three
        // moneyCards.
        WriteTable("RandomDeckCardTable",
                   R"({"id":21,"type":2,"randomCards":"11&22&33&44"},{"id":41,"type":4,"randomCards":"11;22;77"})");
        // Characters 2 and 3 have five slots each. The shared deck of type 2 starts with two and
        // opens more by healed cards: the third slot needs 3, the fourth 6 and the fifth 10.
        WriteTable("DeckTable",
                   R"({"id":1,"chr":2,"defaultDeck":5},{"id":2,"chr":3,"defaultDeck":5},)"
                   R"({"id":3,"type":2,"defaultDeck":2,"cardsNeeded":"0;0;3;6;10"})");
    }
    // The tests pass chr -1 for type 2 stages, which play with the shared deck, and a character
    // number for types 1 and 4.
    CardGameHealingEntrancePanel* OpenStage(int type, int chr, int missionId) {
        auto data = std::make_shared<CardGameHealingEntrancePanelData>();
        data->type = type;
        data->chr = chr;
        data->missionId = missionId;
        return Open<CardGameHealingEntrancePanel>(UILevel::Level2, data);
    }
    // Reads the card ids in the order of the shown rows. An empty slot gives 0, and a row without
    // the deck item component is left out, so the length is the number of slots and not of cards.
    std::vector<int> SlotCards(CardGameHealingEntrancePanel* popup) {
        std::vector<int> cards;
        Engine::LoopListView* list = popup->deckList();
        for (int i = 0; list && i < list->shownItemCount(); ++i)
            if (auto* row = list->GetShownItemAt(i)->GetComponent<CardGameCardDeckItem>()) cards.push_back(row->_deckData.cardId);
        return cards;
    }
};

// Follows the healing path from the pop-up to the battle: the character's own deck and the fixed
// enemy deck have to reach the battle panel unchanged and in the same order.
TEST_F(StagePopupTest, AHealingStageHasNoQuickFinishAndStartsWithoutAPlayCheck) {
    state->set_lymj_cardgroup(ListOf<SprotoType::LYMJEachCardGroup>({ChrDeck(2, {11, 22, 33, 44, 55})}));
    state->set_data_detail(ListOf<SprotoType::DHEachDataDetail>({Stage(101, 1, 1)}));
    Fetch();
    CardGameHealingEntrancePanel* popup = OpenStage(1, 2, 101);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->button("quickFinishBtn")->gameObject()->activeSelf());
    EXPECT_EQ(popup->text("tips2")->text(), "");
    EXPECT_EQ(popup->text("rewarddesc")->text(), "") << "rewardDoc -1";
    // -1 marks a stage without a daily play count, which goes with the empty tips2 text above. No
    // plays are set up in this test, yet the start has to succeed.
    EXPECT_EQ(popup->day_left_count, -1);
    EXPECT_EQ(popup->_EnemyDeckCard, (std::vector<int>{11, 22, 33, 44}));
    ASSERT_NE(popup->enemyCard(), nullptr);
    // Outside Dreamland the main card is the stage's own cardsId, even though 99 is not in the
    // enemy deck.
    EXPECT_EQ(popup->enemyCard()->Id(), 99);
    EXPECT_EQ(SlotCards(popup), (std::vector<int>{11, 22, 33, 44, 55}));
    popup->OnStartHealingBtnClick();
    world.StepFrames(2);
    auto* battle = UIMgr::GetPanel<CardGameBattlePanel>();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->mData->playerDeckCardLst, (std::vector<int>{11, 22, 33, 44, 55}));
    EXPECT_EQ(battle->mData->enemyDeckCardLst, (std::vector<int>{11, 22, 33, 44}));
    EXPECT_EQ(UIMgr::GetPanel<CardGameHealingEntrancePanel>(), nullptr) << "the pop-up closes when the battle starts";
}

// For type 4 the shown card comes from the drawn deck and not from the stage row: the draw gives
// 11, 22, 77, so 77 is shown.
TEST_F(StagePopupTest, ADreamlandStagesMainCardIsTheLastCardDrawn) {
    state->set_lymj_cardgroup(ListOf<SprotoType::LYMJEachCardGroup>({ChrDeck(3, {11, 22, 33, 44, 55})}));
    Fetch();
    CardGameHealingEntrancePanel* popup = OpenStage(4, 3, 401);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_EnemyDeckCard, (std::vector<int>{11, 22, 77}));
    EXPECT_EQ(popup->_EnemyShowCardId, 77) << "not the stage's card 66";
    EXPECT_EQ(popup->enemyCard()->Id(), 77);
    // This text has an ASCII colon and no daily total, unlike the stage list's text with its
    // full-width colon and "/5". The two strings cannot be shared.
    EXPECT_EQ(popup->text("tips2")->text(), "今日剩余次数:1");
}

// Slots come from the character's DeckTable row and not from the deck, so a missing deck still
// shows five of them, each with card 0.
TEST_F(StagePopupTest, ACharacterWithoutADeckShowsFiveEmptySlotsAndCannotStart) {
    Fetch();
    CardGameHealingEntrancePanel* popup = OpenStage(1, 2, 101);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(SlotCards(popup), (std::vector<int>(5, 0)));
    popup->OnStartHealingBtnClick();
    world.Step(0.5);
    // The toast is filled with the number of cards needed, 5 for this character; the shared deck
    // test expects the same text with 2.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{DocModel::Instance().GetDocFormatById(7601, 5)}));
    EXPECT_EQ(UIMgr::GetPanel<CardGameBattlePanel>(), nullptr);
}

TEST_F(StagePopupTest, AShortSharedDeckShowsItsCountInRedAndCannotStart) {
    // Two open slots (one healed card a stage names is below the 3 the third slot needs); the
    // deck holds one card.
    state->set_card_data(ListOf<SprotoType::DHCardData>({CardRecord(55, 1)}));
    // One card in the deck, one play and one purchase left. With a play available, the short deck
    // is the only thing that can stop the start.
    state->set_gold_data(Shared({33}, 1, 1));
    Fetch();
    CardGameHealingEntrancePanel* popup = OpenStage(2, -1, 201);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->unlockCount, 2);
    EXPECT_EQ(popup->text("cardcount")->text(), "牌组数量<color=#e43434>1/2</color>");
    EXPECT_EQ(popup->text("rcount")->text(), "0");
    EXPECT_EQ(popup->text("ssrcount")->text(), "1") << "card 33 is an SSR";
    EXPECT_EQ(popup->text("srcount")->text(), "0");
    EXPECT_EQ(popup->text("nowcount")->text(), "0");
    EXPECT_EQ(popup->text("enemyNumbg/enemyNum")->text(), "x3");
    // Only the size is compared, because three cards are taken from the four that row 21 lists.
    EXPECT_EQ(popup->_EnemyDeckCard.size(), 3u);
    ASSERT_NE(popup->boardPreview(), nullptr);
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(popup->boardPreview()->cell(i)->dropable()->candrop) << "a preview takes no card " << i;
    popup->OnStartMemoryBtnClick();
    world.Step(0.5);
    // The number needed is the count of open slots, 2, not the five slots the shared deck can grow
    // to.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{DocModel::Instance().GetDocFormatById(7601, 2)}));
}

TEST_F(StagePopupTest, APurchaseWithEnoughDiamondsLeadsStraightIntoTheBattle) {
    state->set_card_data(ListOf<SprotoType::DHCardData>({CardRecord(55, 1)}));
    // The deck fills both open slots but there are no plays left, so a start has to go through the
    // purchase first.
    state->set_gold_data(Shared({11, 22}, 0, 1));
    Fetch();
    // The answer repeats the deck cards along with the new play, so the gold data it brings still
    // describes a full deck when the battle starts.
    server.SetHandler(SprotoType::PDHBuyGameNum::Tag, Answer<SprotoType::PDHBuyGameNum>(0, [](auto& rsp) {
        auto more = std::make_shared<SprotoType::DeepHypnosisData>();
        more->set_gold_data(Shared({11, 22}, 1, 0));
        rsp.set_data(more);
    }));
    CardGameHealingEntrancePanel* popup = OpenStage(2, -1, 201);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text("cardcount")->text(), "牌组数量<color=#343c49>2/2</color>");
    popup->OnStartMemoryBtnClick();
    world.StepFrames(1);
    ASSERT_NE(MessageBox::Current(), nullptr);
    MessageBox::Current()->current().mCallback(MsgBoxBtnType::OK);
    // Nothing is clicked again after the OK: the answer to the purchase has to carry on with the
    // start by itself.
    ASSERT_TRUE(StepUntil([] { return UIMgr::GetPanel<CardGameBattlePanel>() != nullptr; }, 5));
    EXPECT_EQ(LastOf<SprotoType::PDHBuyGameNum>()->g_type(), 1);
}

TEST_F(StagePopupTest, AQuickFinishReports999AndOpensTheSettlementOnlyOnStatus1) {
    state->set_data_detail(ListOf<SprotoType::DHEachDataDetail>({Stage(201, 1, 1)}));
    Fetch();
    // Status 0 has to come first. The loop closes the pop-up but not the settlement, so a
    // settlement opened by status 1 would still be found in a later pass.
    for (int status : {0, 1}) {
        SCOPED_TRACE(status);
        // The status is captured by value because the handler is stored and runs later, when the
        // request arrives.
        server.SetHandler(SprotoType::PDHGoldGame::Tag,
                          Answer<SprotoType::PDHGoldGame>(0, [status](auto& rsp) { rsp.set_status(status); }));
        CardGameHealingEntrancePanel* popup = OpenStage(2, -1, 201);
        ASSERT_NE(popup, nullptr);
        popup->OnQuickFinishBtnClick();
        // In the second pass LastOf already finds the first pass's request, so it is the pending
        // count that makes the wait last until the new answer is in.
        ASSERT_TRUE(StepUntil([&] { return NetSender::PendingCount() == 0 && LastOf<SprotoType::PDHGoldGame>(); }, 5));
        world.StepFrames(2);
        EXPECT_EQ(LastOf<SprotoType::PDHGoldGame>()->card_num(), 999);
        EXPECT_EQ(UIMgr::GetPanel<CardGameCombatSettlementPanel>() != nullptr, status == 1);
        EXPECT_NE(UIMgr::GetPanel<CardGameHealingEntrancePanel>(), nullptr) << "the pop-up stays";
        UIMgr::ClosePanel<CardGameHealingEntrancePanel>();
        world.StepFrames(2);
    }
}

TEST_F(StagePopupTest, AStageWithoutItsEnemyDeckRowShowsNoStart) {
    // The deck is full and a play is left, so the missing enemy deck row is the only reason for
    // refusing the start.
    state->set_gold_data(Shared({11, 22}, 1, 1));
    Fetch();
    CardGameHealingEntrancePanel* popup = OpenStage(2, -1, 202);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->playable);
    EXPECT_FALSE(popup->button("startMemoryBtn")->gameObject()->activeSelf());
    EXPECT_TRUE(world.LogContains("stage 202 has no RandomDeckCard row 29"));
    // The handler is called although its button is hidden, so the refusal has to be in the handler
    // as well and not only in the button's visibility.
    popup->OnStartMemoryBtnClick();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<CardGameBattlePanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
