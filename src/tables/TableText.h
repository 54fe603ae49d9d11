#pragma once
// Reading the text fields of tables: ";"-separated id lists, decimal integers and times of day.
#include <optional>
#include <string_view>
#include <vector>

namespace Norvane {

class TableText {
public:
    // A decimal integer (optional sign, surrounding blanks allowed), or nothing.
    static std::optional<int> ParseInt(std::string_view text);
    // The non-empty pieces of `text` between separators.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    // The pieces that read as integers, in order (other pieces are skipped).
    static std::vector<int> IdList(std::string_view text, char separator = ';');
    // Hours and minutes joined by ":" as minutes of the day, or nothing.
    static std::optional<int> MinutesOfDay(std::string_view text);
};

}  // namespace Norvane
