/*
 * Indexes the loaded rows by animation name at construction, so a flag query costs one hash lookup
 * instead of a table scan.
 */
#include "tables/SkeletonActionModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(SkeletonAction, SkeletonActionTable, id, resName, unskip)

SkeletonActionModel::SkeletonActionModel() {
    for (const SkeletonAction& row : Rows()) unskips[row.resName] = row.unskip;
}

bool SkeletonActionModel::IsSkeletonActionUnskips(const std::string& action) const {
    auto it = unskips.find(action);
    return it != unskips.end() && it->second;
}

}  // namespace Norvane
