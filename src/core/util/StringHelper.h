#pragma once
// Small text conversions that tables, saves and requests rely on: id lists and id maps written
// as separated text, chat answer digit strings, Chinese numerals, countdown text, day-part names,
// MD5 digests and byte conversions. The separators and skipping rules are part of those formats.
//
// The Chinese numerals and the daily time frames come from content tables, through the ports
// DocTexts and TimeFrames.
#include "core/util/IdDict.h"

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvane {

// One argument of a composite format ("{0}", "{1:00}", "{0,-6}").
class FmtArg {
public:
    FmtArg(std::string_view text) : text_(text) {}
    FmtArg(const char* text) : text_(text ? text : "") {}
    FmtArg(const std::string& text) : text_(text) {}
    FmtArg(bool value) : text_(value ? "True" : "False") {}
    FmtArg(char c) : text_(1, c) {}
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    FmtArg(I value) : text_(fmt::format("{}", value)), integer_(static_cast<int64_t>(value)) {}
    FmtArg(double value) : text_(fmt::format("{}", value)), real_(value) {}

    const std::string& Text() const { return text_; }
    // The value written with a format string ("00", "D3", "F2", "0.00"); the plain text otherwise.
    std::string Formatted(std::string_view pattern) const;

private:
    std::string text_;
    std::optional<int64_t> integer_;
    std::optional<double> real_;
};

class StringHelper {
public:
    using DocTextLookup = std::function<std::string(int id)>;

    // The bytes of the text (texts are UTF-8 throughout, so all three give the same bytes).
    static std::vector<uint8_t> ToBytes(std::string_view text);
    static std::vector<uint8_t> ToByteArray(std::string_view text) { return ToBytes(text); }
    static std::vector<uint8_t> ToUtf8(std::string_view text) { return ToBytes(text); }
    // Each pair of hex digits (either case) as one byte. Nothing for an odd length or a pair that
    // is not hex (logged without the text itself, which may be key material).
    static std::optional<std::vector<uint8_t>> HexToBytes(std::string_view hex);

    // Composite formatting: "{0}" places, "{{" and "}}" for braces. A malformed format or an index
    // past the arguments gives the format text unchanged (logged).
    static std::string Fmt(std::string_view format, std::span<const FmtArg> args);
    static std::string Fmt(std::string_view format, std::initializer_list<FmtArg> args) {
        return Fmt(format, std::span<const FmtArg>(args.begin(), args.size()));
    }

    // One int per character: its code minus the code of '0' ("102" gives [1, 0, 2]).
    static std::vector<int> String2Answers(std::string_view text);
    // The decimal forms concatenated ([1, 0, 2] gives "102").
    static std::string Answers2String(std::span<const int> answers);

    // "1&10;2&20" gives {1: 10, 2: 20}; empty parts, parts without '&' and parts whose first two
    // pieces are not both integers are skipped. An id written twice keeps the last value.
    static IdDict String2IdDict(std::string_view text);
    // "a:1,b:2,c" gives (a, 1), (b, 2); pairs keep their order, repeated keys all stay.
    static std::vector<std::pair<std::string, std::string>> String2StringDict(std::string_view text);
    // The non-empty parts, trimmed; parts equal to the trimmed filter are dropped when it is given.
    static std::vector<std::string> String2StringList(std::string_view text, char separator,
                                                      std::optional<std::string_view> filter = std::nullopt);
    // The items joined by the separator.
    static std::string StringList2String(std::span<const std::string> list, char separator);
    // The parts that read as 32-bit integers, in order (duplicates stay); with a filter, parts
    // equal to it are skipped.
    static std::vector<int> String2IdList(std::string_view text, char separator,
                                          std::optional<int> filter = std::nullopt);
    // The ids in decimal joined by the separator.
    static std::string IdList2String(std::span<const int> ids, char separator);
    // Each element's text form followed by "," ([1, 2] gives "1,2,").
    template <class List>
    static std::string ListToString(const List& list) {
        std::string out;
        for (const auto& item : list) fmt::format_to(std::back_inserter(out), "{},", item);
        return out;
    }

    // True at the first ';'-separated daily time frame id that holds hours:minutes. Parts that
    // are not ids are skipped (logged); false without a registered lookup.
    static bool IsInTimeFrame(int hours, int minutes, std::string_view timeFrame);
    // The time left from cur to next as "hh:mm:ss" (hours taken mod 3600); "00:00:00" when next
    // is not later.
    static std::string TimeToString(int64_t cur, int64_t next);
    // "白天" 1, "黄昏" 2, "晚上" 3, anything else 1.
    static int GetTimeIdx(std::string_view name);
    // Equal after lower-casing both (ASCII letters).
    static bool CompareToNoCare(std::string_view a, std::string_view b);
    // The last two digits in Chinese numerals from the Doc texts 141 to 149 (digits) and 150 (ten).
    static std::string Number2Chinese(int num);
    static std::string Number2Chinese(int num, const DocTextLookup& doc);
    // The four bytes, lowest first, joined by "." (the top part is not masked).
    static std::string LongToIp(int64_t ip);
    // The MD5 digest of the text's bytes as 32 lower-case hex digits.
    static std::string GetMD5(std::string_view text);
};

}  // namespace Norvane
