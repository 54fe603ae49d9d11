#pragma once
// One cell of the 3x3 board: its index, whether it takes part in the battle and holds a card, the
// card, its owner and the card's current side values. The battle, its rule and the board view work
// on the same records; an opponent weighing a move and a cell view drawing one work on copies.
//
// A copy takes the cell, the card and the owner but fresh side values from the card's table row
// (what a value fight lowered on the original is not carried over). Writing -1 as the card drops
// the side values; writing another card makes them from its row when the record has none and
// keeps them otherwise. Side values that are read before any exist are made from the row then.
// A card without a Cards row has side values of 0 (logged), so it counts as used up.
#include "battle/model/CardGameFightInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace Norvane {

class CardGameCardBoardInfo {
public:
    // Cell states.
    static constexpr int kEmpty = 1;
    static constexpr int kOccupied = 0;
    static constexpr int kOff = -1;
    // Owners.
    static constexpr int kNone = 0;
    static constexpr int kPlayer = 1;
    static constexpr int kEnemy = 2;
    static constexpr int kDropPreview = 3;

    // Every field 0, no side values.
    CardGameCardBoardInfo() = default;
    CardGameCardBoardInfo(const CardGameCardBoardInfo& other);
    CardGameCardBoardInfo(CardGameCardBoardInfo&&) noexcept = default;
    CardGameCardBoardInfo& operator=(CardGameCardBoardInfo&&) noexcept = default;
    CardGameCardBoardInfo& operator=(const CardGameCardBoardInfo&) = delete;

    int boardId = 0;      // 0 to 8, the position in the board list
    int board_state = 0;  // kEmpty, kOccupied or kOff
    int missionId = 0;    // a stage whose card an empty cell view shows; -1 on every battle board
    int board_type = 0;   // kNone, kPlayer, kEnemy or kDropPreview

    int cardId() const { return cardId_; }
    void set_cardId(int id);

    // The side values, made from the card's row when there are none.
    CardGameFightInfo& fightingInfo();
    const CardGameFightInfo& fightingInfo() const;
    bool HasFightingInfo() const { return fightingInfo_.has_value(); }
    // Drops the side values. Only none may be written: any other value logs "Must be set to null"
    // and drops them all the same.
    void set_fightingInfo(const CardGameFightInfo* value);

    // A used-up card (a side below 1) leaves its cell, which is empty again. What a cell view
    // does whenever it draws a cell that holds a card; true when the cell was emptied.
    bool EmptyIfUsedUp();

    // The record as indented JSON, for the log (the side values only when it has some).
    std::string ToJson() const;

private:
    int cardId_ = 0;
    mutable std::optional<CardGameFightInfo> fightingInfo_;
};

// The nine cells of a battle, in index order.
using CardGameBoard = std::vector<CardGameCardBoardInfo>;

}  // namespace Norvane
