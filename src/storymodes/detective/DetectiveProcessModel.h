#pragma once
// The deduction steps of the main words, "Data/Table/DetectiveProcessTable": check (1), discuss
// (2) or ask (3); working one plays its dialogue, after which the server reveals its sub-words.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct DetectiveProcess {
    int id = 0;
    int processType = 0;
    std::string processName;
    int dialogue = 0;
    std::string subnodeId;  // ';' list of the sub-words it reveals
};
using DetectiveProcessTable = TableOf<DetectiveProcess>;
NORVANE_DECLARE_TABLE(DetectiveProcess);

class DetectiveProcessModel : public TableModel<DetectiveProcessModel, DetectiveProcess> {
public:
    const DetectiveProcess* GetDetectiveProcessById(int id) const { return FindById(id); }
};

}  // namespace Norvane
