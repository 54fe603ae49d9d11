#pragma once
// One received reward item, as the reward toasts, the reward box and the new-card screen read it.

namespace Norvane {

struct RewardItem {
    long long item_uid = 0;
    int item_id = 0;
    long long count = 0;
    long long got_time = 0;
    int decompose = 0;
};

}  // namespace Norvane
