#pragma once
// The loading quotes: short quotations with their authors ("Data/Table/OneWordInfoTable"), shown
// by the dream-scene loading screen.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct OneWordInfo {
    int num = 0;
    int id = 0;
    std::string content;
    std::string author;
};
using OneWordInfoTable = TableOf<OneWordInfo>;
NORVANE_DECLARE_TABLE(OneWordInfo);

class OneWordInfoModel : public TableModel<OneWordInfoModel, OneWordInfo> {
public:
    // The first row of that id, or none.
    const OneWordInfo* GetOneWordInfoById(int id) const { return FindById(id); }
};

}  // namespace Norvane
