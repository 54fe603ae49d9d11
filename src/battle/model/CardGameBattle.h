#pragma once
// One card battle as data: the board, the two decks of cards not yet placed, the rule and the
// computer opponent of the mode, whose turn it is, and the steps of a turn. The battle screen
// drives these steps from its turn loop with its waits and animations between them; the
// simulator (CardGameSimulator) drives them without any.
//
// A turn: the side of the cursor names its move (the player by a drop, the computer by
// ComputerMove), Place puts the card on the board, Fight plays the placed card against each
// neighbour in turn (redraw both cells after a fight: a used-up card leaves the board), then
// IsFinished; when over, Result, otherwise NextTurn. The player moves first.
#include "battle/model/CardGameCardBoardInfo.h"
#include "battle/model/CardGameCardHelper.h"
#include "battle/model/ICardGamePlayer.h"
#include "battle/model/ICardGameRule.h"

#include <memory>
#include <span>
#include <vector>

namespace Norvane {

class CardGameBattle {
public:
    static constexpr int kPlayer = 1;
    static constexpr int kComputer = 2;
    // The player places from the first cards of the deck.
    static constexpr std::size_t kHandSize = 5;

    // Set-up: the rule and the opponent of the mode, the board of the mode from the enemy deck
    // (CardGameBoardLayout), the player's deck copied and, when it holds more than five cards,
    // shuffled; the player's turn. False (logged) when the board cannot be built.
    bool Start(int mode, const std::vector<int>& playerDeck, const std::vector<int>& enemyDeck);

    bool started() const { return started_; }
    int mode() const { return mode_; }
    bool playerFirst() const { return true; }
    int cursor() const { return cursor_; }
    // The guide may hand the turn on itself.
    void set_cursor(int cursor) { cursor_ = cursor; }
    int roundTimes() const { return roundTimes_; }

    CardGameBoard& board() { return board_; }
    const CardGameBoard& board() const { return board_; }
    std::vector<int>& playerDeck() { return playerDeck_; }
    const std::vector<int>& playerDeck() const { return playerDeck_; }
    std::vector<int>& enemyDeck() { return enemyDeck_; }
    const std::vector<int>& enemyDeck() const { return enemyDeck_; }
    ICardGameRule& rule() { return *rule_; }
    ICardGamePlayer& opponent() { return *opponent_; }

    // The player's hand: the first five cards of the deck.
    std::span<const int> Hand() const;
    // The player may place that card of the hand on that cell now: the player's turn, an empty cell.
    bool CanPlayerPlace(int pos, int cardId) const;
    // A drop: takes the card out of the player's deck; false when it is not in the hand.
    bool TakePlayerCard(int cardId);
    // The computer's move while its hand holds a card (the opponent takes the card out of the
    // enemy deck), else a skip: pos and cardId -1.
    void ComputerMove(int& pos, int& cardId);

    // Places a card for the side `type` (not for a skip): the cell's owner, card and state.
    void Place(int type, int pos, int cardId);
    // The fight of the card placed in posId against neighbour n: 0 when either cell holds no card
    // (any more); otherwise the rule's result, with the records changed by the rule.
    int Fight(int posId, const CardGameNeighbour& n);

    bool IsFinished() const;
    int Result() const;
    // The next cursor by the rule; one more turn completed.
    void NextTurn();

    // What the outcome report sends for a result: in the capture modes 1 for a win, else 0; in
    // the value modes the enemy cards beaten (the stage's moneyCards less the result).
    static int ReportValue(int mode, int moneyCards, int result);

private:
    int mode_ = 0;
    bool started_ = false;
    int cursor_ = -1;
    int roundTimes_ = 0;
    CardGameBoard board_;
    std::vector<int> playerDeck_;
    std::vector<int> enemyDeck_;
    std::shared_ptr<ICardGameRule> rule_;
    std::unique_ptr<ICardGamePlayer> opponent_;
};

}  // namespace Norvane
