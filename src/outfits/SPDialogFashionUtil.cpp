/*
 * Looks each outfit id up in the FashionModel catalogue and appends its skins, so a repeated id
 * repeats its skins.
 */
#include "outfits/SPDialogFashionUtil.h"

#include "outfits/FashionModel.h"

namespace Norvane {

std::vector<std::string> SPDialogFashionUtil::Ids2Skins(const std::vector<int>& ids) {
    std::vector<std::string> skins;
    const FashionModel& catalogue = FashionModel::Instance();
    for (int id : ids)
        for (std::string& s : catalogue.GetFashionsRes(id)) skins.push_back(std::move(s));
    return skins;
}

}  // namespace Norvane
