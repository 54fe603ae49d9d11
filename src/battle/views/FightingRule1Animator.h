#pragma once
// The capture fight (modes 1 and 4): the two fighting sides light up with the effect number of
// each card, the winner's hit lands on the loser's side and its rotation effect turns toward it;
// after 1.0666667 s the loser's cell changes colour (to the player's "Effect_RedToBlue", to the
// enemy's "Effect_BlueToRed"); after 0.41666666 s both cells are redrawn (the captured card
// shows its new owner); after 1 s more the effects go and one frame passes. About 2.48 s plus a
// frame. The attacker wins on a result of 1 or 2.
#include "battle/views/IFightingAnimator.h"

namespace Norvane {

class FightingRule1Animator : public IFightingAnimator {
public:
    static constexpr double kAppear = 1.0666667;
    static constexpr double kColourChange = 0.41666666;
    static constexpr double kRedrawn = 1.0;

    Engine::Routine DoFighting(CardGameChessBoard* chessBoard, CardGameCardBoardInfo* attacker, int attackerPos,
                               int attackerDir, CardGameCardBoardInfo* defender, int defenderPos, int defenderDir,
                               int result) override;
};

}  // namespace Norvane
