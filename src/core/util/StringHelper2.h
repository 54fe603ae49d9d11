#pragma once
// The framework's text functions: emptiness tests, number reading that never fails (an
// unreadable text gives the caller's default), the last element of a path, and list printing.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Norvane {

class StringHelper2 {
public:
    // True for an unset (null) or empty text; a text of spaces is not empty.
    static bool IsNullOrEmpty(const char* selfStr) { return selfStr == nullptr || *selfStr == '\0'; }
    static bool IsNullOrEmpty(std::string_view selfStr) { return selfStr.empty(); }

    // The text without the ASCII white space (blanks, tabs, line breaks) at both ends.
    static std::string_view Trim(std::string_view text);

    // The 32-bit integer in the text: optional white space, an optional "+" or "-", decimal digits,
    // optional white space. Anything else (a decimal point, a group separator, an exponent, a value
    // outside 32 bits, no text) gives defaulValue.
    static int ToInt(std::string_view selfStr, int defaulValue);
    static int ToInt(const char* selfStr, int defaulValue) {
        return selfStr ? ToInt(std::string_view(selfStr), defaulValue) : defaulValue;
    }

    // The number in the text as a float: optional white space, an optional sign, digits with an
    // optional "." and exponent, "," as a group separator among the integer digits, optional white
    // space. Anything else, or a value past the float range, gives defaulValue.
    static float ToFloat(std::string_view selfStr, float defaulValue);
    static float ToFloat(const char* selfStr, float defaulValue) {
        return selfStr ? ToFloat(std::string_view(selfStr), defaulValue) : defaulValue;
    }

    // The same readers as a test: false (out untouched) when the text does not read.
    static bool TryParseInt(std::string_view text, int& out);
    static bool TryParseFloat(std::string_view text, float& out);

    // The part of str after the last occurrence of front; all of str when front does not occur.
    static std::string FindLastIndexOfAfter(std::string_view str, std::string_view front);

    // The elements' text forms joined by the separator; an empty list gives the empty text.
    template <class List>
    static std::string ListConvertToString(const List& list, char split = ',') {
        std::string out;
        bool first = true;
        for (const auto& item : list) {
            if (!first) out += split;
            first = false;
            fmt::format_to(std::back_inserter(out), "{}", item);
        }
        return out;
    }
};

}  // namespace Norvane
