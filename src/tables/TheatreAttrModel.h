#pragma once
// Theatre scenes.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct TheatreAttr {
    int id = 0;
    std::string name;
    int theatreId = 0;
    std::string sceneId;
    std::string bgm;
};
using TheatreAttrTable = TableOf<TheatreAttr>;
NORVANE_DECLARE_TABLE(TheatreAttr);

class TheatreAttrModel : public TableModel<TheatreAttrModel, TheatreAttr> {
public:
    const TheatreAttr* GetTheatreAttrById(int id) const { return FindById(id); }
    // The first row of that theatre, or none.
    const TheatreAttr* GetTheatreAttrByTheatreId(int theatreId) const;
};

}  // namespace Norvane
