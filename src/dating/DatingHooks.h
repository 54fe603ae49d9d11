#pragma once
// What dating reads of a feature it cannot include yet: the name of a main-map place (the
// navigation's place table). An unset entry answers the empty name. Kept in a singleton, so every
// test world starts without it.
#include "core/util/Singleton.h"

#include <functional>
#include <string>

namespace Norvane {

class DatingHooks : public Singleton<DatingHooks> {
    NORVANE_SINGLETON(DatingHooks);

public:
    // The `name` of the main-map row `posId`; empty when there is no such row.
    std::function<std::string(int posId)> placeName;

    static std::string PlaceName(int posId);

private:
    DatingHooks() = default;
};

}  // namespace Norvane
