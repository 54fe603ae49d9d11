/*
 * Looks a constant up through the ConstantInts port, turning a missing port, a missing row or a
 * std::exception into the caller's fallback.
 */
#include "core/boot/CoreConstants.h"

#include "core/boot/ConstantInts.h"
#include "engine/Log.h"

#include <exception>
#include <optional>

namespace Norvane {

int CoreConstants::GetInt(int id, int fallback) {
    ConstantInts* table = Ports::Get<ConstantInts>();
    if (!table) return fallback;
    try {
        // A stored 0 is still a value and is returned.
        if (std::optional<int> value = table->Int(id)) return *value;
    } catch (const std::exception& e) {
        Engine::Log::Error("CoreConstants: reading constant {} failed: {}", id, e.what());
    }
    return fallback;
}

}  // namespace Norvane
