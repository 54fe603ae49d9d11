/*
 * Converts between text and values: hex, numbered placeholders, separated lists, times and
 * digests. The list readers hand SplitEach a lambda that parses one part and skips those it cannot
 * use, so bad input shortens the result instead of failing it; HexToBytes and Fmt give up on the
 * whole input at the first fault. Fmt passes each argument through FmtArg::Formatted and then Pad.
 * Time frames and number texts come from Ports, and the calls that need them handle a port that is
 * not there.
 */
#include "core/util/StringHelper.h"

#include "core/util/DocTexts.h"

#include "core/util/StringHelper2.h"
#include "core/util/TimeFrames.h"
#include "engine/Log.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Norvane {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Returns a view into the same characters, so it is valid only as long as the input's storage is;
// text of blanks alone becomes empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

// Calls fn for every part between separators, empty parts included.
template <class Fn>
void SplitEach(std::string_view text, char sep, Fn&& fn) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            fn(text.substr(start));
            return;
        }
        fn(text.substr(start, at - start));
        // May equal text.size() after a trailing separator; find and substr both accept that, and
        // a last empty part is passed on.
        start = at + 1;
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A positive alignment puts spaces before the text, a negative one after it: "7" with 3 has two in
// front. Width is counted in bytes, so a multi-byte UTF-8 character takes more than one.
std::string Pad(std::string text, int alignment) {
    const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    if (text.size() >= width) return text;
    if (alignment > 0) return std::string(width - text.size(), ' ') + text;
    return text + std::string(width - text.size(), ' ');
}

}  // namespace

std::string FmtArg::Formatted(std::string_view pattern) const {
    if (pattern.empty()) return text_;
    const bool allZeros = pattern.find_first_not_of('0') == std::string_view::npos;
    if (integer_) {
        // The sign counts towards fmt's width, so a negative value gets one more: -5 with "000"
        // gives -005.
        if (allZeros) return fmt::format("{:0{}}", *integer_, pattern.size() + (*integer_ < 0 ? 1 : 0));
        if ((pattern[0] == 'D' || pattern[0] == 'd')) {
            int width = 0;
            if (pattern.size() == 1 || StringHelper2::TryParseInt(pattern.substr(1), width)) {
                // D5 turns 42 into 00042; D alone keeps width 0. The clamp keeps a pattern from
                // asking for more than 64 digits of padding.
                width = std::clamp(width, 0, 64);
                return fmt::format("{:0{}}", *integer_, width + (*integer_ < 0 ? 1 : 0));
            }
        }
    }
    if (integer_ || real_) {
        const double value = real_ ? *real_ : static_cast<double>(*integer_);
        if (pattern[0] == 'F' || pattern[0] == 'f') {
            // F alone means two decimals: 3.14159 becomes 3.14.
            int digits = 2;
            if (pattern.size() == 1 || StringHelper2::TryParseInt(pattern.substr(1), digits))
                return fmt::format("{:.{}f}", value, std::clamp(digits, 0, 20));
        }
        // "0.00": integer digits padded to the zeros before the point, fixed decimals after it.
        const auto dot = pattern.find('.');
        if (dot != std::string_view::npos && pattern.find_first_not_of("0.") == std::string_view::npos &&
            pattern.find('.', dot + 1) == std::string_view::npos) {
            const int decimals = static_cast<int>(pattern.size() - dot - 1);
            // The whole field: digits before the point, the point with its decimals, and the sign.
            // "00.00" needs 2 + 3 = 5, so 3.5 gives 03.50, and -3.5 gives -03.50 with width 6.
            const int width = static_cast<int>(dot) + (decimals > 0 ? decimals + 1 : 0) + (value < 0 ? 1 : 0);
            return fmt::format("{:0{}.{}f}", value, width, decimals);
        }
        if (allZeros) return fmt::format("{:0{}.0f}", value, pattern.size() + (value < 0 ? 1 : 0));
    }
    return text_;
}

std::vector<uint8_t> StringHelper::ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// All or nothing: one bad pair discards the bytes read so far. Empty text is valid and gives an
// empty vector, not nullopt.
std::optional<std::vector<uint8_t>> StringHelper::HexToBytes(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        Engine::Log::Warn("The binary key cannot have an odd number of digits: ({} characters)", hex.size());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexValue(hex[i]);
        const int lo = HexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            Engine::Log::Warn("The binary key has a pair that is not hexadecimal at position {}", i);
            return std::nullopt;
        }
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

// Returns the format text unchanged on the first fault, so output built so far is never shown half
// done. Arguments may be used in any order, repeated or left out.
std::string StringHelper::Fmt(std::string_view format, std::span<const FmtArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    auto fail = [&](const char* why) {
        Engine::Log::Warn("Format text \"{}\" not used: {}", format, why);
        return std::string(format);
    };
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return fail("a lone '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) return fail("a '{' is not closed");
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view pattern;
        // The colon is cut first, so a comma in the pattern is not taken for the alignment. For
        // "{0,6:F2}" the pattern is F2, the alignment 6 and the index 0; 3.14159 comes out as two
        // spaces and 3.14.
        if (const auto colon = item.find(':'); colon != std::string_view::npos) {
            pattern = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const auto comma = item.find(','); comma != std::string_view::npos) {
            if (!StringHelper2::TryParseInt(item.substr(comma + 1), alignment) || std::abs(alignment) > 1000)
                return fail("a bad alignment");
            item = item.substr(0, comma);
        }
        int index = -1;
        if (!StringHelper2::TryParseInt(item, index) || index < 0) return fail("a bad placeholder");
        if (static_cast<std::size_t>(index) >= args.size()) return fail("a placeholder past the arguments");
        out += Pad(args[index].Formatted(pattern), alignment);
        i = close + 1;
    }
    return out;
}

// One number per byte, without a digit check: "102" gives 1, 0, 2, and 'A' gives 17. The unsigned
// cast keeps bytes above 127 from turning negative.
std::vector<int> StringHelper::String2Answers(std::string_view text) {
    std::vector<int> answers;
    answers.reserve(text.size());
    for (char c : text) answers.push_back(static_cast<int>(static_cast<unsigned char>(c)) - '0');
    return answers;
}

// Reverses String2Answers for values 0 to 9 only; 12 is written as two characters and reads back
// as 1 and 2.
std::string StringHelper::Answers2String(std::span<const int> answers) {
    std::string out;
    for (int a : answers) fmt::format_to(std::back_inserter(out), "{}", a);
    return out;
}

IdDict StringHelper::String2IdDict(std::string_view text) {
    IdDict dict;
    SplitEach(text, ';', [&](std::string_view part) {
        if (part.empty()) return;
        const auto amp = part.find('&');
        if (amp == std::string_view::npos) return;
        std::string_view second = part.substr(amp + 1);
        // Text after a second '&' is ignored: "3&5&9" sets 3 to 5.
        if (const auto next = second.find('&'); next != std::string_view::npos) second = second.substr(0, next);
        int id = 0;
        int value = 0;
        if (StringHelper2::TryParseInt(part.substr(0, amp), id) && StringHelper2::TryParseInt(second, value))
            dict.Set(id, value);
    });
    return dict;
}

// Keeps the order and repeated keys of the text, and does not trim. "a:" gives an empty value; a
// part without a colon is dropped.
std::vector<std::pair<std::string, std::string>> StringHelper::String2StringDict(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    SplitEach(text, ',', [&](std::string_view part) {
        if (part.empty()) return;
        const auto colon = part.find(':');
        if (colon == std::string_view::npos) return;
        std::string_view second = part.substr(colon + 1);
        if (const auto next = second.find(':'); next != std::string_view::npos) second = second.substr(0, next);
        pairs.emplace_back(std::string(part.substr(0, colon)), std::string(second));
    });
    return pairs;
}

std::vector<std::string> StringHelper::String2StringList(std::string_view text, char separator,
                                                         std::optional<std::string_view> filter) {
    std::vector<std::string> list;
    const bool useFilter = filter && !filter->empty();
    const std::string_view trimmedFilter = useFilter ? Trim(*filter) : std::string_view();
    SplitEach(text, separator, [&](std::string_view part) {
        // Emptiness is tested before trimming, so a part of blanks alone is kept as an empty
        // string, unless the filter is itself blanks and so trims to the same.
        if (part.empty()) return;
        const std::string_view trimmed = Trim(part);
        if (useFilter && trimmed == trimmedFilter) return;
        list.emplace_back(trimmed);
    });
    return list;
}

std::string StringHelper::StringList2String(std::span<const std::string> list, char separator) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += separator;
        out += list[i];
    }
    return out;
}

std::vector<int> StringHelper::String2IdList(std::string_view text, char separator, std::optional<int> filter) {
    std::vector<int> ids;
    if (text.empty()) return ids;
    SplitEach(text, separator, [&](std::string_view part) {
        int id = 0;
        if (!StringHelper2::TryParseInt(part, id)) return;
        if (filter && id == *filter) return;
        ids.push_back(id);
    });
    return ids;
}

std::string StringHelper::IdList2String(std::span<const int> ids, char separator) {
    std::string out;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) out += separator;
        fmt::format_to(std::back_inserter(out), "{}", ids[i]);
    }
    return out;
}

bool StringHelper::IsInTimeFrame(int hours, int minutes, std::string_view timeFrame) {
    if (timeFrame.empty()) return false;
    TimeFrames* frames = Ports::Get<TimeFrames>();
    if (!frames) return false;
    bool inside = false;
    SplitEach(timeFrame, ';', [&](std::string_view part) {
        // SplitEach cannot be stopped early; this test skips the remaining parts and keeps a later
        // frame from overwriting a match.
        if (inside || part.empty()) return;
        int id = 0;
        if (!StringHelper2::TryParseInt(part, id)) {
            Engine::Log::Warn("IsInTimeFrame: \"{}\" is not a time frame id", part);
            return;
        }
        inside = frames->Contains(id, hours, minutes);
    });
    return inside;
}

// Counts in seconds: 3725 apart gives 01:02:05. A next at or before cur gives 00:00:00.
std::string StringHelper::TimeToString(int64_t cur, int64_t next) {
    int64_t h = 0, m = 0, s = 0;
    if (next > cur) {
        // Unsigned difference: no overflow for any pair of 64-bit times.
        const uint64_t d = static_cast<uint64_t>(next) - static_cast<uint64_t>(cur);
        h = static_cast<int64_t>(d / 3600 % 3600);
        m = static_cast<int64_t>(d / 60 % 60);
        s = static_cast<int64_t>(d % 60);
    }
    return fmt::format("{:02}:{:02}:{:02}", h, m, s);
}

// Every name but the two listed gives 1, an empty one included.
int StringHelper::GetTimeIdx(std::string_view name) {
    if (name == "黄昏") return 2;
    if (name == "晚上") return 3;
    return 1;
}

bool StringHelper::CompareToNoCare(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for a negative char, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string StringHelper::Number2Chinese(int num) {
    DocTexts* docs = Ports::Get<DocTexts>();
    if (!docs) {
        Engine::Log::Warn("Number2Chinese: no text table is loaded");
        return {};
    }
    return Number2Chinese(num, [docs](int id) { return docs->Text(id); });
}

// Appends up to three texts. 35 gives texts 143, 150, 145; 12 gives 150, 142, since a tens digit
// of 1 is left out.
std::string StringHelper::Number2Chinese(int num, const DocTextLookup& doc) {
    if (!doc) return {};
    const int r = num % 100;
    std::string out;
    if (r >= 20) out += doc(140 + r / 10);
    if (r > 9) out += doc(150);
    if (num % 10 >= 1) out += doc(140 + num % 10);
    return out;
}

std::string StringHelper::LongToIp(int64_t ip) {
    return fmt::format("{}.{}.{}.{}", ip & 255, (ip >> 8) & 255, (ip >> 16) & 255, ip >> 24);
}

std::string StringHelper::GetMD5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Can fail where the OpenSSL setup does not offer MD5; the caller then gets an empty string.
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        Engine::Log::Error("GetMD5: the digest failed");
        return {};
    }
    std::string hex;
    hex.reserve(length * 2);
    // Two digits per byte keep leading zeros, so the 16 bytes always make 32 characters.
    for (unsigned int i = 0; i < length; ++i) fmt::format_to(std::back_inserter(hex), "{:02x}", digest[i]);
    return hex;
}

}  // namespace Norvane
