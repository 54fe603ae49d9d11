#include "app/testing/ScreenSnapshot.h"

#include "app/testing/ConsoleListing.h"

#include <regex>
#include <set>
#include <vector>

namespace Norvane::App {

namespace {

// A clock or countdown ("10:00", "00:05:12"), days, hours, minutes or seconds left.
bool CountsTime(const std::string& shown) {
    static const std::regex time(R"(\d:\d\d|\d\s*(天|小时|分钟|分|秒))");
    return std::regex_search(shown, time);
}

}  // namespace

void ScreenSnapshot::Add(const std::string& what, const std::string& shown) { entries_[what] = shown; }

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
        if (CountsTime(shown)) continue;
        entries_[where + " " + path] = shown;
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
        if (was != now) out += "\n  " + what + ": " + was + " -> " + now;
    }
    return out;
}

}  // namespace Norvane::App
