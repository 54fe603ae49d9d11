#pragma once
// The current side values of a card on the board, in side order: 0 up, 1 right, 2 down, 3 left
// (the order of every side array of the card battle). They start as the card's table values; the
// value rules lower them during a battle.
#include <array>

namespace Norvane {

struct CardGameFightInfo {
    std::array<int, 4> fightingData{};
};

}  // namespace Norvane
