#pragma once
// The chats' emoji table, whose pictures the dialogue phone's photo bubbles show. Provided by the
// chat feature.
#include "core/ports/Ports.h"

#include <optional>
#include <string>

namespace Norvane {

class EmojiPictures {
public:
    static constexpr PortInfo port{"EmojiPictures", "chat", PortNeed::Required, {}};
    virtual ~EmojiPictures() = default;
    // The resource of the Emoji row `id`; none without such a row.
    virtual std::optional<std::string> Resource(int id) = 0;
};

}  // namespace Norvane
