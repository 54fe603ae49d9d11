#pragma once
// The chapters of the dream cards, "Data/Table/DreamChapterTable": unlocked one after another
// (sort 1, 2, ...), each with its standing-picture dialogue, an optional phone-chat topic and an
// optional surprise text shown on the card.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct DreamChapter {
    int id = 0;
    int cardId = 0;
    int sort = 0;
    int SPDialogue = 0;
    std::string consume;  // "<item>&<count>"; only the count is read
    int award = 0;        // the server's
    int dialogue = 0;     // phone-chat topic opened with the chapter (above 0)
    std::string eggDes;   // surprise text, "-1" for none
    std::string position;  // "x,y" of the surprise marker on the card picture
};
using DreamChapterTable = TableOf<DreamChapter>;
NORVANE_DECLARE_TABLE(DreamChapter);

class DreamChapterModel : public TableModel<DreamChapterModel, DreamChapter> {
public:
    // Every chapter of the card, in table order (callers sort by `sort`).
    std::vector<const DreamChapter*> GetDreamChaptersById(int cardId) const;
    const DreamChapter* GetDreamChapterById(int id) const { return FindById(id); }
};

}  // namespace Norvane
