#pragma once
// The 3x3 board on screen: nine cell views (CardGameCardBoard, "board0" to "board8" of the
// template "Prefabs/UI/Cards/CardGameChessBoard", row by row from the top left) bound to the
// board list of a battle. The battle screen sets it up at the start of every battle, redraws
// cells, plays the placing of a card and every fight through it; the stage pop-up uses it as a
// still preview (no stage, no animator).
//
// A cell is drawn hypnotised when the board has a stage and the cell's owner is the enemy: its
// card glows (`infected` 3) and its glow's animator plays "Effect_Hypnosis_Red01" in the capture
// modes (1 and 4), else "Effect_Hypnosis_Red02"; every other cell's card has its glow hidden.
//
// The board list is the caller's (the same records); the board keeps a pointer to it, which must
// outlive the set-up. Records handed to the routines are records of that list.
#include "battle/model/CardGameCardBoardInfo.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIElement.h"

#include <array>
#include <memory>
#include <string>

namespace Norvane {

struct Mission;
class CardGameCardBoard;
class IFightingAnimator;

class CardGameChessBoard : public UIComponent {
public:
    static constexpr const char* kTypeName = "CardGameChessBoard";
    static constexpr const char* kTemplate = "Prefabs/UI/Cards/CardGameChessBoard";
    static void RegisterType();

    // Keeps the six and sets up cell i with record i, state i and the locked sides.
    void InitChessBoard(CardGameBoard* boardInfo, const std::array<int, 9>& boardState,
                        const std::array<int, 4>& cardBanState, const Mission* mission, int sortingOrder,
                        std::shared_ptr<IFightingAnimator> fightingAnimator);
    // Cell i accepts drops exactly when record i is empty.
    void InitCanDrop(const CardGameBoard& boardInfo);
    // Redraws the cell of record boardId at once (a used-up card leaves the record), then its glow.
    void RefreshChessBoardImmediately(int boardId);
    // The cell's animated refresh (no glow).
    Engine::Routine RefreshChessBoard(int boardId);
    // The placing of the card on cell boardId (the dropped view is already in the cell); then
    // the glow. Writes nothing into the list.
    Engine::Routine DoCardToBoard(int boardId);
    // The stage animator's fight; ends when it ends. Nothing without an animator.
    Engine::Routine DoFighting(int attackerPos, int attackerDir, int defenderPos, int defenderDir, int result);
    // Every cell returns its card view to the pool.
    void RecycleChessBoardCard();

    // Whether a record's cell is drawn hypnotised on this board.
    bool IsHypnotised(const CardGameCardBoardInfo& record) const;

    CardGameCardBoard* cell(int boardId) const;
    CardGameCardBoardInfo* record(int boardId) const;
    CardGameBoard* boardInfo() const { return _boardInfo; }
    const Mission* mission() const { return _mission; }
    int parentSortingLayer() const { return _parentSortingLayer; }
    IFightingAnimator* fightingAnimator() const { return _fightingAnimator.get(); }

    std::array<Engine::Ref<CardGameCardBoard>, 9> board;

    std::string ComponentName() const override { return kTypeName; }
    void Clear();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    void ApplyGlow(int boardId);

    CardGameBoard* _boardInfo = nullptr;
    std::array<int, 9> _BoardState{};
    std::array<int, 4> _CardBanState{};
    const Mission* _mission = nullptr;
    int _parentSortingLayer = 0;
    std::shared_ptr<IFightingAnimator> _fightingAnimator;
    bool bound_ = false;
};

}  // namespace Norvane
