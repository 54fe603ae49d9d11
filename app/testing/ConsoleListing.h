#pragma once
// Readers of what the console lists (ConsoleFrontEnd): the lines of an answer, the buttons with
// the texts they show, the texts by the end of their path, the cells of a reward box. The roads
// read what they check from these, as a player reads the screen:
//
//   const std::string out = e2e.Run("click bag\nstep 1.5");
//   const long long letters = ListedNumber(out, "MultiDataItem0/0/itemNum");
//   e2e.Run("click " + ButtonNamed(out, "确定") + "\nstep 1");
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Norvane::App {

// The lines the console printed, one by one.
std::vector<std::string> Lines(const std::string& out);
// The buttons the console listed: each path with what follows it on its line (its text in
// quotes, " (disabled)").
std::vector<std::pair<std::string, std::string>> ListedButtons(const std::string& out);
// The last listed button whose text is `text`; empty when none is.
std::string ButtonNamed(const std::string& out, const std::string& text);
// The last listed button whose path ends in `ending` (and, with `state`, whose line then says it).
std::string ButtonEndingIn(const std::string& out, const std::string& ending, const std::string& state = {});
// The texts the last listed button whose path ends in `ending` shows, in order (the quoted words
// of its line); empty when none is listed.
std::vector<std::string> ButtonTexts(const std::string& out, const std::string& ending);
// The text the console last listed for an object whose path ends in `name`; empty when none.
std::string ListedText(const std::string& out, const std::string& name);
// ListedText as a number; -1 when it is not listed or not a number.
long long ListedNumber(const std::string& out, const std::string& name);
// The count a reward cell shows at the end of `name`: 1 where it shows none (the cells show no
// count for a single one), -1 when what it shows is not a number.
long long CountShown(const std::string& out, const std::string& name);
// The mark that leads the name of what a screen shows but cannot be read (a count that is not
// a number, a cell without its name): RewardsListed and ReadBag list it under this mark, which
// no item's name has, and the roads fail on it.
inline constexpr const char* kUnreadable = "? ";
// What a reward box listed: each cell's name with its count (1 where the cell shows none, as the
// box shows a single one); a count shown that is not a number comes as kUnreadable, the name and
// the words shown.
std::map<std::string, long long> RewardsListed(const std::string& out);
// Whether `part` is anywhere in what the console printed.
bool Has(const std::string& out, const std::string& part);
// Whether the top screen is of that class.
bool OnTop(const char* screen);

}  // namespace Norvane::App
