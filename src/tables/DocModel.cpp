/*
 * Looks up texts by id and fills in their placeholders. FormatById fetches the row and passes its
 * content to Format, which copies plain characters, resolves each placeholder to an argument and
 * has ApplyPattern pad it with zeros before the width is applied. Arguments arrive as text
 * already, so number patterns work on digits rather than on numeric values.
 */
#include "tables/DocModel.h"

#include "engine/Log.h"

#include <charconv>

namespace Norvane {

NORVANE_TABLE_SCHEMA(Doc, DocTable, id, content)

namespace {

std::string MissingDoc(int id) { return fmt::format("Error doc id {0}", id); }

// Accepts one leading minus and then digits only; an empty text, a lone "-" or "+5" is no integer.
bool IsInteger(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Applies a format pattern that pads integers with zeros ("00", "000", "D2"); others leave the text.
std::string ApplyPattern(const std::string& value, std::string_view pattern) {
    std::size_t digits = 0;
    // A pattern made only of zeros asks for as many digits as it has characters: "000" means 3.
    if (!pattern.empty() && pattern.find_first_not_of('0') == std::string_view::npos) {
        digits = pattern.size();
    } else if (pattern.size() >= 2 && (pattern[0] == 'D' || pattern[0] == 'd')) {
        int n = 0;
        auto [p, ec] = std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), n);
        // The count must fill the rest of the pattern and lie in 1 to 63; otherwise digits stays 0
        // and the value is left as it is.
        if (ec == std::errc() && p == pattern.data() + pattern.size() && n > 0 && n < 64) digits = static_cast<std::size_t>(n);
    }
    if (digits == 0 || !IsInteger(value)) return value;
    bool negative = value.front() == '-';
    // The sign is set aside so that it does not count as a digit: "-5" with "000" becomes "-005".
    std::string body = negative ? value.substr(1) : value;
    if (body.size() < digits) body.insert(0, digits - body.size(), '0');
    return negative ? "-" + body : body;
}

}  // namespace

// Traced for "{0,5:00}" with the argument "7": the pattern is "00", the width 5 and the index 0,
// so the value becomes "07" and then gets three spaces in front.
std::optional<std::string> DocModel::Format(std::string_view text, std::span<const std::string> args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            // A closing brace that belongs to a placeholder is skipped with it, so a single one
            // met here has no partner.
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view item = text.substr(i + 1, close - i - 1);
        std::string_view pattern;
        // The pattern is cut off before the comma is looked for, so a comma inside the pattern is
        // not taken for a width.
        if (auto colon = item.find(':'); colon != std::string_view::npos) {
            pattern = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        if (auto comma = item.find(','); comma != std::string_view::npos) {
            std::string_view w = item.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), width);
            // The width must be a whole number from -1000 to 1000, which also bounds the padding
            // added below.
            if (ec != std::errc() || p != w.data() + w.size() || width > 1000 || width < -1000) return std::nullopt;
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        std::size_t index = 0;
        auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
        // The index is unsigned, so from_chars rejects a minus sign as well as names and empty
        // items.
        if (item.empty() || ec != std::errc() || p != item.data() + item.size() || index >= args.size())
            return std::nullopt;
        std::string value = ApplyPattern(args[index], pattern);
        std::size_t w = static_cast<std::size_t>(width < 0 ? -width : width);
        if (value.size() < w) {
            if (width > 0) value.insert(0, w - value.size(), ' ');
            else value.append(w - value.size(), ' ');
        }
        out += value;
        // Continues after the closing brace. The inserted value is not scanned again, so braces
        // inside an argument stay plain text.
        i = close;
    }
    return out;
}

std::string DocModel::GetDocContentById(int docid) const {
    const Doc* row = FindById(docid);
    return row ? row->content : MissingDoc(docid);
}

std::string DocModel::FormatById(int id, std::span<const std::string> args) const {
    const Doc* row = FindById(id);
    if (!row) return MissingDoc(id);
    if (auto formatted = Format(row->content, args)) return *std::move(formatted);
    Engine::Log::Warn("Doc {}: the text does not format with {} argument(s)", id, args.size());
    return row->content;
}

}  // namespace Norvane
