#pragma once
// The skins the main screen's figures wear: those of each character's current outfit. Provided by
// the outfits feature.
#include "core/ports/Ports.h"

#include <string>
#include <vector>

namespace SprotoType {
class CharacterData;
}

namespace Norvane {

class OutfitSkins {
public:
    static constexpr PortInfo port{"OutfitSkins", "outfits", PortNeed::Required, {}};
    virtual ~OutfitSkins() = default;
    // The skins of the character's current outfit (none: the figure's first suit).
    virtual std::vector<std::string> Of(const SprotoType::CharacterData& character) = 0;
};

}  // namespace Norvane
