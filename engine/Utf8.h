#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 in and out: the one encoder and decoder of the program. Decoding never fails: a byte that
// does not start a well-formed sequence (a stray continuation, a cut sequence, an overlong form, a
// surrogate, a value past U+10FFFF) stands for one U+FFFD and the next byte is read again.
namespace Engine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point at byte `i` of `s` (i < s.size()) and its length in bytes (1 for a bad byte).
char32_t DecodeAt(std::string_view s, std::size_t i, std::size_t& length);

// Every code point of `s`.
std::u32string Decode(std::string_view s);

// The number of code points `Decode(s)` gives, without building them.
std::size_t Length(std::string_view s);

// Appends `cp` as UTF-8 (a surrogate or a value past U+10FFFF as U+FFFD).
void Append(std::string& out, char32_t cp);

std::string Encode(std::u32string_view s);

}  // namespace Engine::Utf8
