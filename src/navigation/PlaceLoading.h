#pragma once
// The road into a place that changes scene: the loading screen (AlwayTop) with a loading picture
// of the transition's system, the place's scene loaded additively, a second's wait, then the
// caller's screen.
//
//   PlaceLoading::Open("BigMap", PlaceLoading::Random(PlaceLoading::MapSystem), [] { ... });
#include <functional>
#include <string>

namespace Norvane {

struct Loading;

class PlaceLoading {
public:
    static constexpr int RoomSystem = 1;
    static constexpr int GardenSystem = 3;
    static constexpr int LotterySystem = 4;
    static constexpr int MapSystem = 6;  // map scenes and figures

    // A random loading row of the system, any character, time of day, weather and love state.
    static const Loading* Random(int system);
    // Opens the loading screen that loads `scene` additively with the row's picture and tip
    // (none: no picture) and calls `loaded` once the scene has been shown for a second.
    static void Open(const std::string& scene, const Loading* row, std::function<void()> loaded);
};

}  // namespace Norvane
