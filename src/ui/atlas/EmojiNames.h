#pragma once
// The emoji table's pictures, by which AtlasManager finds an emoji's sprite. Provided by the chat
// feature, which holds the emoji table.
#include "core/ports/Ports.h"

#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

class EmojiNames {
public:
    static constexpr PortInfo port{"EmojiNames", "chat", PortNeed::Required, {}};
    virtual ~EmojiNames() = default;
    // The resource of the emoji row of a short name (trimmed, compared without letter case); none
    // when the table has no such emoji.
    virtual std::optional<std::string> Resource(std::string_view shortName) = 0;
};

}  // namespace Norvane
