/*
 * Declares the wide dialogue row and a model that finds it by id. The model does no filtering: the
 * time, level, love and weather columns are plain data for callers to test.
 */
#pragma once
// The standing-picture dialogues (scripts under "Data/SPDialog/").
#include "ui/resources/TableModel.h"

namespace Norvane {

struct SPDialogue {
    int id = 0;
    int chr = 0;
    int type = 0;
    int moduleType = 0;
    int showType = 0;
    std::string name;
    bool skipAllowed = false;
    int backGround = 0;
    std::string startCg;
    std::string fashion;
    int bgm = 0;
    int sort = 0;
    int reward = 0;
    int initState = 0;
    int activeTime = 0;
    int inactiveTime = 0;
    int rpMin = 0;
    int rpMax = 0;
    int taskLevel = 0;
    int loveState = 0;
    int loveMin = 0;
    int loveMax = 0;
    // Held as text, while activeTime and inactiveTime are integers.
    std::string timeSection;
    int priority = 0;
    int weather = 0;
    // A flag of its own, separate from activityId, which is a number.
    bool isEvent = false;
    bool isReport = false;
    int activityId = 0;
};
using SPDialogueTable = TableOf<SPDialogue>;
NORVANE_DECLARE_TABLE(SPDialogue);

class SPDialogueModel : public TableModel<SPDialogueModel, SPDialogue> {
public:
    const SPDialogue* GetSPDialogueById(int id) const { return FindById(id); }
};

}  // namespace Norvane
