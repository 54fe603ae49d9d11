/*
 * Turns text fields into numbers, lists and minutes without throwing on bad input: single values
 * come back empty, and list pieces that do not parse are skipped. Split returns views into the
 * given text, which must outlive them.
 */
#include "tables/TableText.h"

#include <charconv>

namespace Norvane {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<int> TableText::ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" gives nothing, as does a number too large for int.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> TableText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // For "1;;2" the pieces start at 0, 2 and 3; the empty one at 2 is skipped, and start becomes
    // 5, past the size of 4, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::vector<int> TableText::IdList(std::string_view text, char separator) {
    std::vector<int> out;
    for (std::string_view piece : Split(text, separator))
        if (auto n = ParseInt(piece)) out.push_back(*n);
    return out;
}

std::optional<int> TableText::MinutesOfDay(std::string_view text) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto h = ParseInt(text.substr(0, colon));
    auto m = ParseInt(text.substr(colon + 1));
    if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return std::nullopt;
    // "12:30" gives 750; the largest result is 1439, for "23:59".
    return *h * 60 + *m;
}

}  // namespace Norvane
