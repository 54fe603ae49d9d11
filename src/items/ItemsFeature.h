#pragma once
// The items feature's entry point: the item store in place of the core's placeholder, the bag,
// item detail, item information and reward screens kept linked, the cell component types that
// templates and list rows name, and the answers the lower layers ask of the items (the feature
// entries' reward toast, reward box and item rows, the player layer's bag counts, the mail's item
// cells and counts, the gift code's item operations). Idempotent.
namespace Norvane {

class ItemsFeature {
public:
    static void Install();
};

}  // namespace Norvane
