#pragma once
// A character's words about the player, "Data/Table/CharacterDocTable": status lines by player
// level (type 1) and by strongest attribute (type 2), and opinions by resonance threshold
// (type 3, a character's rows listed by rising threshold), each naming a Doc text; an opinion
// also names the couple's wording.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct CharacterDoc {
    int id = 0;
    int charId = 0;
    int type = 0;        // 1 status by level, 2 status by attribute, 3 opinion
    int valueBasis = 0;  // the level, the attribute type, or the RP threshold
    int docId = 0;
    int loveDocId = 0;   // opinions: the couple's wording
};
using CharacterDocTable = TableOf<CharacterDoc>;
NORVANE_DECLARE_TABLE(CharacterDoc);

class CharacterDocModel : public TableModel<CharacterDocModel, CharacterDoc> {
public:
    static constexpr int kStatusByLevel = 1;
    static constexpr int kStatusByAttr = 2;
    static constexpr int kOpinion = 3;

    const CharacterDoc* GetCharacterDocById(int id) const { return FindById(id); }
    // The text of the character's first row of that type and value; empty (logged) without one.
    std::string GetPlayerStatusByLevel(int chrId, int level) const;
    std::string GetPlayerStatusByAttr(int chrId, int attrType) const;
    // The opinion of the bracket threshold_i < rp <= threshold_i+1; at or below the first
    // threshold the first row, above every threshold the last. Empty without opinion rows.
    std::string GetPlayerOpinion(int chrId, int chrRP, bool isLover) const;
    // The opinions voiced so far (thresholds 0 < t <= rp), oldest first.
    std::vector<std::string> GetPlayerOpinionHistory(int chrId, int chrRP, bool isLover) const;

private:
    std::string StatusText(int chrId, int type, int value) const;
    std::vector<const CharacterDoc*> Opinions(int chrId) const;
};

}  // namespace Norvane
