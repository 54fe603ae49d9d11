#pragma once
// The questions of the case chapters, "Data/Table/DetectiveMysteryTable".
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct DetectiveMystery {
    int id = 0;
    std::string precondition;   // "-1" = none; else a locked question tells Doc 345
    std::string prenode;        // "-1" = none; else a locked question tells Doc 346
    std::string questionDes;
    std::string answerDes;      // shown once answered
    std::string clueDes;
    std::string availableNode;  // "-1" = every unlocked word of the chapter, else ';' word ids
    std::string answerNode1;    // its count of ids is the number of answer slots
    std::string answerNode2;
    int correctDialogue = 0;
    std::string incorrectDialogue;  // "k&dialogue;..." from the k-th wrong answer on
};
using DetectiveMysteryTable = TableOf<DetectiveMystery>;
NORVANE_DECLARE_TABLE(DetectiveMystery);

class DetectiveMysteryModel : public TableModel<DetectiveMysteryModel, DetectiveMystery> {
public:
    const DetectiveMystery* GetDetectiveMysteryById(int id) const { return FindById(id); }
};

}  // namespace Norvane
