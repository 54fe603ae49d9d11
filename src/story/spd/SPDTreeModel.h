#pragma once
// One entry of the dialogue editor's tree of dialogues: a dialogue or a folder of entries.
#include <string>
#include <vector>

namespace Norvane::OBDS {

struct SPDTreeModel {
    int id = 0;
    std::string name;
    bool catalog = false;  // a folder entry
    std::vector<SPDTreeModel> childData;
};

}  // namespace Norvane::OBDS
