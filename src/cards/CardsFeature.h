#pragma once
// The card collection's entry point: the view component types that templates name (tiles, the
// 3D card, the collection rows, the experience bar, the detail screen's parts), the screens kept
// linked, and the openers of the new-card pop-up and the card preview that other features ask
// for by name. Idempotent.
namespace Norvane {

class CardsFeature {
public:
    static void Install();
};

}  // namespace Norvane
