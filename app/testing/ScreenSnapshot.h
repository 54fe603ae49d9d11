#pragma once
// What the screens list of the player's state, entry by entry: the balances, the bag's counts,
// a screen's texts and buttons with their states. Taken twice (before and after a quit, say), the
// two must be equal; Differences names each entry that is not:
//
//   ScreenSnapshot before;
//   before.Add("bag 约会邀请函", "2");
//   before.AddListing("mail", e2e.Run("click mail\nstep 1"));
//   ...
//   EXPECT_EQ(before, after) << Differences(before, after);
#include <map>
#include <string>

namespace Norvane::App {

class ScreenSnapshot {
public:
    // One entry: what it is ("bag 约会邀请函") and what the screen shows for it.
    void Add(const std::string& what, const std::string& shown);
    // The top screen as the last listing in `out` shows it (its texts, its buttons with the texts
    // they show and their state, its toggles and sliders), one entry per object under `where` and
    // the object's path. What counts the time (a clock, a countdown, the days left) moves while
    // the player reads and is left out; so are the passing screens over it and what lies under it.
    void AddListing(const std::string& where, const std::string& out);

    const std::map<std::string, std::string>& entries() const { return entries_; }
    bool operator==(const ScreenSnapshot&) const = default;

private:
    std::map<std::string, std::string> entries_;
};

// One line per entry that differs: "what: before -> after", "(none)" where one of them lacks it.
std::string Differences(const ScreenSnapshot& before, const ScreenSnapshot& after);

}  // namespace Norvane::App
