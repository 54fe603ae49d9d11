/*
 * Converts between UTF-8 bytes and code points. Decode and Length both walk the text with
 * DecodeAt, moving on by the length it reports, so they agree on how malformed bytes are counted.
 * Encode is Append repeated for each code point.
 */
#include "engine/Utf8.h"

namespace Engine::Utf8 {

char32_t DecodeAt(std::string_view s, std::size_t i, std::size_t& length) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    // Set before any check, so each early return below makes the caller move on by one byte. It
    // must not become 0, or the loops in Decode and Length would not end.
    length = 1;
    if (c < 0x80) return c;
    std::size_t n;
    // `min` is the smallest value that needs n bytes. C0 AF decodes to 0x2F, below 0x80, and is
    // refused as overlong.
    char32_t cp, min;
    if ((c & 0xE0) == 0xC0) { n = 2; cp = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { n = 3; cp = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { n = 4; cp = c & 0x07; min = 0x10000; }
    else return kReplacement;
    if (i + n > s.size()) return kReplacement;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char t = byte(i + k);
        if ((t & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (t & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    length = n;
    return cp;
}

std::u32string Decode(std::string_view s) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    std::size_t length = 0;
    for (std::size_t i = 0; i < s.size(); i += length) out.push_back(DecodeAt(s, i, length));
    return out;
}

std::size_t Length(std::string_view s) {
    std::size_t n = 0, length = 0;
    for (std::size_t i = 0; i < s.size(); i += length, ++n) DecodeAt(s, i, length);
    return n;
}

void Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 (0xC0 | 3) and A9 (0x80 | 0x29).
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t cp : s) Append(out, cp);
    return out;
}

}  // namespace Engine::Utf8
