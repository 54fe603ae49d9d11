/*
 * Binds the mark table and finds a row by type or id, always together with the character. The
 * first match in table order wins; null means none.
 */
#include "dating/tables/DateMarkModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(DateMark, DateMarkTable, id, type, chr, desc, num)

const DateMark* DateMarkModel::GetDateMarkByType(int type, int chrId) const {
    for (const DateMark& row : Rows())
        if (row.type == type && row.chr == chrId) return &row;
    return nullptr;
}

const DateMark* DateMarkModel::GetDateMarkById(int id, int chrId) const {
    for (const DateMark& row : Rows())
        if (row.id == id && row.chr == chrId) return &row;
    return nullptr;
}

}  // namespace Norvane
