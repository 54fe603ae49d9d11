#pragma once
// A move the easy opponent weighs: a cell, a card (-1 for none) and its weight.
namespace Norvane {

struct BoardWeightInfo {
    int posId = 0;
    int cardId = -1;
    int weight = 0;
};

}  // namespace Norvane
