#pragma once
// The first item types of the item table's `type` column. Fragments (type 9) and the other
// types have no member; code compares the numbers.
namespace Norvane {

enum class ItemType : int {
    Dialogue = 0,
    Item = 1,
    Piece = 2,
    Collection = 3,
    Money = 4,
    Property = 5,
    RP = 6,
};

}  // namespace Norvane
