#pragma once
// The favourite dream card of a character (the story modes' dream cards, a later feature), which
// the sweetheart page shows. Provided by the story modes.
#include "core/ports/Ports.h"

#include <optional>
#include <string>

namespace Norvane {

class FavouriteDreamCard {
public:
    static constexpr PortInfo port{"FavouriteDreamCard", "storymodes", PortNeed::Required, {}};
    virtual ~FavouriteDreamCard() = default;
    // The `staticCG` picture name (texture group "DreamCards") of the character's favourite
    // dream card; none when the character has no favourite card or its row is missing.
    virtual std::optional<std::string> Picture(int chrId) = 0;
};

}  // namespace Norvane
