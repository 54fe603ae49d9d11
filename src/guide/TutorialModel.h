#pragma once
// The older tutorial steps, kept with their service (TutorialProxy); only its LoadData reads them.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct Tutorial {
    int id = 0;
    int type = 0;
    int pointX = 0;
    int pointY = 0;
    int panelX = 0;
    int panelY = 0;
    int nextId = 0;
    int delay = 0;
    bool isForced = false;
    int resType = 0;
    int resId = 0;
    std::string tipText;
    std::string path;
};
using TutorialTable = TableOf<Tutorial>;
NORVANE_DECLARE_TABLE(Tutorial);

class TutorialModel : public TableModel<TutorialModel, Tutorial> {
public:
    // The first row with that id, or none.
    const Tutorial* GetTutorialById(int id) const { return FindById(id); }
};

}  // namespace Norvane
