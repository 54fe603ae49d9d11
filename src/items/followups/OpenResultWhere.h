#pragma once
// Where the draw result screen was opened from.
namespace Norvane {

enum class OpenResultWhere : int {
    Lottery = 0,  // the draw itself
    BagComp = 1,  // a piece composed in the bag
};

}  // namespace Norvane
