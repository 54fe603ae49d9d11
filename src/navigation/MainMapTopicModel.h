#pragma once
// The map's topics. No screen reads them; the table loads like the others.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct MainMapTopic {
    int id = 0;
    int message = 0;
    int chr = 0;
    int pos = 0;
    std::string desc;
};
using MainMapTopicTable = TableOf<MainMapTopic>;
NORVANE_DECLARE_TABLE(MainMapTopic);

class MainMapTopicModel : public TableModel<MainMapTopicModel, MainMapTopic> {
public:
    const MainMapTopic* GetMainMapTopicById(int id) const { return FindById(id); }
};

}  // namespace Norvane
