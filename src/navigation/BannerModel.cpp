/*
 * Binds the shop banner rows to their table columns and tests a time against a row's window: 100
 * to 200 holds 101 to 199.
 */
#include "navigation/BannerModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Banner, BannerTable, id, res, type, effect, typeSale, activeTime, inactiveTime)

bool BannerModel::IsInActiveWindow(const Banner& row, std::int64_t serverTime) {
    return row.activeTime < serverTime && serverTime < row.inactiveTime;
}

}  // namespace Norvane
