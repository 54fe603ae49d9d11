#pragma once
// The bag as a player reads it: the bag screen lists each cell's count but not its name, which
// shows in the cell's detail row when the cell is tapped. ReadBag taps each cell of the bag's
// first tab in turn (and again to close its detail), drags the list on where cells lie beyond its
// view, and adds up the counts by name:
//
//   e2e.Run("click bag\nstep 1.5");
//   const std::map<std::string, long long> bag = ReadBag(e2e);  // {"约会邀请函": 3, ...}
#include <map>
#include <string>

namespace Norvane::App {

class EndToEnd;

// The counts by item name the bag screen (on top, its first tab shown) lists; a cell whose name
// or count cannot be read is listed under kUnreadable (ConsoleListing.h) with its name or path
// and the count's words.
std::map<std::string, long long> ReadBag(EndToEnd& e2e);

// Taps the bag's cells until one shows the item `name` in its detail row, and leaves that row
// open (its use button in reach); the cell's path (".../MultiDataItem0/2"), or empty when no cell
// holds it.
std::string OpenBagCell(EndToEnd& e2e, const std::string& name);

}  // namespace Norvane::App
