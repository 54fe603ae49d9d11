#pragma once
// Whether the player has a running monthly card (the shop module keeps the record: its days
// left), for the rules of other modules that depend on it, such as the make-up sign-ins a day
// allows.
namespace Norvane {

class LocalServerState;

// True while the monthly card has days left. Defined by the shop module (Shop.cpp).
bool HasMonthlyCard(LocalServerState& state);

}  // namespace Norvane
