/*
 * Turns the text columns of the place table into values: a list of ids into rows, and a coordinate
 * into two numbers.
 */
#include "navigation/MainMapModel.h"

#include "core/util/StringHelper.h"
#include "core/util/StringHelper2.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(MainMap, MainMapTable, id, name, type, activity, open, value, show, coord, level, next, leap,
                     tips, pic, pic2, pic3, spdialogue, spdialogue2)

std::vector<const MainMap*> MainMapModel::GetMainInfoByList(std::string_view ids) const {
    std::vector<const MainMap*> rows;
    // An id without a row is left out, so the result can be shorter than the list.
    for (int id : StringHelper::String2IdList(ids, ';'))
        if (const MainMap* row = GetMainMapById(id)) rows.push_back(row);
    return rows;
}

std::string MainMapModel::GetPlaceName(int id) const {
    const MainMap* row = GetMainMapById(id);
    return row ? row->name : std::string();
}

// "120;45" gives {120, 45}, ";45" gives {-9999, 45} and "120" gives {120, -9999}.
std::pair<int, int> MainMapModel::Coord(const MainMap& row) {
    // The parts are taken by place: an empty first part is a missing x, not the y.
    const std::string_view text = row.coord;
    const std::size_t split = text.find(';');
    const std::string_view x = text.substr(0, split);
    if (split == std::string_view::npos) return {StringHelper2::ToInt(x, CoordMissing), CoordMissing};
    const std::string_view rest = text.substr(split + 1);
    // Cutting at a second separator ignores further parts: "120;45;7" still has 45 as its y.
    const std::string_view y = rest.substr(0, rest.find(';'));
    return {StringHelper2::ToInt(x, CoordMissing), StringHelper2::ToInt(y, CoordMissing)};
}

int MainMapModel::PictureFor(const MainMap& row, int timePart) {
    switch (timePart) {
        case 1: return row.pic;
        case 2: return row.pic2;
        default: return row.pic3;
    }
}

}  // namespace Norvane
