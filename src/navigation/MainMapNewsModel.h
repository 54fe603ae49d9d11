#pragma once
// The map's news entries: the text of the event box and the place whose button carries the mark.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct MainMapNews {
    int id = 0;
    int type = 0;
    std::string desc;
    int pos = 0;  // the place id of the news mark
    int time = 0;
    int dialogueid = 0;
    std::string message;
    int weight = 0;
    int sptime_start = 0;
    int sptime_end = 0;
    int taskLevel = 0;
};
using MainMapNewsTable = TableOf<MainMapNews>;
NORVANE_DECLARE_TABLE(MainMapNews);

class MainMapNewsModel : public TableModel<MainMapNewsModel, MainMapNews> {
public:
    const MainMapNews* GetMainMapNewsById(int id) const { return FindById(id); }
};

}  // namespace Norvane
