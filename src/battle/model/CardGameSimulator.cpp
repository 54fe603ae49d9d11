/*
 * Runs a battle as a loop over one CardGameBattle, which holds the board, the decks and the
 * cursor. In each turn a move is chosen, the card is placed, it fights its neighbours in order,
 * and used-up cards leave the board. Only then is the finish tested, and the turn passes on if the
 * battle continues. The player's moves come from a script or from the easy opponent, which is
 * shown a mirrored copy of the board so that it plays the other side.
 */
#include "battle/model/CardGameSimulator.h"

#include "battle/model/CardGameFactory.h"
#include "battle/model/EasyCardGameAI.h"
#include "engine/Log.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

// Exchanges player and enemy; no owner and the drop preview come back unchanged.
int Mirrored(int owner) {
    if (owner == CardGameCardBoardInfo::kPlayer) return CardGameCardBoardInfo::kEnemy;
    if (owner == CardGameCardBoardInfo::kEnemy) return CardGameCardBoardInfo::kPlayer;
    return owner;
}

}  // namespace

// The opponent gets copies of the board and the hand, so asking for a move leaves the battle's
// deck and owners as they were; Play takes the card from the deck afterwards.
CardGameSimulator::Move CardGameSimulator::PlayerMoveByEasyOpponent(CardGameBattle& battle) {
    CardGameBoard mirror;
    mirror.reserve(battle.board().size());
    for (const CardGameCardBoardInfo& cell : battle.board()) {
        CardGameCardBoardInfo& m = mirror.emplace_back(cell);
        m.board_type = Mirrored(cell.board_type);
        // The opponent takes every cell without an owner for a free one: off the board is not.
        if (cell.board_state == CardGameCardBoardInfo::kOff) m.board_type = CardGameCardBoardInfo::kDropPreview;
        // Copying a cell makes fresh side values from the card's row, so the current ones are
        // written over them. Without this a side worn down from 7 to 5 would be weighed as 7
        // again.
        if (cell.cardId() != -1) m.fightingInfo().fightingData = cell.fightingInfo().fightingData;
    }
    const std::span<const int> hand = battle.Hand();
    // A copy, because Do removes the card it plays from the vector it is given.
    std::vector<int> cards(hand.begin(), hand.end());
    EasyCardGameAI player(CardGameFactory::CreateRule(battle.mode()));
    Move move;
    player.Do(mirror, cards, move.pos, move.cardId);
    return move;
}

CardGameSimulator::Outcome CardGameSimulator::Play(int mode, const std::vector<int>& playerDeck,
                                                   const std::vector<int>& enemyDeck, const Options& options) {
    Outcome outcome;
    CardGameBattle battle;
    if (!battle.Start(mode, playerDeck, enemyDeck)) {
        outcome.error = fmt::format("a battle of mode {} cannot be set up", mode);
        return outcome;
    }
    std::size_t nextMove = 0;
    std::array<CardGameNeighbour, 4> neighbours;
    for (int turn = 0; turn < options.maxTurns; ++turn) {
        Turn played;
        played.cursor = battle.cursor();
        if (battle.cursor() == CardGameBattle::kPlayer) {
            // With an empty deck the turn is a skip: the position stays -1 and no scripted move is
            // used up.
            if (!battle.playerDeck().empty()) {
                Move move;
                if (!options.scripted) {
                    move = PlayerMoveByEasyOpponent(battle);
                } else if (nextMove < options.playerMoves.size()) {
                    move = options.playerMoves[nextMove++];
                    if (!battle.CanPlayerPlace(move.pos, move.cardId)) {
                        // nextMove has already been raised, so the message counts from 1: the
                        // second entry of the list is reported as move 2.
                        outcome.error = fmt::format("move {} (card {} on cell {}) cannot be played", nextMove,
                                                    move.cardId, move.pos);
                        return outcome;
                    }
                } else {
                    outcome.error = fmt::format("the player's moves ended after {}", nextMove);
                    return outcome;
                }
                // The move counts only once the card has left the deck; otherwise the turn stays a
                // skip and nothing is placed.
                if (move.cardId != -1 && battle.TakePlayerCard(move.cardId)) {
                    played.pos = move.pos;
                    played.cardId = move.cardId;
                }
            }
        } else {
            battle.ComputerMove(played.pos, played.cardId);
        }

        if (played.pos != -1) {
            battle.Place(played.cursor, played.pos, played.cardId);
            // Only the first count entries belong to this cell; the array is reused, and the rest
            // may be left from an earlier turn.
            const int count = CardGameCardHelper::GetNeighbours(played.pos, neighbours);
            for (int i = 0; i < count; ++i) {
                const CardGameNeighbour& n = neighbours[static_cast<std::size_t>(i)];
                const int r = battle.Fight(played.pos, n);
                if (r == 0) continue;
                // The fight's redraw of both cells: a used-up card leaves the board.
                battle.board()[static_cast<std::size_t>(played.pos)].EmptyIfUsedUp();
                battle.board()[static_cast<std::size_t>(n.boardId)].EmptyIfUsedUp();
                if (options.recordTurns) played.fights.push_back(Fight{played.pos, n.side, n.boardId, n.facingSide, r});
            }
        }
        ++outcome.turns;
        if (options.recordTurns) outcome.turnLog.push_back(std::move(played));

        // Tested before the turn passes, so the card just placed has had its fights when an
        // emptied deck ends the battle.
        if (battle.IsFinished()) {
            outcome.finished = true;
            outcome.result = battle.Result();
            outcome.reportValue = CardGameBattle::ReportValue(mode, options.moneyCards, outcome.result);
            return outcome;
        }
        battle.NextTurn();
    }
    // Giving up leaves finished false, but the turn count and the log of the turns played are
    // still returned.
    outcome.error = fmt::format("the battle was still going after {} turns", options.maxTurns);
    Engine::Log::Warn("CardGameSimulator: {}", outcome.error);
    return outcome;
}

}  // namespace Norvane
