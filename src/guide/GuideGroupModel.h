#pragma once
// The guide groups: how each group is offered. Only the lookup reads the table.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct GuideGroup {
    int id = 0;
    bool reusable = false;
    std::string condition;
    int firstAction = 0;
    int reward = 0;
    bool isNeedItem = false;
    bool isAvailable = false;
    int condDisable = 0;
};
using GuideGroupTable = TableOf<GuideGroup>;
NORVANE_DECLARE_TABLE(GuideGroup);

class GuideGroupModel : public TableModel<GuideGroupModel, GuideGroup> {
public:
    // The first row with that id, or none.
    const GuideGroup* GetGuideGroupById(int id) const { return FindById(id); }
};

}  // namespace Norvane
