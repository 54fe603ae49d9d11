#pragma once
// The story cards' entry point: the article service and the card service in place of the core's
// placeholders, the card records for the player layer's card lists, the framework's entries that
// read and finish a card without the reader, and the component types of the block views.
// Installed after the player feature. Idempotent.
namespace Norvane {

class ArticlesFeature {
public:
    static void Install();
};

}  // namespace Norvane
