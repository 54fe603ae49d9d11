/*
 * Plays a capture fight as one coroutine with three timed steps: the opening effects, the colour
 * change on the losing card, and the redraw of both cells. The effects all go through one
 * FightingEffects object that lives in the routine and is told to destroy them at the end. The
 * board can disappear during a wait, so the routine tests its own reference before it goes on to
 * the colour change and again before the redraw.
 */
#include "battle/views/FightingRule1Animator.h"

#include "battle/model/CardGameCardBoardInfo.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardBoard.h"
#include "battle/views/CardGameChessBoard.h"
#include "battle/views/FightingEffects.h"
#include "engine/Log.h"
#include "engine/Ref.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

// Gives null when the position has no cell or the cell shows no card. DoFighting calls it after a
// wait, so the card is looked up afresh instead of being kept from the start.
Engine::Transform* CardOf(CardGameChessBoard* board, int pos) {
    CardGameCardBoard* cell = board->cell(pos);
    CardGameCard* view = cell ? cell->cardView() : nullptr;
    return view ? view->transform() : nullptr;
}

}  // namespace

Engine::Routine FightingRule1Animator::DoFighting(CardGameChessBoard* chessBoard, CardGameCardBoardInfo* attacker,
                                                  int attackerPos, int attackerDir, CardGameCardBoardInfo* defender,
                                                  int defenderPos, int /*defenderDir*/, int result) {
    if (!chessBoard || !attacker || !defender) co_return;
    Engine::Log::Info("DoFighting ");
    // Taken before the first wait: on resuming, this reference can tell whether the board still
    // exists, which the raw pointer cannot.
    Engine::Ref<CardGameChessBoard> board = chessBoard;
    FightingEffects effects(*chessBoard);
    CardGameCardBoard* attackerCell = chessBoard->cell(attackerPos);
    CardGameCardBoard* defenderCell = chessBoard->cell(defenderPos);
    Engine::Transform* attackerSide = FightingEffects::SideImage(attackerCell ? attackerCell->cardView() : nullptr, attackerDir);
    // The defender fights with the side opposite the attacker's: direction 1 (right) gives (1 + 2)
    // % 4 = 3 (left), and 3 gives 1.
    Engine::Transform* defenderSide =
        FightingEffects::SideImage(defenderCell ? defenderCell->cardView() : nullptr, (attackerDir + 2) % 4);
    const int attackerNumber = FightingEffects::EffectNumber(*attacker);
    const int defenderNumber = FightingEffects::EffectNumber(*defender);
    const float angle = FightingEffects::DirectionAngle(attackerDir);
    // The 0 is a fixed part of the name, so effect number 3 asks for "Effect_Value03_Appear".
    effects.Show(fmt::format("Effect_Value0{}_Appear", attackerNumber), attackerSide);
    effects.Show(fmt::format("Effect_Value0{}_Appear", defenderNumber), defenderSide);
    const bool attackerWins = result == 1 || result == 2;
    if (attackerWins) {
        effects.Show(fmt::format("Effect_Value0{}_Hit", attackerNumber), defenderSide);
        effects.Show("Effect_Value_Rotation", attackerSide, angle);
    } else {
        effects.Show(fmt::format("Effect_Value0{}_Hit", defenderNumber), attackerSide);
        // Half a turn more than the attacker's angle, so that the effect points back at the
        // attacker: 90 would become 270.
        effects.Show("Effect_Value_Rotation", defenderSide, angle + 180);
    }
    co_await Engine::WaitSeconds(kAppear);
    if (!board) co_return;

    // The colour of the loser's cell turns to the winner's.
    if (attacker->board_type == CardGameCardBoardInfo::kPlayer) {
        // The effect goes on the loser's card, so the position changes with the outcome and the
        // colours with the attacker's owner. A record of any other board type gets no colour
        // effect but keeps the same waits.
        if (attackerWins) effects.Show("Effect_RedToBlue", CardOf(chessBoard, defenderPos));
        else effects.Show("Effect_BlueToRed", CardOf(chessBoard, attackerPos));
    } else if (attacker->board_type == CardGameCardBoardInfo::kEnemy) {
        if (attackerWins) effects.Show("Effect_BlueToRed", CardOf(chessBoard, defenderPos));
        else effects.Show("Effect_RedToBlue", CardOf(chessBoard, attackerPos));
    }
    co_await Engine::WaitSeconds(kColourChange);
    if (!board) co_return;

    // The records already hold the new owner, so redrawing before the colour effect has had its
    // time would give the outcome away early.
    chessBoard->RefreshChessBoardImmediately(attackerPos);
    chessBoard->RefreshChessBoardImmediately(defenderPos);
    co_await Engine::WaitSeconds(kRedrawn);
    effects.DestroyAll();
    co_await Engine::NextFrame();
}

}  // namespace Norvane
