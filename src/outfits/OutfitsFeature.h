#pragma once
// The outfits: the outfit catalogue and resources, the outfit store (FashionProxy) in its
// service slot, the dialogue outfit set, the dresser (AvatarSystem), the outfit cells and the
// outfit screen (FashionPanel, opened by name). Install registers the service, the component
// types and the screen, and fills the hooks by which the outfits read the player layer; it is
// idempotent.
namespace Norvane {

class OutfitsFeature {
public:
    static void Install();
};

}  // namespace Norvane
