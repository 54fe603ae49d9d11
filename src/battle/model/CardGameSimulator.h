#pragma once
// Plays one whole card battle headless, both sides, turn by turn as the battle screen does but
// without waits or views: the computer by the mode's opponent, the player by a list of moves or,
// without one, by the easy opponent playing the player's cards. Every random draw comes from
// Engine::Random, so one seed replays a battle move for move.
//
//   CardGameSimulator::Options options;                 // the player by the easy opponent
//   auto outcome = CardGameSimulator::Play(mission->type, playerDeck, enemyDeck, options);
//   if (outcome.finished) proxy->RequestFinishHealing(mission->id, CardGameBattle::ReportValue(...));
#include "battle/model/CardGameBattle.h"

#include <array>
#include <string>
#include <vector>

namespace Norvane {

class CardGameSimulator {
public:
    struct Move {
        int pos = -1;
        int cardId = -1;
    };
    struct Fight {
        int attackerPos = 0;
        int attackerSide = 0;
        int defenderPos = 0;
        int defenderSide = 0;
        int result = 0;
        bool operator==(const Fight&) const = default;
    };
    // One turn: whose, the card placed (-1, -1 a skip) and the fights it played.
    struct Turn {
        int cursor = 0;
        int pos = -1;
        int cardId = -1;
        std::vector<Fight> fights;
        bool operator==(const Turn&) const = default;
    };
    struct Options {
        // The player's moves in order; without them (scripted false) the easy opponent plays the
        // player's hand. A scripted move that cannot be played ends the simulation with an error.
        bool scripted = false;
        std::vector<Move> playerMoves;
        // The stage's moneyCards, for the report value of the value modes.
        int moneyCards = 0;
        bool recordTurns = true;
        // A battle still going after this many turns is given up (reported as an error).
        int maxTurns = 200;
    };
    struct Outcome {
        bool finished = false;
        std::string error;     // why the battle did not finish
        int result = 0;        // the rule's result
        int reportValue = 0;   // what the outcome report sends
        int turns = 0;
        std::vector<Turn> turnLog;
    };

    static Outcome Play(int mode, const std::vector<int>& playerDeck, const std::vector<int>& enemyDeck,
                        const Options& options);
    // The player's move by the easy opponent: on a copy of the board seen from the player's side
    // (owners exchanged, cells off the board not free), from the hand. -1, -1 when none.
    static Move PlayerMoveByEasyOpponent(CardGameBattle& battle);
};

}  // namespace Norvane
