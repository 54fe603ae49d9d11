/*
 * Declares the hot-search row and its lookup by id, which rests on the shared table model.
 */
#pragma once
// The map's hot-search entries (the event box reads `desc`).
#include "ui/resources/TableModel.h"

namespace Norvane {

struct MainMapHottest {
    int id = 0;
    std::string desc;
    std::string message_ok;
    std::string message_no;
    int message_1 = 0;
    int message_2 = 0;
    int message_3 = 0;
    int message_4 = 0;
    int message_5 = 0;
    // The numbering goes from 5 to 7, and the schema's column list has the same gap.
    int message_7 = 0;
    int weight = 0;
};
using MainMapHottestTable = TableOf<MainMapHottest>;
NORVANE_DECLARE_TABLE(MainMapHottest);

class MainMapHottestModel : public TableModel<MainMapHottestModel, MainMapHottest> {
public:
    const MainMapHottest* GetMainMapHottestById(int id) const { return FindById(id); }
};

}  // namespace Norvane
