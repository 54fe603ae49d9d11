/*
 * Turns board numbers into cell views and list records, and passes redraws, placings and fights on
 * to them. InitChessBoard has to run before any of these, because until it stores the list each
 * record lookup gives null and the calls return without drawing. The immediate redraw and the
 * placing share one order: look up cell and record, let the cell draw, then settle the glow.
 * Records are looked up by number on each call, so a changed record shows at the next redraw.
 */
#include "battle/views/CardGameChessBoard.h"

#include "battle/data/MissionModel.h"
#include "battle/data/MissionType.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardBoard.h"
#include "battle/views/IFightingAnimator.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void CardGameChessBoard::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CardGameChessBoard>(kTypeName);
}

// The flag makes the lookup run once, whether Awake or an Init call comes first. Clear lowers it,
// so the next Init call finds the cells again.
void CardGameChessBoard::Bind() {
    if (bound_) return;
    bound_ = true;
    for (std::size_t i = 0; i < board.size(); ++i)
        board[i] = PanelParts::Get<CardGameCardBoard>(gameObject(), "board" + std::to_string(i));
}

CardGameCardBoard* CardGameChessBoard::cell(int boardId) const {
    if (boardId < 0 || boardId >= static_cast<int>(board.size())) return nullptr;
    return board[static_cast<std::size_t>(boardId)].Get();
}

// The bound here is the list's own size, while cell() is bounded by the nine views, so callers
// test both results. The pointer leads into the caller's list: writing through it changes the
// battle's record.
CardGameCardBoardInfo* CardGameChessBoard::record(int boardId) const {
    if (!_boardInfo || boardId < 0 || boardId >= static_cast<int>(_boardInfo->size())) return nullptr;
    return &(*_boardInfo)[static_cast<std::size_t>(boardId)];
}

void CardGameChessBoard::InitChessBoard(CardGameBoard* boardInfo, const std::array<int, 9>& boardState,
                                        const std::array<int, 4>& cardBanState, const Mission* mission,
                                        int sortingOrder, std::shared_ptr<IFightingAnimator> fightingAnimator) {
    Bind();
    _boardInfo = boardInfo;
    _BoardState = boardState;
    _CardBanState = cardBanState;
    _mission = mission;
    _parentSortingLayer = sortingOrder;
    _fightingAnimator = std::move(fightingAnimator);
    for (int i = 0; i < static_cast<int>(board.size()); ++i) {
        CardGameCardBoard* c = cell(i);
        const CardGameCardBoardInfo* r = record(i);
        if (c && r) c->InitBoard(*r, _BoardState[static_cast<std::size_t>(i)], _CardBanState);
    }
}

// Reads the list it is given, not the stored one, so it also works before InitChessBoard. The loop
// stops at the shorter of the views and the list.
void CardGameChessBoard::InitCanDrop(const CardGameBoard& boardInfo) {
    Bind();
    for (std::size_t i = 0; i < board.size() && i < boardInfo.size(); ++i)
        if (CardGameCardBoard* c = board[i].Get()) c->SetBoardCanDrop(boardInfo[i].board_state == CardGameCardBoardInfo::kEmpty);
}

bool CardGameChessBoard::IsHypnotised(const CardGameCardBoardInfo& r) const {
    return _mission && r.board_type == CardGameCardBoardInfo::kEnemy;
}

// Asks the cell for its card view at the moment of the call, so it must come after the cell's own
// refresh. An empty cell has no view and is skipped.
void CardGameChessBoard::ApplyGlow(int boardId) {
    CardGameCardBoard* c = cell(boardId);
    CardGameCardBoardInfo* r = record(boardId);
    CardGameCard* view = c ? c->cardView() : nullptr;
    if (!view || !r) return;
    if (IsHypnotised(*r)) {
        const int mode = _mission ? _mission->type : 0;
        // For an enemy card, a Dreamland stage plays Effect_Hypnosis_Red01 and a Memory stage
        // plays Effect_Hypnosis_Red02.
        const bool capture = mode == static_cast<int>(MissionType::HealingSpace) ||
                             mode == static_cast<int>(MissionType::Dreamland);
        if (Engine::Animator* glow = view->redEffectAnimator())
            glow->Play(capture ? "Effect_Hypnosis_Red01" : "Effect_Hypnosis_Red02", -1, 0);
    } else if (Engine::GameObject* glow = view->redEffect.Get()) {
        glow->SetActive(false);
    }
}

void CardGameChessBoard::RefreshChessBoardImmediately(int boardId) {
    CardGameCardBoard* c = cell(boardId);
    CardGameCardBoardInfo* r = record(boardId);
    if (!c || !r) return;
    c->RefreshBoardImmediately(*r, IsHypnotised(*r) ? CardGameCard::kHypnotised : CardGameCard::kKeepGlows);
    ApplyGlow(boardId);
}

Engine::Routine CardGameChessBoard::RefreshChessBoard(int boardId) {
    CardGameCardBoard* c = cell(boardId);
    CardGameCardBoardInfo* r = record(boardId);
    if (!c || !r) co_return;
    // The routine holds a pointer into the list while it runs, so the list must stay in place
    // until it ends.
    co_await c->RefreshBoard(r);
}

Engine::Routine CardGameChessBoard::DoCardToBoard(int boardId) {
    CardGameCardBoard* c = cell(boardId);
    CardGameCardBoardInfo* r = record(boardId);
    if (!c || !r) co_return;
    // The hypnotised state passed to the cell is fixed before the wait. ApplyGlow looks up cell
    // and record again afterwards, so the glow follows an owner that changed during the animation.
    co_await c->DoCardToBoard(r, IsHypnotised(*r) ? CardGameCard::kHypnotised : CardGameCard::kKeepGlows);
    ApplyGlow(boardId);
}

Engine::Routine CardGameChessBoard::DoFighting(int attackerPos, int attackerDir, int defenderPos, int defenderDir,
                                               int result) {
    CardGameCardBoardInfo* attacker = record(attackerPos);
    CardGameCardBoardInfo* defender = record(defenderPos);
    if (!_fightingAnimator || !attacker || !defender) co_return;
    // The animator lives as long as this fight, whatever happens to the board's set-up.
    std::shared_ptr<IFightingAnimator> animator = _fightingAnimator;
    co_await animator->DoFighting(this, attacker, attackerPos, attackerDir, defender, defenderPos, defenderDir, result);
}

// Reaches the cards through the bound cells, so it has to run before Clear, which empties them.
void CardGameChessBoard::RecycleChessBoardCard() {
    for (auto& c : board)
        if (CardGameCardBoard* cellView = c.Get()) cellView->RecycleBoardCard();
}

// Drops only the cell references; the list, stage and animator stay as InitChessBoard set them.
void CardGameChessBoard::Clear() {
    for (auto& c : board) c = nullptr;
    bound_ = false;
}

}  // namespace Norvane
