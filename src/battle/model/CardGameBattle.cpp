/*
 * Holds the state of one battle and leaves the mode's decisions to the rule and opponent that
 * Start creates. The hand is not a list of its own but the front of the player's deck, so removing
 * a placed card brings the next one into reach. Start must have succeeded before NextTurn, which
 * calls the rule directly, while IsFinished and Result answer false and 0 without it.
 */
#include "battle/model/CardGameBattle.h"

#include "battle/data/MissionType.h"
#include "battle/model/CardGameBoardLayout.h"
#include "battle/model/CardGameCaptureRule.h"
#include "battle/model/CardGameFactory.h"
#include "core/util/IEnumerableExtension.h"

#include <algorithm>

namespace Norvane {

bool CardGameBattle::Start(int mode, const std::vector<int>& playerDeck, const std::vector<int>& enemyDeck) {
    // Cleared first, so a failed set-up counts as not started even when an earlier battle was
    // running.
    started_ = false;
    if (!CardGameBoardLayout::CreateBoard(mode, enemyDeck, board_, enemyDeck_)) return false;
    mode_ = mode;
    rule_ = CardGameFactory::CreateRule(mode);
    opponent_ = CardGameFactory::CreateAI(mode, rule_);
    cursor_ = playerFirst() ? kPlayer : kComputer;
    roundTimes_ = 0;
    playerDeck_ = playerDeck;
    // Up to five cards are all in the hand, so their order is kept; with seven, the shuffle
    // decides which five can be played first.
    if (playerDeck_.size() > kHandSize) IEnumerableExtension::RandomSort(playerDeck_);
    started_ = true;
    return true;
}

std::span<const int> CardGameBattle::Hand() const {
    // This is a view into the deck, so a change to the deck's size makes it stale. With three
    // cards left the hand is those three.
    return std::span<const int>(playerDeck_).first(std::min(kHandSize, playerDeck_.size()));
}

bool CardGameBattle::CanPlayerPlace(int pos, int cardId) const {
    if (!started_ || cursor_ != kPlayer || pos < 0 || static_cast<std::size_t>(pos) >= board_.size()) return false;
    if (board_[static_cast<std::size_t>(pos)].board_state != CardGameCardBoardInfo::kEmpty) return false;
    const std::span<const int> hand = Hand();
    return std::find(hand.begin(), hand.end(), cardId) != hand.end();
}

bool CardGameBattle::TakePlayerCard(int cardId) {
    const std::span<const int> hand = Hand();
    const auto at = std::find(hand.begin(), hand.end(), cardId);
    if (at == hand.end()) return false;
    // The hand starts at the deck's first card, so an offset in one is the same offset in the
    // other. Taking index 2 moves the card at index 5, if there is one, to the hand's last place.
    playerDeck_.erase(playerDeck_.begin() + (at - hand.begin()));
    return true;
}

void CardGameBattle::ComputerMove(int& pos, int& cardId) {
    pos = -1;
    cardId = -1;
    if (started_ && !enemyDeck_.empty()) opponent_->Do(board_, enemyDeck_, pos, cardId);
}

void CardGameBattle::Place(int type, int pos, int cardId) {
    // Also catches the position -1 of a skipped move.
    if (pos < 0 || static_cast<std::size_t>(pos) >= board_.size()) return;
    CardGameCardBoardInfo& cell = board_[static_cast<std::size_t>(pos)];
    cell.board_type = type;
    // Relies on the cell holding -1 before: set_cardId keeps side values that are already there,
    // so the new card would otherwise fight with the old card's sides.
    cell.set_cardId(cardId);
    cell.board_state = CardGameCardBoardInfo::kOccupied;
}

int CardGameBattle::Fight(int posId, const CardGameNeighbour& n) {
    if (posId < 0 || static_cast<std::size_t>(posId) >= board_.size() || n.boardId < 0 ||
        static_cast<std::size_t>(n.boardId) >= board_.size())
        return 0;
    CardGameCardBoardInfo& source = board_[static_cast<std::size_t>(posId)];
    CardGameCardBoardInfo& target = board_[static_cast<std::size_t>(n.boardId)];
    // Only the placed card attacks, and only a card: a cell emptied by an earlier fight's redraw
    // attacks nothing.
    if (source.board_state != CardGameCardBoardInfo::kOccupied || target.board_state != CardGameCardBoardInfo::kOccupied)
        return 0;
    return rule_->DoRule(source, n.side, target, n.facingSide);
}

bool CardGameBattle::IsFinished() const {
    return started_ && rule_->CheckFinishRule(board_, playerDeck_, enemyDeck_) == 1;
}

int CardGameBattle::Result() const {
    return started_ ? rule_->CalcResultRule(playerFirst(), board_, playerDeck_, enemyDeck_) : 0;
}

void CardGameBattle::NextTurn() {
    cursor_ = rule_->CursorRule(cursor_, board_, playerDeck_, enemyDeck_);
    ++roundTimes_;
}

int CardGameBattle::ReportValue(int mode, int moneyCards, int result) {
    // In the value modes moneyCards 8 and result 3 report 5; in the capture modes the same result
    // 3 is kWon and reports 1.
    if (mode == static_cast<int>(MissionType::Cognize) || mode == static_cast<int>(MissionType::Memory))
        return moneyCards - result;
    return result == CardGameCaptureRule::kWon ? 1 : 0;
}

}  // namespace Norvane
