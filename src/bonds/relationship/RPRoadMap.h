#pragma once
// The road map of a relationship page, worked out from a character's steps and RP: which steps
// the page holds, whether it ends with a collapsed spring-back row, which rows are laid out, and
// where the progress bar stands.
//
//   RPRoadMap map = RPRoadMap::Select(steps, rp, lookAhead);
//   float p = RPRoadMap::Progress(rpValues, rp, map.count() - 1);   // 0 .. 1
#include <vector>

namespace Norvane {

struct RPdiagram;

struct RPRoadMap {
    static constexpr float kRowHeight = 220.f;

    std::vector<const RPdiagram*> steps;  // the steps shown, by rising RP
    int springBack = 1;                   // 1: the last row is present but collapsed
    int curIdx = -1;                      // the first row laid out with zero height
    int lockIdx = -1;                     // the first step above the RP, -1 when none

    int count() const { return static_cast<int>(steps.size()); }
    // From the character's steps (any order): sorted by RP, the first locked step and `lookAhead`
    // more (at least one step, at most all).
    static RPRoadMap Select(std::vector<const RPdiagram*> all, int rp, int lookAhead);
    // The bar's share for `rp` over steps 0 .. count of `rps`: the middle of step i's row at
    // RP_i, linear between neighbours, half a row between step 0 and step 1, and the middle of
    // the last row from the last step on. Single precision throughout.
    static float Progress(const std::vector<int>& rps, float rp, int count);
};

}  // namespace Norvane
