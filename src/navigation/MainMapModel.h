#pragma once
// The places of the city map: one row per place button (the home, the garden, the rooms, the
// story modes, event places and plain map scenes), with its position on the map picture, how it
// is entered and its background pictures by time of day. A place id is also the key of the
// server's place records, of the date's place and of the news and hidden-object rows.
#include "ui/resources/TableModel.h"

#include <string_view>
#include <vector>

namespace Norvane {

struct MainMap {
    int id = 0;
    std::string name;      // the button label, the place name of dates
    int type = 0;          // 2: an event place (shown while its event is on)
    int activity = 0;      // not read
    int open = 0;          // -1: no level gate; otherwise the place needs level `value`
    int value = 0;
    int show = 0;          // 1: the place has a button
    std::string coord;     // "x;y" on the map picture
    int level = 0;         // 2: a sub-place, shown only in its parent's fold-out
    std::string next;      // "-1" or the sub-places' ids, ';'-separated
    int leap = 0;          // how the place is entered (BigMapPanel::HandleMapEnter)
    std::string tips;      // the toast of a refused entry
    int pic = 0;           // TexIcon ids of the background by day, dusk and night
    int pic2 = 0;
    int pic3 = 0;
    int spdialogue = 0;    // not read
    int spdialogue2 = 0;   // not read
};
using MainMapTable = TableOf<MainMap>;
NORVANE_DECLARE_TABLE(MainMap);

class MainMapModel : public TableModel<MainMapModel, MainMap> {
public:
    static constexpr int EventPlace = 2;
    static constexpr int SubPlace = 2;
    static constexpr int Shown = 1;
    static constexpr int NoGate = -1;
    static constexpr int CoordMissing = -9999;

    const MainMap* GetMainMapById(int id) const { return FindById(id); }
    // The rows of the ';'-separated ids that name a row, in list order (parts that are not
    // numbers are skipped; an empty text gives none).
    std::vector<const MainMap*> GetMainInfoByList(std::string_view ids) const;
    // A new list holding every row.
    std::vector<MainMap> GetAllMainInfo() const { return Rows(); }
    // The place's name, empty for an id without a row.
    std::string GetPlaceName(int id) const;

    // The row's button position: x then y; a part that does not read as a number is CoordMissing.
    static std::pair<int, int> Coord(const MainMap& row);
    static bool HasSubPlaces(const MainMap& row) { return row.next != "-1"; }
    // The background picture for a time of day (1 day, 2 dusk, anything else night).
    static int PictureFor(const MainMap& row, int timePart);
};

}  // namespace Norvane
