/*
 * Cuts a character's sorted steps down to the stretch the page shows, then places an RP on a bar
 * over those rows, with plain arithmetic and no shared state.
 */
#include "bonds/relationship/RPRoadMap.h"

#include "tables/RPdiagramModel.h"

#include <algorithm>
#include <cmath>

namespace Norvane {

RPRoadMap RPRoadMap::Select(std::vector<const RPdiagram*> all, int rp, int lookAhead) {
    all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
    std::stable_sort(all.begin(), all.end(), [](const RPdiagram* a, const RPdiagram* b) { return a->RP < b->RP; });
    RPRoadMap map;
    const int size = static_cast<int>(all.size());
    for (int i = 0; i < size; ++i)
        if (all[static_cast<std::size_t>(i)]->RP > rp) {
            map.lockIdx = i;
            break;
        }
    // With 14 steps 100 RP apart, look-ahead 6 and RP 550, lock is 6, 13 steps are kept and the
    // spring-back row stays. At RP 1300 lock is 13, so all 14 fit and that row goes.
    const int lock = map.lockIdx >= 0 ? map.lockIdx : size - 1;
    if (lock + lookAhead + 1 >= size) map.springBack = 0;
    const int n = std::clamp(lock + lookAhead + 1, 1, std::max(size, 1));
    if (size > 0) map.steps.assign(all.begin(), all.begin() + std::min(n, size));
    map.curIdx = map.count() - map.springBack - 1;
    return map;
}

float RPRoadMap::Progress(const std::vector<int>& rps, float rp, int count) {
    // A road map needs step 0 (the origin) and step 1.
    if (count < 1 || static_cast<int>(rps.size()) <= count) return 0.f;
    const float a = static_cast<float>(count);
    auto at = [&](int i) { return static_cast<float>(rps[static_cast<std::size_t>(i)]); };
    float p = 0.f;
    if (rp < at(1)) {
        p = (rp - at(0)) / (at(1) - at(0)) / a * 0.5f;
        if (std::isinf(p) || std::isnan(p)) p = 0.f;
    }
    // Steps with equal RP leave an empty range here, so a division by their zero difference is
    // never reached.
    for (int i = 1; i < count; ++i)
        if (at(i) <= rp && rp < at(i + 1)) {
            p = (static_cast<float>(i) - 0.5f) / a + (rp - at(i)) / (at(i + 1) - at(i)) / a;
            break;
        }
    if ((rp > 0 && p == 0.f) || rp >= at(count)) p = (a - 0.5f) / a;
    return p;
}

}  // namespace Norvane
