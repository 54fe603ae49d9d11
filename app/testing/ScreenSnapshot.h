#pragma once
// What the screens list of the player's state, entry by entry: the balances, the bag's counts,
// a screen's texts and buttons with their states. Taken twice (before and after a quit, say), the
// two must agree; Differences names each entry that does not:
//
//   ScreenSnapshot before([&] { return e2e.server().clock().Now(); });
//   before.Add("bag 约会邀请函", "2");
//   before.AddListing("mail", e2e.Run("click mail\nstep 1"));
//   ...
//   EXPECT_TRUE(Differences(before, after).empty()) << Differences(before, after);
//
// A snapshot given the server's clock notes when each entry was read, and an entry that shows the
// time is compared by the time that passed between the two readings: a countdown ("剩余 00:05:12",
// "3小时后", "下次免费 01:00:00") must have gone down by it, a day count ("在一起的第3天") must have moved by the
// server's midnights passed (so stayed equal within the day), any other time shown (a clock, a
// booked date, a length of time a text states, a wait no word marks) is either equal or moved,
// up or down, by the time passed.
// Everything else must be equal. A snapshot without a clock compares day counts as equal and
// leaves out the texts that count hours, minutes or seconds.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Norvane::App {

class ScreenSnapshot {
public:
    ScreenSnapshot() = default;
    // `clock`: the server's now, in seconds.
    explicit ScreenSnapshot(std::function<std::int64_t()> clock) : clock_(std::move(clock)) {}

    // One entry: what it is ("bag 约会邀请函") and what the screen shows for it.
    void Add(const std::string& what, const std::string& shown);
    // The top screen as the last listing in `out` shows it (its texts, its buttons with the texts
    // they show and their state, its toggles and sliders), one entry per object under `where` and
    // the object's path; the passing screens over it and what lies under it are left out.
    void AddListing(const std::string& where, const std::string& out);

    const std::map<std::string, std::string>& entries() const { return entries_; }
    // When each entry was read (the server's seconds); empty without a clock.
    const std::map<std::string, std::int64_t>& readAt() const { return readAt_; }

private:
    std::function<std::int64_t()> clock_;
    std::map<std::string, std::string> entries_;
    std::map<std::string, std::int64_t> readAt_;
};

// One line per entry that differs: "what: before -> after", "(none)" where one of them lacks it,
// and for a time shown, what the clock says it must be.
std::string Differences(const ScreenSnapshot& before, const ScreenSnapshot& after);

}  // namespace Norvane::App
