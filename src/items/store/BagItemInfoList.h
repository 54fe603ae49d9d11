#pragma once
// A list of plain bag entries. Kept for content that names it.
#include "items/store/BagItemInfo.h"

#include <vector>

namespace Norvane {

struct BagItemInfoList {
    std::vector<BagItemInfo> bagItemInfoList;
};

}  // namespace Norvane
