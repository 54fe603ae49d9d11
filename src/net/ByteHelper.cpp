/*
 * Renders bytes as hex text through a digit lookup; the one-argument form delegates with upper
 * case.
 */
#include "net/ByteHelper.h"

namespace Norvane {

std::string ByteHelper::ToHex(std::span<const std::uint8_t> bytes) { return ToHex(bytes, "X2"); }

std::string ByteHelper::ToHex(std::span<const std::uint8_t> bytes, std::string_view format) {
    const char* digits = format == "x2" ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High nibble first: 0x0A gives '0', then 'A'.
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

}  // namespace Norvane
