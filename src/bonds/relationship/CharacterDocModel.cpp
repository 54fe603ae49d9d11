/*
 * Finds a character's rows by scanning the table in its listed order and resolves the chosen row's
 * text through DocModel. Status lookups share StatusText, which needs an exact match, while
 * opinions are gathered by Opinions and then picked by threshold. Nothing is sorted here, so the
 * bracket search and the history order rely on rows listed by rising threshold.
 */
#include "bonds/relationship/CharacterDocModel.h"

#include "engine/Log.h"
#include "tables/DocModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(CharacterDoc, CharacterDocTable, id, charId, type, valueBasis, docId, loveDocId)

namespace {

std::string Text(const CharacterDoc& row, bool isLover) {
    return DocModel::Instance().GetDocContentById(isLover ? row.loveDocId : row.docId);
}

}  // namespace

std::string CharacterDocModel::StatusText(int chrId, int type, int value) const {
    for (const CharacterDoc& row : Rows())
        if (row.charId == chrId && row.type == type && row.valueBasis == value) return Text(row, false);
    Engine::Log::Error("can not find valid data");
    return {};
}

std::string CharacterDocModel::GetPlayerStatusByLevel(int chrId, int level) const {
    return StatusText(chrId, kStatusByLevel, level);
}

std::string CharacterDocModel::GetPlayerStatusByAttr(int chrId, int attrType) const {
    return StatusText(chrId, kStatusByAttr, attrType);
}

// The pointers lead into the model's own rows; use them within the call and don't keep them.
std::vector<const CharacterDoc*> CharacterDocModel::Opinions(int chrId) const {
    std::vector<const CharacterDoc*> out;
    for (const CharacterDoc& row : Rows())
        if (row.charId == chrId && row.type == kOpinion) out.push_back(&row);
    return out;
}

std::string CharacterDocModel::GetPlayerOpinion(int chrId, int chrRP, bool isLover) const {
    const auto rows = Opinions(chrId);
    if (rows.empty()) {
        Engine::Log::Error("can not find valid data");
        return {};
    }
    // At or below the first threshold the character has voiced nothing yet: its first words.
    if (chrRP <= rows.front()->valueBasis) return Text(*rows.front(), isLover);
    // With thresholds 0, 100 and 200, an rp of 100 still gives the row of 0, 101 gives the row of
    // 100, and 201 fits no pair and falls through to the last row.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i]->valueBasis < chrRP && chrRP <= rows[i + 1]->valueBasis) return Text(*rows[i], isLover);
    return Text(*rows.back(), isLover);
}

std::vector<std::string> CharacterDocModel::GetPlayerOpinionHistory(int chrId, int chrRP, bool isLover) const {
    std::vector<std::string> out;
    for (const CharacterDoc* row : Opinions(chrId))
        if (row->valueBasis > 0 && row->valueBasis <= chrRP) out.push_back(Text(*row, isLover));
    return out;
}

}  // namespace Norvane
