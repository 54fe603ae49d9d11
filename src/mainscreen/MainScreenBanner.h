#pragma once
// The main screen's banners: the sale window of the banner table's rows (the shop's sale tag) and
// the strip of event banners. Provided by the navigation.
#include "core/ports/Ports.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Norvane {

class MainScreenBanner {
public:
    static constexpr PortInfo port{"MainScreenBanner", "navigation", PortNeed::Required, {}};
    // The sale window of a banner row (seconds of server time).
    struct Window {
        std::int64_t activeTime = 0;
        std::int64_t inactiveTime = 0;
        int typeSale = 0;
    };
    virtual ~MainScreenBanner() = default;
    // The window of the banner row of that id; none without a row.
    virtual std::optional<Window> Row(int bannerId) = 0;
    // Fills the banner strip on `banner` with the event banners of `activityIds` (swipe off); the
    // banner shows while the strip has pictures.
    virtual void Fill(Engine::GameObject* banner, const std::vector<int>& activityIds) = 0;
};

}  // namespace Norvane
