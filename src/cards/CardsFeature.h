#pragma once
// The card collection's entry point: the view component types that templates name (tiles, the
// 3D card, the collection rows, the experience bar, the detail screen's parts), the screens kept
// linked, and the entries of the new-card pop-up, the lottery, the classic draw and the guide's
// story card that lower features call. Idempotent.
namespace Norvane {

class CardsFeature {
public:
    static void Install();
};

}  // namespace Norvane
