/*
 * Reads HTML colour text, swaps a colour's alpha and lower-cases names, without keeping any state.
 * Unreadable text gives opaque black, which a caller cannot tell from a real "#000".
 */
#include "ui/atlas/ColorHelp.h"

#include "engine/ui/Graphic.h"

#include <optional>

namespace Norvane {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

Engine::Color ColorHelp::Alpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

Engine::Color ColorHelp::HtmlStringToColor(std::string_view text) {
    const Engine::Color black = Engine::Color::black();
    if (text.size() < 2 || text.front() != '#') return black;
    std::string_view hex = text.substr(1);
    const bool shortForm = hex.size() == 3 || hex.size() == 4;
    if (!shortForm && hex.size() != 6 && hex.size() != 8) return black;
    // Alpha stays 1 when the text has only three channels.
    float parts[4] = {1, 1, 1, 1};
    const std::size_t width = shortForm ? 1 : 2;
    // Each channel takes width digits, so 6 digits fill three parts and 8 fill four; the length
    // check above keeps i inside the array.
    for (std::size_t i = 0; i * width < hex.size(); ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            std::optional<int> digit = HexDigit(hex[i * width + k]);
            if (!digit) return black;
            value = value * 16 + *digit;
        }
        if (shortForm) value = value * 17;  // "#f80" is "#ff8800"
        parts[i] = static_cast<float>(value) / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

// Bytes outside A to Z stay as they are, whatever the locale, so UTF-8 text is not damaged.
std::string ColorHelp::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

void ColorHelp::SetGraphicAlpha(Engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    graphic->SetColor(Alpha(graphic->color(), alpha));
}

}  // namespace Norvane
