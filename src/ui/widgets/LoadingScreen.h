#pragma once
// The loading screen the feature entries open before a scene of another feature: a loading
// picture drawn from the loading table, and the screen that loads the scene additively. The
// loading table sits above the UI layer, so the program's wiring provides it.
#include "core/ports/Ports.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvane {

struct LoadingRow;

class LoadingScreen {
public:
    static constexpr PortInfo port{"LoadingScreen", "app", PortNeed::Required, {}};
    virtual ~LoadingScreen() = default;
    // A random loading picture of a system (any character, part of day, weather and love level);
    // nullptr when the table has none.
    virtual std::shared_ptr<LoadingRow> RandomRow(int system) = 0;
    // Opens the loading screen (AlwayTop) that loads `scene` additively, showing `row` (nullptr:
    // the screen's own picture), and calls `loaded` once the scene is in.
    virtual void Open(const std::string& scene, std::shared_ptr<LoadingRow> row, std::function<void()> loaded) = 0;
};

}  // namespace Norvane
