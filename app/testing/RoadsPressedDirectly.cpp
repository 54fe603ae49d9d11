#include "app/testing/RoadsPressedDirectly.h"

#include <algorithm>
#include <array>

namespace norvane {
namespace {

struct Road {
    std::string_view name;
    std::string_view stoppedBy;  // what covers the tap, or why it cannot hit
};

// Transitional: this list must shrink to nothing. A road leaves it when every tap of it reaches
// what it names; a road is never added to it to get past a new screen without a layout.
constexpr std::array<Road, 0> kRoads{};

}  // namespace

bool PressesDirectly(std::string_view road) {
    return std::any_of(kRoads.begin(), kRoads.end(), [&](const Road& r) { return r.name == road; });
}

}  // namespace norvane
