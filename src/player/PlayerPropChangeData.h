#pragma once
// The rises of one character's values in one profile push: the argument of OnPlayerPropUpdate
// (2003). Keys: 0 rp, 1 courage, 2 wisdom, 3 tenacity, 4 kindness, 5 temperance,
// 6 transcendence, 7 cp_rp (1 to 7 are the PropertyType members).
#include <map>

namespace Norvane {

struct PlayerPropChangeData {
    static constexpr int RpKey = 0;

    int chrId = 0;
    int originalValue = 0;             // rp before the push when rp rose, else 0
    std::map<int, int> propChanged;    // key -> increase, only keys that rose
};

}  // namespace Norvane
