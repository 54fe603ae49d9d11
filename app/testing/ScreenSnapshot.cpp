#include "app/testing/ScreenSnapshot.h"

#include "app/testing/ConsoleListing.h"
#include "core/time/ServerCalendar.h"

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <vector>

namespace Norvane::App {

namespace {

constexpr std::int64_t kDay = ServerCalendar::DaySeconds;

// A time a text shows: a day count ("第3天"), a clock or countdown ("10:00", "00:05:12") or a
// length of time ("3天", "2小时30分钟"), in seconds (a day count in days); `unit` is the seconds of
// its smallest part, the most the screen's rounding hides.
struct Shown {
    enum Kind { DayCount, Clock, Length } kind = Length;
    std::int64_t value = 0;
    std::int64_t unit = 1;
};

// The text with each time replaced by one mark, and the times in their order.
struct Reading {
    std::string rest;
    std::vector<Shown> times;
};

std::int64_t UnitSeconds(const std::string& unit) {
    if (unit == "天") return kDay;
    if (unit == "小时") return 3600;
    if (unit == "分钟" || unit == "分") return 60;
    return 1;
}

Reading Read(const std::string& text) {
    static const std::regex time(R"(第(\d+)天|(\d+):(\d\d)(?::(\d\d))?|(?:\d+\s*(?:天|小时|分钟|分|秒)\s*)+)");
    static const std::regex part(R"((\d+)\s*(天|小时|分钟|分|秒))");
    Reading reading;
    std::size_t from = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), time); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        reading.rest += text.substr(from, m.position(0) - from) + "\x01";
        from = m.position(0) + m.length(0);
        Shown shown;
        if (m[1].matched) {
            shown = {Shown::DayCount, std::atoll(m[1].str().c_str()), 1};
        } else if (m[2].matched) {
            // "10:00" is read as hours and minutes, "00:05:12" as hours, minutes and seconds.
            const std::int64_t first = std::atoll(m[2].str().c_str()), second = std::atoll(m[3].str().c_str());
            shown = m[4].matched ? Shown{Shown::Clock, first * 3600 + second * 60 + std::atoll(m[4].str().c_str()), 1}
                                 : Shown{Shown::Clock, first * 3600 + second * 60, 60};
        } else {
            const std::string length = m.str(0);
            shown = {Shown::Length, 0, kDay};
            for (auto p = std::sregex_iterator(length.begin(), length.end(), part); p != std::sregex_iterator(); ++p) {
                const std::int64_t unit = UnitSeconds((*p)[2].str());
                shown.value += std::atoll((*p)[1].str().c_str()) * unit;
                shown.unit = std::min(shown.unit, unit);
            }
        }
        reading.times.push_back(shown);
    }
    reading.rest += text.substr(from);
    return reading;
}

// A text that counts down to something ("剩余", "3小时后", "倒计时", "下次免费挖掘时间").
bool CountsDown(const std::string& text) {
    static const std::regex words("剩|后|倒计时|还有|下次");
    return std::regex_search(text, words);
}

// Whether `now` shows what `was`, read `elapsed` seconds and `midnights` server days earlier,
// must show now; "" when it does, else what the clock says it must be.
std::string AgainstTheClock(const std::string& was, const std::string& now, std::int64_t elapsed, std::int64_t midnights) {
    const Reading before = Read(was), after = Read(now);
    if (before.rest != after.rest || before.times.size() != after.times.size()) return "the text differs";
    const bool down = CountsDown(was);
    for (std::size_t i = 0; i < before.times.size(); ++i) {
        const Shown& b = before.times[i];
        const Shown& a = after.times[i];
        if (a.kind != b.kind || a.unit != b.unit) return "the time is shown otherwise";
        // What the screen's rounding hides, and a second either way for the frame that drew it.
        const std::int64_t slack = b.unit < kDay ? b.unit + 1 : b.unit;
        const auto near = [&](std::int64_t target) { return std::llabs(a.value - target) <= slack; };
        const std::string which = "time " + std::to_string(i + 1) + " of the text";
        if (b.kind == Shown::DayCount) {
            if (a.value != b.value + midnights)
                return which + ": the day count must have moved by the " + std::to_string(midnights) +
                       " midnights passed";
        } else if (down) {
            if (!near(std::max<std::int64_t>(0, b.value - elapsed)))
                return which + ": the countdown must have gone down by the " + std::to_string(elapsed) + " s passed";
        } else if (b.unit == kDay) {
            if (a.value != b.value + midnights * kDay)
                return which + ": the days must have moved by the " + std::to_string(midnights) + " midnights passed";
        } else {
            // A clock of the day goes round at midnight.
            const std::int64_t round = ((a.value - b.value - elapsed) % kDay + kDay) % kDay;
            // A time no word names as a countdown moves either way: a clock, a time since, a wait.
            const bool withTheClock = near(b.value + elapsed) || near(b.value - elapsed) ||
                                      (b.kind == Shown::Clock && std::min(round, kDay - round) <= slack);
            if (a.value != b.value && !withTheClock)
                return which + ": neither as it was nor moved by the " + std::to_string(elapsed) + " s passed";
        }
    }
    return {};
}

// A text that shows hours, minutes or seconds (a clock, a countdown): without a clock to compare
// it by, it is left out.
bool CountsHours(const std::string& shown) {
    for (const Shown& time : Read(shown).times)
        if (time.kind == Shown::Clock || (time.kind == Shown::Length && time.unit < kDay)) return true;
    return false;
}

}  // namespace

void ScreenSnapshot::Add(const std::string& what, const std::string& shown) {
    entries_[what] = shown;
    if (clock_) readAt_[what] = clock_();
}

void ScreenSnapshot::AddListing(const std::string& where, const std::string& out) {
    const std::vector<std::string> lines = Lines(out);
    std::size_t start = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("screen ", 0) == 0) start = i + 1;
    for (std::size_t i = start; i < lines.size() && lines[i].rfind("  ", 0) == 0; ++i) {
        const std::string& line = lines[i];
        const std::string kind = line.substr(2, line.find(' ', 2) - 2);
        if (kind != "text" && kind != "button" && kind != "toggle" && kind != "slider") continue;
        const std::size_t pathAt = line.find_first_not_of(' ', 2 + kind.size());
        if (pathAt == std::string::npos) continue;
        const std::size_t pathEnd = line.find(' ', pathAt);
        const std::string path = line.substr(pathAt, pathEnd - pathAt);
        const std::string shown = pathEnd == std::string::npos ? "" : line.substr(pathEnd + 1);
        if (!clock_ && CountsHours(shown)) continue;
        Add(where + " " + path, shown);
    }
}

std::string Differences(const ScreenSnapshot& before, const ScreenSnapshot& after) {
    std::set<std::string> keys;
    for (const auto& [what, shown] : before.entries()) keys.insert(what);
    for (const auto& [what, shown] : after.entries()) keys.insert(what);
    std::string out;
    for (const std::string& what : keys) {
        const auto b = before.entries().find(what), a = after.entries().find(what);
        const std::string was = b == before.entries().end() ? "(none)" : b->second;
        const std::string now = a == after.entries().end() ? "(none)" : a->second;
        const auto readBefore = before.readAt().find(what), readAfter = after.readAt().find(what);
        if (b == before.entries().end() || a == after.entries().end() || readBefore == before.readAt().end() ||
            readAfter == after.readAt().end()) {
            if (was != now) out += "\n  " + what + ": " + was + " -> " + now;
            continue;
        }
        const std::int64_t elapsed = readAfter->second - readBefore->second;
        const std::int64_t midnights =
            ServerCalendar::DayNumber(readAfter->second) - ServerCalendar::DayNumber(readBefore->second);
        const std::string why = AgainstTheClock(was, now, elapsed, midnights);
        if (!why.empty()) out += "\n  " + what + ": " + was + " -> " + now + " (" + why + ")";
    }
    return out;
}

}  // namespace Norvane::App
