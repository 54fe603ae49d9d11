#pragma once
// Colour helpers of the interface.
#include "engine/Math.h"

#include <string>
#include <string_view>

namespace Engine {
class Graphic;
}

namespace Norvane {

class ColorHelp {
public:
    // The colour with its alpha replaced.
    static Engine::Color Alpha(Engine::Color color, float alpha);
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits of either case; alpha 1 when not
    // given). Opaque black for anything else.
    static Engine::Color HtmlStringToColor(std::string_view text);
    // Replaces the alpha of the graphic's colour (red, green and blue kept) and returns the same
    // graphic; nothing happens for a null graphic.
    template <class G>
    static G* ColorAlpha(G* graphic, float alpha) {
        SetGraphicAlpha(graphic, alpha);
        return graphic;
    }

    // ASCII lower case (sprite and atlas names).
    static std::string ToLower(std::string_view text);

private:
    static void SetGraphicAlpha(Engine::Graphic* graphic, float alpha);
};

}  // namespace Norvane
