#pragma once
// Outfit ids to skin names for the dialogue stage.
#include <string>
#include <vector>

namespace Norvane {

class SPDialogFashionUtil {
public:
    // The skin names of each outfit (FashionModel::GetFashionsRes), concatenated in order.
    static std::vector<std::string> Ids2Skins(const std::vector<int>& ids);
};

}  // namespace Norvane
