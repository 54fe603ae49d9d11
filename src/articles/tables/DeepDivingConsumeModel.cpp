/*
 * Sorts pointers to the rows once, at construction, by falling threshold, so a lookup can stop at
 * the first row that fits.
 */
#include "articles/tables/DeepDivingConsumeModel.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(DeepDivingConsume, DeepDivingConsumeTable, id, rp, actionPoiont)

DeepDivingConsumeModel::DeepDivingConsumeModel() {
    for (const DeepDivingConsume& row : Rows()) byRpDescending_.push_back(&row);
    std::stable_sort(byRpDescending_.begin(), byRpDescending_.end(),
                     [](const DeepDivingConsume* a, const DeepDivingConsume* b) { return a->rp > b->rp; });
}

// With thresholds 100 and 0, an rp of 99 passes over 100 and takes the row of 0.
int DeepDivingConsumeModel::GetConsumeByRp(int rp) const {
    for (const DeepDivingConsume* row : byRpDescending_)
        if (row->rp <= rp) return row->actionPoiont;
    return 0;
}

}  // namespace Norvane
