#pragma once
// The encounter chapters, "Data/Table/EncounterTable": per character the chapters of the
// courtship path (type 1), the item-gated scene after them (type 2) and the result scene
// (type 3); ids are character x 100 + n.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct Encounter {
    int id = 0;
    int type = 0;
    int character = 0;
    int nextId = 0;
    std::string name;
    int resource = 0;  // TexIcon id of the chapter picture
    int dialogueId = 0;
    int award = 0;
    int articleId = 0;
    int rp = 0;
    int dandelionDay = 0;
    int giftTime = 0;
    int item = 0;  // owned to play a type 2 scene not yet completed
    std::string lockText;
    std::string charText;
    std::string uiText;
};
using EncounterTable = TableOf<Encounter>;
NORVANE_DECLARE_TABLE(Encounter);

class EncounterModel : public TableModel<EncounterModel, Encounter> {
public:
    static constexpr int kChapterType = 1, kSceneType = 2, kResultType = 3;

    const Encounter* GetEncounterById(int id) const { return FindById(id); }
    // The character's rows, by id ascending (a new list).
    std::vector<const Encounter*> GetEncountersByCharacterId(int id) const;
};

}  // namespace Norvane
