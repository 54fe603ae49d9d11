#pragma once
// What a character says when greeted: one row per text, the lines separated by '#'. Type 1 rows
// are the room greetings, chosen by the character's points, the couple state and the time of day
// (`needTime`: ';'-separated ids of daily time frames).
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct SentenceDoc {
    int id = 0;
    int chr = 0;
    int type = 0;
    int subType = 0;
    std::string sentence;
    int needRpMin = 0;
    int needCpState = -1;
    int needLikeMin = 0;
    int needLikeMax = 0;
    std::string needTime;
};
using SentenceDocTable = TableOf<SentenceDoc>;
NORVANE_DECLARE_TABLE(SentenceDoc);

class SentenceDocModel : public TableModel<SentenceDocModel, SentenceDoc> {
public:
    const SentenceDoc* GetSentenceDocById(int id) const { return FindById(id); }
    // The lines of one text drawn among the rows that fit, split at every '#' (empty parts
    // stay); without a fitting row one empty line and an error line. timeId only names the
    // call in that line.
    std::vector<std::string> GetSentence(int chrId, int type, int timeId, int favLv, int rp, int cp_rp,
                                         int cp_state) const;
};

}  // namespace Norvane
