#pragma once
// The value fight (modes 2 and 3): hit effects on both fighting sides and cards, then the cards'
// hit state ("Effect_HypnosisHit01"): a player's card that was greater or equal hits, the
// defender takes it, and after 0.73333335 s the defender breaks ("Effect_Hypnosis_Red03") for
// 0.8 s; otherwise 0.8 s of hits (the player's smaller card alone, or an enemy's card and its
// target). Then both cells start their animated refresh (a used-up card leaves 0.3 s later) and
// after 0.31 s the effects go and one frame passes: 1.8433 s or 1.11 s, plus a frame.
#include "battle/views/IFightingAnimator.h"

namespace Norvane {

class FightingRule2Animator : public IFightingAnimator {
public:
    static constexpr double kHitBeforeBreak = 0.73333335;
    static constexpr double kHit = 0.8;
    static constexpr double kRefresh = 0.31;

    Engine::Routine DoFighting(CardGameChessBoard* chessBoard, CardGameCardBoardInfo* attacker, int attackerPos,
                               int attackerDir, CardGameCardBoardInfo* defender, int defenderPos, int defenderDir,
                               int result) override;
};

}  // namespace Norvane
