#pragma once
// Plain records of the outfit store: a character's list of worn outfit ids and the containers of
// bag outfit entries. Only WearingFation is read (FashionProxy::UpdateCurrentFashion); the others
// have no reader or writer.
#include <vector>

namespace Norvane {

struct WearingFation {
    int characterId = 0;
    std::vector<int> fations;  // outfit ids
};

struct WearingFationList {
    std::vector<WearingFation> wearingFationList;
};

struct BagFationInfo {
    int fationBagId = 0;
    int fationId = 0;
    bool wearing = false;
};

struct BagFationInfoList {
    std::vector<BagFationInfo> bagFationInfoList;
};

}  // namespace Norvane
