#pragma once
// A birthday event's settings, the JSON object in effectValue of its Activity row: the first
// dialogue, the character's number (used in sprite names and Doc ids) and the mail.
#include <optional>
#include <string_view>

namespace Norvane {

struct BrithdayConstData {
    int firstSP = 0;
    int character = 0;
    int mail = 0;

    // Nothing when the text is not a JSON object; absent fields stay 0.
    static std::optional<BrithdayConstData> Parse(std::string_view effectValue);
};

}  // namespace Norvane
