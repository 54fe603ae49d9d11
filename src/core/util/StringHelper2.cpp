/*
 * Reads numbers out of text without throwing, and returns what follows the last occurrence of a
 * marker in a text. The two TryParse functions trim the text, check its form character by
 * character and write their output only once every check has passed. ToInt and ToFloat wrap them
 * and turn a refusal into the caller's default.
 */
#include "core/util/StringHelper2.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Norvane {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view StringHelper2::Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool StringHelper2::TryParseInt(std::string_view text, int& out) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A blank text or a sign alone ends here. Trimming comes before the sign is taken, so "- 5"
    // leaves " 5", whose space fails the digit test.
    if (s.empty()) return false;
    for (char c : s) {
        if (!IsDigit(c)) return false;
    }
    // Read the magnitude in 64 bits so that "-2147483648" fits; stop early on long texts.
    int64_t value = 0;
    for (char c : s) {
        value = value * 10 + (c - '0');
        // Checked after each digit, so value is at most 2^32 before it is multiplied and the
        // 64-bit arithmetic cannot overflow. Leading zeros do not count towards the limit.
        if (value > int64_t{1} << 32) return false;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

bool StringHelper2::TryParseFloat(std::string_view text, float& out) {
    std::string_view s = Trim(text);
    // std::from_chars takes neither a leading '+' nor group separators, so the accepted characters
    // are copied without them: "+1,000.5" becomes "1000.5".
    std::string clean;
    clean.reserve(s.size());
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') clean += '-';
        ++i;
    }
    std::size_t digits = 0;
    // Integer digits; a group separator may follow any of them.
    while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && digits > 0))) {
        if (s[i] != ',') {
            clean += s[i];
            ++digits;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        clean += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            clean += s[i++];
            ++digits;
        }
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." pass and "." does
    // not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
        std::size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            clean += s[i++];
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;

    double value = 0;
    const char* begin = clean.data();
    const char* end = begin + clean.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ptr != end) return false;
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero, overflow does not read.
        const auto e = clean.find('e');
        if (e == std::string::npos || clean.find('-', e) == std::string::npos) return false;
        value = 0;
    } else if (ec != std::errc()) {
        return false;
    }
    // 1e39 fits a double but not a float and is refused before the cast; 1e-60 passes and becomes
    // 0.
    if (std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

int StringHelper2::ToInt(std::string_view selfStr, int defaulValue) {
    int value = 0;
    return TryParseInt(selfStr, value) ? value : defaulValue;
}

float StringHelper2::ToFloat(std::string_view selfStr, float defaulValue) {
    float value = 0;
    return TryParseFloat(selfStr, value) ? value : defaulValue;
}

std::string StringHelper2::FindLastIndexOfAfter(std::string_view str, std::string_view front) {
    // rfind finds an empty text at the very end, which would return nothing instead of the whole
    // text.
    if (front.empty()) return std::string(str);
    const auto at = str.rfind(front);
    if (at == std::string_view::npos) return std::string(str);
    return std::string(str.substr(at + front.size()));
}

}  // namespace Norvane
