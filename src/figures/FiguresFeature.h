#pragma once
// The character figures: skeleton templates by code (CharacterSkeletonManager), the figure and
// its animation driver, face controllers, the animator state behaviours, the character picture
// lookups and the dialogue stage. Install registers the component and state-behaviour types by
// the names templates use; it is idempotent.
namespace Norvane {

class FiguresFeature {
public:
    static void Install();
};

}  // namespace Norvane
