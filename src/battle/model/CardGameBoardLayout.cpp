/*
 * Chooses the constant layout of a mode and turns it into the nine cell records a battle starts
 * with. CreateBoard makes its checks before it writes to either output, so a failed call leaves
 * the caller's board and working deck as they were. In the modes with a centre card, that card
 * moves out of the working deck and onto the board.
 */
#include "battle/model/CardGameBoardLayout.h"

#include "battle/data/MissionType.h"
#include "engine/Log.h"

namespace Norvane {
namespace {

bool CardOnCentre(int mode) {
    return mode == static_cast<int>(MissionType::Cognize) || mode == static_cast<int>(MissionType::Memory);
}

}  // namespace

const std::array<int, 9>* CardGameBoardLayout::LayoutOf(int mode) {
    // The enum's underlying type is int, so casting an unknown mode is well defined; it matches no
    // case and ends at the null return.
    switch (static_cast<MissionType>(mode)) {
    case MissionType::HealingSpace:
    case MissionType::Dreamland: return &ChessBoardConfig1;
    case MissionType::Cognize: return &ChessBoardConfig2;
    case MissionType::Memory: return &ChessBoardConfig3;
    }
    return nullptr;
}

const std::array<int, 4>* CardGameBoardLayout::LockedSidesOf(int mode) {
    switch (static_cast<MissionType>(mode)) {
    case MissionType::HealingSpace:
    case MissionType::Dreamland: return &CardBanCfg1;
    case MissionType::Cognize: return &CardBanCfg2;
    case MissionType::Memory: return &CardBanCfg3;
    }
    return nullptr;
}

bool CardGameBoardLayout::CreateBoard(int mode, const std::vector<int>& enemyDeck, CardGameBoard& board,
                                      std::vector<int>& workingEnemyDeck) {
    const std::array<int, 9>* layout = LayoutOf(mode);
    if (!layout) {
        Engine::Log::Error("CardGameBoardLayout: mode {} has no board layout", mode);
        return false;
    }
    // Must come before front() below, which needs a deck with at least one card.
    if (CardOnCentre(mode) && enemyDeck.empty()) {
        Engine::Log::Error("CardGameBoardLayout: a battle of mode {} needs an enemy card for the centre", mode);
        return false;
    }
    workingEnemyDeck = enemyDeck;
    int centreCard = -1;
    if (CardOnCentre(mode)) {
        centreCard = workingEnemyDeck.front();
        workingEnemyDeck.erase(workingEnemyDeck.begin());
    }
    board.clear();
    board.reserve(layout->size());
    for (std::size_t i = 0; i < layout->size(); ++i) {
        CardGameCardBoardInfo& cell = board.emplace_back();
        // A new record starts with card 0, which EmptyIfUsedUp would treat as a card; -1 means
        // none.
        cell.set_cardId(-1);
        cell.board_type = CardGameCardBoardInfo::kNone;
        // The layout numbers are cell states already: 1 is kEmpty and -1 is kOff.
        cell.board_state = (*layout)[i];
        cell.missionId = -1;
        cell.boardId = static_cast<int>(i);
    }
    // Both layouts mark cell 4 as free, so the centre is filled after the loop, which would
    // otherwise overwrite it.
    if (CardOnCentre(mode)) {
        CardGameCardBoardInfo& centre = board[4];
        centre.set_cardId(centreCard);
        centre.board_type = CardGameCardBoardInfo::kEnemy;
        centre.board_state = CardGameCardBoardInfo::kOccupied;
    }
    return true;
}

}  // namespace Norvane
