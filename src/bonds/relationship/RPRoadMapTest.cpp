/*
 * Checks which steps RPRoadMap picks for an RP and how far its bar is filled. Six steps are built
 * out of order, handed over as pointers and compared with a table of expected maps; then maps of
 * one step and of none are tried.
 */
#include "bonds/relationship/RPRoadMap.h"

#include "tables/RPdiagramModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace Norvane {
namespace {

// Steps of RP 0, 100 ... 500, given out of order.
std::vector<RPdiagram> Steps() {
    std::vector<RPdiagram> out;
    for (int rp : {300, 0, 100, 500, 200, 400}) {
        RPdiagram d;
        d.id = rp + 1;
        d.RP = rp;
        out.push_back(d);
    }
    return out;
}

// The pointers aim into steps, so that vector has to outlive them and must not grow meanwhile.
std::vector<const RPdiagram*> Pointers(const std::vector<RPdiagram>& steps) {
    std::vector<const RPdiagram*> out;
    for (const auto& s : steps) out.push_back(&s);
    return out;
}

TEST(RPRoadMapTest, TheMapHoldsTheFirstLockedStepAndTheLookAheadAndTheBarFollowsTheRP) {
    const auto steps = Steps();
    struct Case {
        int rp;
        int count;
        int springBack;
        int curIdx;
        float bar;  // percent
    };
    // For RP 150 the first locked step is 200 and two more follow, so steps 0 to 400 make 5. In
    // the bar the first stretch counts half: 150 lies 1 of 4 stretches along, which is 25 percent,
    // and 500 lies 4.5 of 5 along, which is 90.
    for (const Case& c : {Case{150, 5, 1, 3, 25.f}, Case{100, 5, 1, 3, 12.5f}, Case{500, 6, 0, 5, 90.f},
                          Case{50, 4, 1, 2, 25.f / 3.f}, Case{0, 4, 1, 2, 0.f}, Case{900, 6, 0, 5, 90.f}}) {
        SCOPED_TRACE(c.rp);
        const RPRoadMap map = RPRoadMap::Select(Pointers(steps), c.rp, 2);
        ASSERT_EQ(map.count(), c.count);
        EXPECT_EQ(map.springBack, c.springBack);
        EXPECT_EQ(map.curIdx, c.curIdx);
        std::vector<int> rps;
        for (const RPdiagram* s : map.steps) rps.push_back(s->RP);
        for (std::size_t i = 1; i < rps.size(); ++i) EXPECT_LT(rps[i - 1], rps[i]);
        EXPECT_NEAR(RPRoadMap::Progress(rps, static_cast<float>(c.rp), map.count() - 1) * 100.f, c.bar, 1e-4);
    }
}

TEST(RPRoadMapTest, AMapOfFewerThanTwoStepsHasAnEmptyBar) {
    std::vector<RPdiagram> one(1);
    const RPRoadMap map = RPRoadMap::Select(Pointers(one), 10, 2);
    EXPECT_EQ(map.count(), 1);
    EXPECT_EQ(RPRoadMap::Progress({0}, 10.f, 0), 0.f);
    EXPECT_EQ(RPRoadMap::Select({}, 10, 2).count(), 0);
    EXPECT_EQ(RPRoadMap::Progress({}, 10.f, -1), 0.f);
}

}  // namespace
}  // namespace Norvane
