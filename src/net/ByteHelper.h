#pragma once
// Byte helpers: hexadecimal rendering of byte arrays.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Norvane {

class ByteHelper {
public:
    // Two upper-case digits per byte, in order, without separators ("0AFF").
    static std::string ToHex(std::span<const std::uint8_t> bytes);
    // The same with a per-byte number format: "X2" upper case, "x2" lower case; any other
    // format falls back to "X2".
    static std::string ToHex(std::span<const std::uint8_t> bytes, std::string_view format);
};

}  // namespace Norvane
