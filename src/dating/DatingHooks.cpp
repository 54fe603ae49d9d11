/*
 * Asks the installed callback for a place's name; a std::exception from it is logged and answered
 * with the empty name.
 */
#include "dating/DatingHooks.h"

#include "engine/Log.h"

#include <exception>

namespace Norvane {

std::string DatingHooks::PlaceName(int posId) {
    auto& hook = Instance().placeName;
    if (!hook) return {};
    try {
        return hook(posId);
    } catch (const std::exception& e) {
        Engine::Log::Error("DatingHooks: the name of place {} failed: {}", posId, e.what());
    }
    return {};
}

}  // namespace Norvane
