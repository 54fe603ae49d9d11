#pragma once
// The kinds of outfit. The value is the `type` of an outfit row and the slot a worn outfit takes:
// a suit is worn alone (with at most one hair), the parts side by side. Only Suit to Earrings have
// a slot on the outfit screen, in the wear request and in the badges.
namespace Norvane {

enum class FashionType {
    Suit = 0,
    Hair = 1,
    Beard = 2,
    Glass = 3,
    Earrings = 4,
    HeadWear = 5,
    Coating = 6,
    Jacket = 7,
    Trousers = 8,
};

// The slots of the outfit screen and of the wear request, Suit to Earrings.
inline constexpr int kFashionSlotCount = 5;

}  // namespace Norvane
