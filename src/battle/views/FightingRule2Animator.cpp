/*
 * Plays a value fight: the hit effects appear at once, the cards' hit animations follow with a
 * timing chosen from the attacker's owner and the result, and both paths then meet at the refresh
 * of the two cells. The refreshes run as coroutines of the board while this routine waits and then
 * clears its effects. The board and the two card views are held as references, because they are
 * needed again after waits during which they may go away.
 */
#include "battle/views/FightingRule2Animator.h"

#include "battle/model/CardGameCardBoardInfo.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardBoard.h"
#include "battle/views/CardGameChessBoard.h"
#include "battle/views/FightingEffects.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/media/Animator.h"

namespace Norvane {
namespace {

// Does nothing when the view is gone or the card has no animator, so callers pass their reference
// without testing it.
void PlayHit(const Engine::Ref<CardGameCard>& view) {
    if (CardGameCard* card = view.Get())
        if (Engine::Animator* a = card->animator()) a->Play(CardGameCard::kHitState, -1, 0);
}

}  // namespace

Engine::Routine FightingRule2Animator::DoFighting(CardGameChessBoard* chessBoard, CardGameCardBoardInfo* attacker,
                                                  int attackerPos, int attackerDir, CardGameCardBoardInfo* defender,
                                                  int defenderPos, int /*defenderDir*/, int result) {
    if (!chessBoard || !attacker || !defender) co_return;
    Engine::Log::Info("DoFighting ");
    // The level is asked first because both records are turned into JSON as arguments, before Info
    // itself could drop the message.
    if (Engine::Log::Enabled(Engine::LogLevel::Info)) Engine::Log::Info("{} --- {}", attacker->ToJson(), defender->ToJson());
    Engine::Ref<CardGameChessBoard> board = chessBoard;
    FightingEffects effects(*chessBoard);
    CardGameCardBoard* attackerCell = chessBoard->cell(attackerPos);
    CardGameCardBoard* defenderCell = chessBoard->cell(defenderPos);
    Engine::Ref<CardGameCard> attackerView = attackerCell ? attackerCell->cardView() : nullptr;
    Engine::Ref<CardGameCard> defenderView = defenderCell ? defenderCell->cardView() : nullptr;
    Engine::Transform* attackerSide = FightingEffects::SideImage(attackerView.Get(), attackerDir);
    // The sides that touch: an attacker striking down (2) meets the defender's side (2 + 2) % 4 =
    // 0, up.
    Engine::Transform* defenderSide = FightingEffects::SideImage(defenderView.Get(), (attackerDir + 2) % 4);
    Engine::Transform* attackerCard = attackerView ? attackerView->transform() : nullptr;
    Engine::Transform* defenderCard = defenderView ? defenderView->transform() : nullptr;

    const bool playerAttacks = attacker->board_type == CardGameCardBoardInfo::kPlayer;
    const bool enemyAttacks = attacker->board_type == CardGameCardBoardInfo::kEnemy;
    // An equal value (2) is shown like a greater one (1); a result of 3 takes the plain hit path.
    const bool greaterOrEqual = result == 1 || result == 2;
    // Blue effects mark the attacker and red ones the defender, whoever owns the cards; an enemy's
    // attack shows them the same way round.
    effects.Show("Effect_ValueBlueHit01", attackerSide);
    effects.Show("Effect_ValueBlueHit02", attackerSide);
    effects.Show("Effect_ValueBlueHit03", attackerCard);
    effects.Show("Effect_ValueBlueHit_Rotation", attackerSide, FightingEffects::DirectionAngle(attackerDir));
    effects.Show("Effect_ValueRedHit01", defenderSide);
    effects.Show("Effect_ValueRedHit02", defenderCard);
    if (playerAttacks && greaterOrEqual) effects.Show("Effect_RedBroken", defenderCard);

    if (playerAttacks && greaterOrEqual) {
        PlayHit(attackerView);
        PlayHit(defenderView);
        // This path waits twice, 0.73333335 + 0.8 = 1.53333335 s before the refresh, against 0.8 s
        // on the other path. The board is tested in between because the break is played after the
        // first wait.
        co_await Engine::WaitSeconds(kHitBeforeBreak);
        if (!board) co_return;
        // The defender breaks.
        if (CardGameCard* card = defenderView.Get())
            if (Engine::Animator* glow = card->redEffectAnimator()) glow->Play("Effect_Hypnosis_Red03", -1, 0);
        co_await Engine::WaitSeconds(kHit);
    } else {
        // A player's smaller card plays its hit state alone. An attacker that is neither the
        // player's nor the enemy's plays none, yet the wait is the same.
        if (playerAttacks) {
            PlayHit(attackerView);
        } else if (enemyAttacks) {
            PlayHit(attackerView);
            PlayHit(defenderView);
        }
        co_await Engine::WaitSeconds(kHit);
    }
    // One test serves both branches, since each ends in a wait.
    if (!board) co_return;

    // Cards whose sides the rule used up fade out and leave their cells meanwhile.
    chessBoard->StartCoroutine(chessBoard->RefreshChessBoard(attackerPos));
    // Started, not awaited, so both cells refresh side by side and the 0.31 s below runs alongside
    // them instead of after them.
    chessBoard->StartCoroutine(chessBoard->RefreshChessBoard(defenderPos));
    co_await Engine::WaitSeconds(kRefresh);
    effects.DestroyAll();
    co_await Engine::NextFrame();
}

}  // namespace Norvane
