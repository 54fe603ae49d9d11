/*
 * Turns bounded draws from Engine::Random into index and element picks: the weighted pick asks
 * DrawBelow for a point on the summed weights, the list pick for a position, and a bound past the
 * int range costs four engine draws a try instead of one.
 */
#include "core/util/RandomHelper.h"

#include "engine/Random.h"

#include <limits>

namespace Norvane {

int64_t RandomHelper::DrawBelow(int64_t bound) {
    if (bound <= 1) return 0;
    if (bound <= std::numeric_limits<int>::max()) return Engine::Random::Range(0, static_cast<int>(bound));
    // Two 31-bit draws make 62 bits; reject the top slice so every value stays equally likely.
    constexpr uint64_t kSpan = uint64_t{1} << 62;
    const uint64_t limit = kSpan - kSpan % static_cast<uint64_t>(bound);
    for (;;) {
        const auto hi = static_cast<uint64_t>(Engine::Random::Range(0, 1 << 30)) * 2 +
                        static_cast<uint64_t>(Engine::Random::Range(0, 2));
        const auto lo = static_cast<uint64_t>(Engine::Random::Range(0, 1 << 30)) * 2 +
                        static_cast<uint64_t>(Engine::Random::Range(0, 2));
        const uint64_t x = hi << 31 | lo;
        if (x < limit) return static_cast<int64_t>(x % static_cast<uint64_t>(bound));
    }
}

int RandomHelper::GetRandomByWeight(std::span<const int> weights) {
    if (weights.empty()) return -1;
    std::vector<int64_t> sums;
    sums.reserve(weights.size());
    int64_t total = 0;
    for (int w : weights) {
        // Weights 1, 0, 3 give sums 1, 1, 4: draw 0 picks index 0 and draws 1 to 3 pick index 2,
        // as the zero weight adds no room.
        total += w > 0 ? w : 0;
        sums.push_back(total);
    }
    const int64_t r = total > 0 ? DrawBelow(total) : 0;
    for (std::size_t i = 0; i < sums.size(); ++i) {
        if (r < sums[i]) return static_cast<int>(i);
    }
    Engine::Log::Error("unable reach");
    return -1;
}

int RandomHelper::GetRandomInList(std::span<const int> list) {
    if (list.empty()) return -1;
    return list[static_cast<std::size_t>(DrawBelow(static_cast<int64_t>(list.size())))];
}

}  // namespace Norvane
