/*
 * Decodes a name, then checks it for bad characters, blankness and length, in that order.
 */
#include "tables/NicknameRule.h"
#include "engine/Utf8.h"

#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvane::NicknameRule {

Verdict Check(std::string_view name, int maxCharacters) {
    const std::u32string chars = Engine::Utf8::Decode(name);
    for (char32_t c : chars)
        if (c == 0xFFFD || c < 0x20 || c == 0x7F) return Verdict::NotText;
    // An empty name passes all_of and so counts as blank; U+3000 is the full-width space.
    const bool blank = std::all_of(chars.begin(), chars.end(), [](char32_t c) { return c == U' ' || c == 0x3000; });
    if (blank) return Verdict::Empty;
    if (static_cast<long long>(chars.size()) > maxCharacters) return Verdict::TooLong;
    return Verdict::Ok;
}

}  // namespace Norvane::NicknameRule
