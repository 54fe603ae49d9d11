#pragma once
// Names (speakers) to picture ids.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct NametoPic {
    int id = 0;
    std::string name;
    int icon = 0;
};
using NametoPicTable = TableOf<NametoPic>;
NORVANE_DECLARE_TABLE(NametoPic);

class NametoPicModel : public TableModel<NametoPicModel, NametoPic> {
public:
    NametoPicModel();
    const NametoPic* GetNametoPicById(int id) const { return FindById(id); }
    // The picture id for a name (a repeated name keeps the last row), or -1.
    int GetTexIconIdByName(const std::string& name) const;

private:
    std::unordered_map<std::string, int> name2Pic;
};

}  // namespace Norvane
