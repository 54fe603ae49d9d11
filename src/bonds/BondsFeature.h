#pragma once
// The bonds' entry point: binds the dandelion check-in family into the shared CommonProxy (its
// login fetch and push), keeps the relationship page linked and answers the main screen's name
// plate (the opener "RPRewardPanel") and the chat screen's rename button (the opener
// "ChangeChrNamePanel").
namespace Norvane {

class BondsFeature {
public:
    static void Install();
};

}  // namespace Norvane
