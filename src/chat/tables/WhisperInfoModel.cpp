/*
 * Counts a character's whispers by passing over every row; a character without any gives 0.
 */
#include "chat/tables/WhisperInfoModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(WhisperInfo, WhisperInfoTable, num, id, chr, name, item, desc, voice, lines, time)

int WhisperInfoModel::GetWhisperCountByChrId(int chrId) const {
    int n = 0;
    for (const WhisperInfo& row : Rows()) n += row.chr == chrId ? 1 : 0;
    return n;
}

}  // namespace Norvane
