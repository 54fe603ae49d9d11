#pragma once
// Skeleton animations, and whether the dialogue screens may skip ahead while one plays.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct SkeletonAction {
    int id = 0;
    std::string resName;
    bool unskip = false;
};
using SkeletonActionTable = TableOf<SkeletonAction>;
NORVANE_DECLARE_TABLE(SkeletonAction);

class SkeletonActionModel : public TableModel<SkeletonActionModel, SkeletonAction> {
public:
    SkeletonActionModel();
    const SkeletonAction* GetSkeletonActionById(int id) const { return FindById(id); }
    // The `unskip` flag of an animation name (a repeated name keeps the last row); false when none.
    bool IsSkeletonActionUnskips(const std::string& action) const;

private:
    std::unordered_map<std::string, bool> unskips;
};

}  // namespace Norvane
