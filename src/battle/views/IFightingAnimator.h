#pragma once
// How a fight between the card just placed and a neighbour is shown on the chess board. One
// animator per stage, made by the factory from the mode (CardGameFactory::CreateFightingAnimator):
// FightingRule1Animator for the capture rule, FightingRule2Animator for the value rule. Animators
// hold nothing; every fight is its own routine, which the battle screen awaits, so the waits of
// the fights are the pace of the battle.
//
// The arguments: the attacker's record and cell (the card placed), its fighting side (0 up,
// 1 right, 2 down, 3 left), the defender's record and cell and its facing side (not used), and
// the rule's non-zero result (capture: 1 captured; value: 1 greater, 2 equal, 3 smaller). The
// records are those of the board list, already changed by the rule, and outlive the routine.
#include "engine/Routine.h"

namespace Norvane {

class CardGameCardBoardInfo;
class CardGameChessBoard;

class IFightingAnimator {
public:
    virtual ~IFightingAnimator() = default;
    virtual Engine::Routine DoFighting(CardGameChessBoard* chessBoard, CardGameCardBoardInfo* attacker, int attackerPos,
                                       int attackerDir, CardGameCardBoardInfo* defender, int defenderPos,
                                       int defenderDir, int result) = 0;
};

}  // namespace Norvane
