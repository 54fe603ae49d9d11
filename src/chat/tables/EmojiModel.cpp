/*
 * Looks emoji up by short name, scanning the rows in order and comparing trimmed, lower-cased
 * names.
 */
#include "chat/tables/EmojiModel.h"

#include "ui/atlas/ColorHelp.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Emoji, EmojiTable, id, name, resource)

namespace {

// Returns a view into the caller's text, so it is valid only as long as that text; all-blank input
// gives an empty view.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

const Emoji* EmojiModel::GetEmoji(std::string_view shortName) const {
    const std::string wanted = ColorHelp::ToLower(Trim(shortName));
    for (const Emoji& row : Rows())
        if (ColorHelp::ToLower(row.name) == wanted) return &row;
    return nullptr;
}

}  // namespace Norvane
