#pragma once
// The lines of the deep diving loading screen, by character and section (1 now, 2 ancient,
// 3 people); one of them is picked at random each time the screen opens.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct DeepDivingText {
    int id = 0;
    int chr = 0;
    int type = 0;
    std::string content;
};
using DeepDivingTextTable = TableOf<DeepDivingText>;
NORVANE_DECLARE_TABLE(DeepDivingText);

class DeepDivingTextModel : public TableModel<DeepDivingTextModel, DeepDivingText> {
public:
    const DeepDivingText* GetDeepDivingTextById(int id) const { return FindById(id); }
    // The content of one row of that character and section, picked uniformly at random; the
    // empty text when there is none.
    std::string GetRandomText(int charEnum, int articleType) const;
};

}  // namespace Norvane
