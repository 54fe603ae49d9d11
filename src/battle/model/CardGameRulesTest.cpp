// The fight rules: one fight of each kind, the finish tests and the results of both families,
// the turn order and what the factory makes per mode.
#include "battle/BattleTestSupport.h"
#include "battle/model/CardGameDreamlandFightRule.h"
#include "battle/model/CardGameExpFightRule.h"
#include "battle/model/CardGameFactory.h"
#include "battle/model/CardGameGoldFightRule.h"
#include "battle/model/CardGameHealingRule.h"
#include "battle/model/EasyCardGameAI.h"
#include "battle/model/ExpCardGameAI.h"
#include "battle/model/GoldCardGameAI.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using battletest::Cell;
using battletest::Put;
constexpr int Us = CardGameCardBoardInfo::kPlayer;
constexpr int Them = CardGameCardBoardInfo::kEnemy;

// One rule stands for each family: the Dreamland and Memory rules add nothing to the base classes
// they share with these two, so their fights need no cases of their own.
class CardGameRulesTest : public testkit::WorldTest {
protected:
    void SetUp() override { battletest::WriteTable(world, "CardsTable", battletest::EvenCards()); }
    CardGameHealingRule capture;
    CardGameGoldFightRule value;
};

TEST_F(CardGameRulesTest, OneFightChangesTheRecordsAsItsRuleSays) {
    // One row is one fight between the right side of cell 4 and the left side of cell 5, with the
    // records expected afterwards. Rows whose target is not the enemy's expect 0 and no change,
    // however large the attacking side is.
    struct Case {
        const char* name;
        bool valueRule;
        int s, t;               // the attacking and the defending side
        int targetOwner;
        // In the value rows against an enemy card the result tells how the attacking side
        // compares: 1 greater, 2 equal, 3 smaller. The capture rows know only 1 for a capture and
        // 0 for none.
        int result, sAfter, tAfter, ownerAfter;
    } cases[] = {
        {"value, equal", true, 4, 4, Them, 2, 0, 0, Them},
        {"value, greater", true, 6, 3, Them, 1, 0, 0, Them},
        {"value, smaller", true, 2, 7, Them, 3, 0, 5, Them},
        {"capture, equal", false, 5, 5, Them, 0, 5, 5, Them},
        {"capture, greater", false, 6, 5, Them, 1, 6, 5, Us},
        {"capture, smaller", false, 2, 7, Them, 0, 2, 7, Them},
        {"capture, own card", false, 9, 1, Us, 0, 9, 1, Us},
        {"value, own card", true, 9, 1, Us, 0, 9, 1, Us},
        {"capture, no owner", false, 9, 1, CardGameCardBoardInfo::kNone, 0, 9, 1, CardGameCardBoardInfo::kNone},
        {"value, drop preview", true, 9, 1, CardGameCardBoardInfo::kDropPreview, 0, 9, 1,
         CardGameCardBoardInfo::kDropPreview},
    };
    for (const Case& c : cases) {
        // Adds the row's name to each failure message, as all rows run through the same checks.
        SCOPED_TRACE(c.name);
        // Card 11 * s has s on all four sides, so 66 attacks with a 6 and its other sides show
        // whether anything else was touched.
        CardGameCardBoardInfo source = Cell(4, 11 * c.s, Us);
        CardGameCardBoardInfo target = Cell(5, 11 * c.t, c.targetOwner);
        // The cast gives both branches a common type; the two rule classes are unrelated siblings,
        // and the conditional would not compile without it.
        ICardGameRule& rule = c.valueRule ? static_cast<ICardGameRule&>(value) : capture;
        // CheckRule has to come first, on untouched records: it must foretell the code that DoRule
        // returns for the same pair, and DoRule may change the sides or the owner.
        EXPECT_EQ(rule.CheckRule(source, 1, target, 3), c.result) << "the test changes nothing";
        EXPECT_EQ(source.fightingInfo().fightingData[1], c.s);
        EXPECT_EQ(rule.DoRule(source, 1, target, 3), c.result);
        EXPECT_EQ(source.fightingInfo().fightingData[1], c.sAfter);
        EXPECT_EQ(target.fightingInfo().fightingData[3], c.tAfter);
        EXPECT_EQ(target.board_type, c.ownerAfter);
        EXPECT_EQ(source.fightingInfo().fightingData[0], c.s) << "only the fighting sides change";
        EXPECT_EQ(target.fightingInfo().fightingData[1], c.t);
        EXPECT_EQ(target.cardId(), 11 * c.t) << "a captured card keeps its card";
    }
}

TEST_F(CardGameRulesTest, FinishAndResultOfBothFamilies) {
    // Capture: a full board; the player owns six cells, then five.
    CardGameBoard full = battletest::EmptyBoard();
    // Cells 0 to 5 are the player's, exactly the six needed. Handing over cell 5 further down
    // leaves five against four, still a majority but no longer enough.
    for (int i = 0; i < 9; ++i) Put(full, i, 11, i < 6 ? Us : Them);
    // Both decks still hold a card here, so it is the full board alone that ends the battle.
    EXPECT_EQ(capture.CheckFinishRule(full, {11}, {22}), 1);
    EXPECT_EQ(capture.CalcResultRule(true, full, {}, {}), 3);
    Put(full, 5, 11, Them);
    EXPECT_EQ(capture.CalcResultRule(true, full, {}, {}), 1) << "six of the nine cells are needed";

    // Capture: one free cell goes on while a side has cards, and ends when neither has any.
    CardGameBoard oneFree = battletest::EmptyBoard();
    for (int i = 0; i < 8; ++i) Put(oneFree, i, 11, Us);
    EXPECT_EQ(capture.CheckFinishRule(oneFree, {11}, {}), 0);
    EXPECT_EQ(capture.CheckFinishRule(oneFree, {}, {22}), 0);
    EXPECT_EQ(capture.CheckFinishRule(oneFree, {}, {}), 1);
    // Eight owned cells pass the mark of six, and the cell left free does not matter.
    EXPECT_EQ(capture.CalcResultRule(true, oneFree, {}, {}), 3);

    // Value: an empty player deck ends it; an empty enemy deck ends it only without an enemy
    // card on the board.
    CardGameBoard board = battletest::EmptyBoard();
    Put(board, 4, 33, Them);
    // The enemy still has two cards in the deck and one on the board; the player's empty deck is
    // enough.
    EXPECT_EQ(value.CheckFinishRule(board, {}, {22, 33}), 1);
    EXPECT_EQ(value.CheckFinishRule(board, {11}, {}), 0);
    EXPECT_EQ(value.CheckFinishRule(board, {11}, {22}), 0);
    // Writing card -1 without an owner clears the cell, so the same empty enemy deck that went on
    // two lines above now ends the battle.
    Put(board, 4, -1, CardGameCardBoardInfo::kNone);
    EXPECT_EQ(value.CheckFinishRule(board, {11}, {}), 1);
    // Value result: the enemy cards not beaten, in the deck and on the board.
    Put(board, 4, 33, Them);
    // Three cards in the enemy deck and one on the board make 4; the player's own card is not
    // counted.
    EXPECT_EQ(value.CalcResultRule(true, board, {11}, {22, 33, 44}), 4);
    Put(board, 4, -1, CardGameCardBoardInfo::kNone);
    EXPECT_EQ(value.CalcResultRule(true, board, {11}, {}), 0);
}

TEST_F(CardGameRulesTest, TurnsAlternateAndTheFactoryMakesTheModesParts) {
    // The casts are needed because a braced list must have one element type, and the addresses of
    // the two rules have different ones.
    for (const ICardGameRule* rule : {static_cast<const ICardGameRule*>(&capture), static_cast<const ICardGameRule*>(&value)}) {
        const CardGameBoard board = battletest::EmptyBoard();
        EXPECT_EQ(rule->CursorRule(1, board, {}, {}), 2);
        EXPECT_EQ(rule->CursorRule(2, board, {}, {}), 1);
        // A cursor of neither side stays 0, so a battle without a turn does not gain one.
        EXPECT_EQ(rule->CursorRule(0, board, {}, {}), 0);
    }
    auto rule1 = CardGameFactory::CreateRule(1);
    auto rule2 = CardGameFactory::CreateRule(2);
    auto rule3 = CardGameFactory::CreateRule(3);
    auto rule4 = CardGameFactory::CreateRule(4);
    // 9 is no mode and stands for all unknown numbers, which get the HealingSpace parts.
    auto rule9 = CardGameFactory::CreateRule(9);
    // The rule classes are final, so a cast that succeeds proves the exact class. Behaviour could
    // not tell them apart: modes 2 and 3 share one base and add nothing, and so do modes 1 and 4.
    EXPECT_NE(dynamic_cast<CardGameHealingRule*>(rule1.get()), nullptr);
    EXPECT_NE(dynamic_cast<CardGameGoldFightRule*>(rule2.get()), nullptr);
    EXPECT_NE(dynamic_cast<CardGameExpFightRule*>(rule3.get()), nullptr);
    EXPECT_NE(dynamic_cast<CardGameDreamlandFightRule*>(rule4.get()), nullptr);
    EXPECT_NE(dynamic_cast<CardGameHealingRule*>(rule9.get()), nullptr);
    // The temporary opponent lives until the end of the full expression, so the raw pointer is
    // valid for the cast. The rule is passed as a copy of the shared pointer, and rule1 stays
    // usable.
    EXPECT_NE(dynamic_cast<EasyCardGameAI*>(CardGameFactory::CreateAI(1, rule1).get()), nullptr);
    EXPECT_NE(dynamic_cast<GoldCardGameAI*>(CardGameFactory::CreateAI(2, rule2).get()), nullptr);
    EXPECT_NE(dynamic_cast<ExpCardGameAI*>(CardGameFactory::CreateAI(3, rule3).get()), nullptr);
    EXPECT_NE(dynamic_cast<EasyCardGameAI*>(CardGameFactory::CreateAI(4, rule4).get()), nullptr);
    EXPECT_NE(dynamic_cast<EasyCardGameAI*>(CardGameFactory::CreateAI(9, rule9).get()), nullptr);
    // rule1 is still alive here, so a new rule cannot reuse its address and the pointers are bound
    // to differ.
    EXPECT_NE(CardGameFactory::CreateRule(1), rule1) << "every call makes a new rule";
}

}  // namespace
}  // namespace Norvane
