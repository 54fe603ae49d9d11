#pragma once
// The figure catalogue, "Data/Table/GarageKitTable": per figure its name, story card, character,
// description, unboxing icon, 3D template (a TexIcon id whose picture name is loaded from
// "Prefabs/Model/") and the ';'-separated standing-picture dialogues its viewer plays.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct GarageKit {
    int id = 0;
    std::string name;
    int card = 0;
    int chr = 0;
    std::string desc;
    int pic = 0;
    int model = 0;
    std::string dsid;
    float rare = 0;
    int weight = 0;
    std::string voice;
    int reward = 0;
};
using GarageKitTable = TableOf<GarageKit>;
NORVANE_DECLARE_TABLE(GarageKit);

class GarageKitModel : public TableModel<GarageKitModel, GarageKit> {
public:
    const std::vector<GarageKit>& GetGarageKits() const { return Rows(); }
    std::vector<const GarageKit*> GetGarageKitsByCharacter(int chr) const;
    // The first row of that id in file order, or null.
    const GarageKit* GetGarageKitById(int id) const { return FindById(id); }
};

}  // namespace Norvane
