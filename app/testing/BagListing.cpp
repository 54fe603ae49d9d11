#include "app/testing/BagListing.h"

#include "app/testing/ConsoleListing.h"
#include "app/testing/EndToEnd.h"

#include <functional>
#include <set>
#include <string_view>
#include <vector>

namespace Norvane::App {

namespace {

constexpr const char* kCells = "bagView/Viewport/Content/MultiDataItem";
constexpr const char* kBeyond = "(beyond its list's view)";

struct Cell {
    std::string path;  // ".../MultiDataItem<row>/<column>", the cell's button without "/btn"
    bool inView = true;
};

// The cells of the grid the listing shows, in its order.
std::vector<Cell> CellsListed(const std::string& out) {
    std::vector<Cell> cells;
    for (const auto& [path, rest] : ListedButtons(out)) {
        if (path.find(kCells) == std::string::npos || !path.ends_with("/btn")) continue;
        cells.push_back({path.substr(0, path.size() - 4), rest.find(kBeyond) == std::string::npos});
    }
    return cells;
}

// Taps each cell of the bag in turn, as far as the list goes, and hands `look` the cell's path and
// what the console showed with its detail open; the detail is closed again unless `look` says it
// has found what it looks for (true), which ends the walk.
std::string EachCell(EndToEnd& e2e, const std::function<bool(const std::string&, const std::string&)>& look) {
    std::set<std::string> read;
    std::string out = e2e.Run("show");
    for (int drags = 0; drags < 8; ++drags) {
        for (const Cell& cell : CellsListed(out)) {
            if (!cell.inView || read.count(cell.path)) continue;
            read.insert(cell.path);
            // A tap may ask the server something (a new item seen): the player lets the game
            // run a moment after each, so the next tap does not meet the network's wait mask.
            const std::string shown = e2e.Run("click " + cell.path + "/btn\nstep 0.2");
            if (look(cell.path, shown)) return cell.path;
            out = e2e.Run("click " + cell.path + "/btn\nstep 0.2");  // the detail row closes again
        }
        // The cells below the list's view come up when a finger drags the lowest row shown onto
        // the highest (rows are named by their place in the list).
        std::string top, bottom;
        int topRow = -1, bottomRow = -1;
        bool more = false;
        for (const Cell& cell : CellsListed(out)) {
            if (!cell.inView) {
                more = more || !read.count(cell.path);
                continue;
            }
            const std::size_t at = cell.path.find(kCells) + std::string_view(kCells).size();
            const int row = std::stoi(cell.path.substr(at));
            if (topRow < 0 || row < topRow) topRow = row, top = cell.path;
            if (row > bottomRow) bottomRow = row, bottom = cell.path;
        }
        if (!more || topRow == bottomRow) break;
        out = e2e.Run("drag " + bottom + "/btn " + top + "/btn\nstep 1");
    }
    return {};
}

}  // namespace

std::map<std::string, long long> ReadBag(EndToEnd& e2e) {
    std::map<std::string, long long> counts;
    EachCell(e2e, [&counts](const std::string& cell, const std::string& shown) {
        // Every cell shows its count; a name or a count that cannot be read is kept under
        // kUnreadable with what the cell showed, never taken for an item or an amount.
        const std::string name = ListedText(shown, "ItemDetailItem/itemName");
        const long long count = ListedNumber(shown, cell + "/itemNum");
        if (name.empty() || count < 0)
            counts[std::string(kUnreadable) + (name.empty() ? cell : name) + " \"" + ListedText(shown, cell + "/itemNum") + "\""] += 1;
        else
            counts[name] += count;
        return false;
    });
    return counts;
}

std::string OpenBagCell(EndToEnd& e2e, const std::string& name) {
    return EachCell(e2e, [&name](const std::string&, const std::string& shown) {
        return ListedText(shown, "ItemDetailItem/itemName") == name;
    });
}

}  // namespace Norvane::App
