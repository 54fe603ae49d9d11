#include "dating/tables/DateRefuseModel.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(DateRefuse, DateRefuseTable, id, like, refuse)

DateRefuseModel::DateRefuseModel() {
    // A sorted copy: the table's own list keeps file order, which its id index points into.
    byLike_ = Rows();
    std::stable_sort(byLike_.begin(), byLike_.end(), [](const DateRefuse& a, const DateRefuse& b) { return a.like < b.like; });
}

int DateRefuseModel::GetRefuseProb(int like) const {
    if (byLike_.empty()) return 0;
    for (const DateRefuse& band : byLike_)
        if (band.like > like) return band.refuse;
    return byLike_.front().refuse;
}

}  // namespace Norvane
