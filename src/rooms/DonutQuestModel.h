#pragma once
// The customers' donut orders: per making step the text in which the id of every accepted
// ingredient occurs, and the dialogues for three, two, one and no right choices (the last three
// ';'-separated lists the donut house picks from).
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct DonutQuest {
    int id = 0;
    int chr = 0;
    std::string questDoc;
    std::string remindDoc;
    std::string type1;
    std::string type2;
    std::string type3;
    int SPDlgPerfect = 0;
    std::string SPDlgGood;
    std::string SPDlgBad;
    std::string SPDlgWorst;
};
using DonutQuestTable = TableOf<DonutQuest>;
NORVANE_DECLARE_TABLE(DonutQuest);

class DonutQuestModel : public TableModel<DonutQuestModel, DonutQuest> {
public:
    const DonutQuest* GetDonutQuestById(int id) const { return FindById(id); }
};

}  // namespace Norvane
