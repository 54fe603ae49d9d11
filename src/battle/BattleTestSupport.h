#pragma once
// Test support of the card-battle tests: tables written into a test world's content folder and a
// set of cards whose four sides all hold one value.
#include "battle/model/CardGameCardBoardInfo.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"
#include "testkit/WorldContent.h"

#include <filesystem>
#include <string>

namespace Norvane::battletest {

using testkit::WriteTable;

// A Cards row with its sides in side order (up, right, down, left).
inline std::string CardRow(int id, int up, int right, int down, int left, int articleId = 0) {
    return "{\"id\":" + std::to_string(id) + ",\"articleId\":" + std::to_string(articleId) + ",\"up\":" +
           std::to_string(up) + ",\"right\":" + std::to_string(right) + ",\"down\":" + std::to_string(down) +
           ",\"left\":" + std::to_string(left) + "}";
}

// Cards 11, 22, ..., 99: every side of card 11 * v holds v.
inline std::string EvenCards() {
    std::string rows;
    for (int v = 1; v <= 9; ++v) rows += (v > 1 ? "," : "") + CardRow(11 * v, v, v, v, v);
    return rows;
}

// A cell of a board holding a card of an owner (occupied), or empty when the card is -1.
inline CardGameCardBoardInfo Cell(int boardId, int cardId, int owner) {
    CardGameCardBoardInfo cell;
    cell.boardId = boardId;
    cell.missionId = -1;
    cell.set_cardId(cardId);
    cell.board_type = owner;
    cell.board_state = cardId == -1 ? CardGameCardBoardInfo::kEmpty : CardGameCardBoardInfo::kOccupied;
    return cell;
}

// Nine empty cells, all on the board.
inline CardGameBoard EmptyBoard() {
    CardGameBoard board;
    for (int i = 0; i < 9; ++i) board.push_back(Cell(i, -1, CardGameCardBoardInfo::kNone));
    return board;
}

// Puts a card of an owner into a cell of the board.
inline void Put(CardGameBoard& board, int boardId, int cardId, int owner) {
    board[static_cast<std::size_t>(boardId)] = Cell(boardId, cardId, owner);
}

}  // namespace Norvane::battletest
