#pragma once
// The player's side of a card battle, played as a finger would: on each of the player's turns the
// card and cell a thoughtful player picks (the easy opponent's rule, from the player's seat) are
// dragged by the console from the hand to the board. Shared by the roads that play a battle.

#include "app/testing/EndToEnd.h"
#include "battle/model/CardGameSimulator.h"
#include "battle/screens/CardGameBattlePanel.h"
#include "engine/Ref.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstddef>
#include <string>
#include <gtest/gtest.h>

namespace Norvane {

// Drags until the battle is decided, `maxDrops` cards are down or the player's turn has not come
// in `maxWaits` half-second steps; each card is checked on its cell. `drops` counts the cards put
// down (call it under ASSERT_NO_FATAL_FAILURE).
inline void DragThePlayersMoves(Norvane::App::EndToEnd& e2e, const Engine::Ref<CardGameBattlePanel>& panel, int maxDrops,
                                int& drops, int maxWaits = 200) {
    drops = 0;
    for (int wait = 0; panel && panel->finishedResult == -1 && drops < maxDrops && wait < maxWaits; ++wait) {
        if (!panel->PlayerCanDoChess()) {
            e2e.Run("step 0.5");
            continue;
        }
        const auto move = CardGameSimulator::PlayerMoveByEasyOpponent(panel->battle);
        const auto hand = panel->battle.Hand();
        const auto at = std::find(hand.begin(), hand.end(), move.cardId);
        ASSERT_NE(at, hand.end());
        const std::string moved = e2e.Run(fmt::format(
            "drag chrLoopListView/Content/CardGameFightingCardItem{} chessboardroot/CardGameChessBoard/board{}",
            at - hand.begin() + 1, move.pos));
        ASSERT_EQ(moved.find("error"), std::string::npos) << moved;
        ++drops;
        ASSERT_TRUE(panel) << moved;
        ASSERT_EQ(panel->battle.board()[static_cast<std::size_t>(move.pos)].cardId(), move.cardId) << moved;
    }
}

}  // namespace Norvane
