#pragma once
// The story cards' entry point: the article service and the card service in place of the core's
// placeholders, the card lookups' view of the player's card records, the framework's entries that
// read and finish a card without the reader, and the component types of the block views.
// Idempotent.
namespace Norvane {

class ArticlesFeature {
public:
    static void Install();
};

}  // namespace Norvane
