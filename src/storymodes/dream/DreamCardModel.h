#pragma once
// The dream cards, "Data/Table/DreamCardTable": each romanceable character's small album of
// cards, obtained with the character's dream fragments (acquireType 1) or elsewhere (2).
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct DreamCard {
    int id = 0;
    int character = 0;
    std::string name;
    std::string staticCG;   // picture under "Textures/Texture/DreamCards/"
    std::string dynamicCG;  // moving-picture template under "Prefabs/DreamCards/"
    std::string thumbnail;  // list picture under "Textures/Texture/DreamCards/"
    int chapterNum = 0;
    int acquireType = 0;  // 1 fragments on the dream page, 2 another way (acquireDesc)
    std::string consume;  // "<item>&<count>"; only the count is read
    std::string acquireDesc;
};
using DreamCardTable = TableOf<DreamCard>;
NORVANE_DECLARE_TABLE(DreamCard);

class DreamCardModel : public TableModel<DreamCardModel, DreamCard> {
public:
    // Every card of the character, in table order.
    std::vector<const DreamCard*> GetDreamCardsByCharacter(int chr) const;
    const DreamCard* GetDreamCardById(int id) const { return FindById(id); }
};

}  // namespace Norvane
