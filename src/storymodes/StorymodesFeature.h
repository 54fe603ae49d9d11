#pragma once
// The story modes' entry point: binds the detective family into the shared CommonProxy (its
// login fetch and pushes) and answers the player layer's detective questions; keeps the case
// list, case board, deduction and answer screens and the picture viewer linked; installs the
// dream cards, sweet dreams and dream meetings (DreamFeature).
namespace Norvane {

class StorymodesFeature {
public:
    static void Install();
};

}  // namespace Norvane
