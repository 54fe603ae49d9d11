#pragma once
// The detective themes, "Data/Table/DetectiveThemeTable": a case (themeType 1, listed on the case
// list, its chapters in `subtheme`) or one chapter of a case (its words, questions and reward).
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct DetectiveTheme {
    int id = 0;
    std::string name;
    int nameResource = 0;  // number of the chapter tab captions
    int articleId = 0;     // of a case: the story card whose chapter unlocks it
    int themeType = 0;     // 1 = a case
    std::string subtheme;  // of a case: ';' list of its chapter ids, in tab order
    int sort = 0;          // title and case button number; the case list's line threshold
    int award = 0;         // of a chapter: reward id
    int dialogue = 0;      // of a chapter: phone chat that can be reviewed once read
    std::string question;  // of a chapter: ';' list of DetectiveMystery ids
    int SPDialogue = 0;    // of a chapter: the dialogue that opens it
};
using DetectiveThemeTable = TableOf<DetectiveTheme>;
NORVANE_DECLARE_TABLE(DetectiveTheme);

class DetectiveThemeModel : public TableModel<DetectiveThemeModel, DetectiveTheme> {
public:
    const DetectiveTheme* GetDetectiveThemeById(int id) const { return FindById(id); }
    // Every row of that themeType, in table order (position i of type 1 is the i-th case).
    std::vector<const DetectiveTheme*> GetDetectiveThemesByType(int type) const;
};

}  // namespace Norvane
