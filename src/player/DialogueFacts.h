#pragma once
// What the player layer's story-card topics read of the dialogue service. Provided by the chat
// feature.
#include "core/ports/Ports.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace Norvane {

class DialogueFacts {
public:
    static constexpr PortInfo port{"DialogueFacts", "chat", PortNeed::Required, {}};
    virtual ~DialogueFacts() = default;
    // The record number (uuid) and state of a dialogue; none without the dialogue service.
    virtual std::optional<std::pair<std::int64_t, int>> RecordOf(int dialogId) = 0;
};

}  // namespace Norvane
