#pragma once
// Which story entries of a label (Text::textInfo().storyInfo) a circle or a rectangle of the
// world touches. An entry's run is cut into line pieces (a piece ends where the next character
// is on another line); a piece spans from its first character's left edge to its last
// character's right edge and from the line's descender to its ascender, carried into world space
// by the label's transform. Each query first clears the output list, then adds entry indexes in
// order.
#include "engine/Math.h"

#include <vector>

namespace Engine {
class Text;
}

namespace Norvane {

class StoryUtilities {
public:
    // Every index from 0 to the entry count - 1.
    static void FindAllIntersectingStory(const Engine::Text* text, std::vector<int>& list);
    // The entries with a piece that the circle (radius in the label's units) touches.
    static void FindIntersectingStoryInCircle(const Engine::Text* text, Engine::Vector3 worldPoint, float radius,
                                              std::vector<int>& list);
    // The entries with a piece that overlaps the rectangle (strictly, on all four sides).
    static void FindIntersectingStoryInRect(const Engine::Text* text, const Engine::Rect& worldRect, std::vector<int>& list);
    // The circle against the axis-aligned rectangle of those corners (x from tl to tr, y from br
    // to tr); touching counts.
    static bool CircleIntersectRectangle(Engine::Vector3 centre, float radius, Engine::Vector3 bl, Engine::Vector3 tl,
                                         Engine::Vector3 tr, Engine::Vector3 br);

    // A line piece of an entry's run in world space.
    struct Piece {
        Engine::Vector3 bl, tl, tr, br;
    };
    // The world pieces of entry `index`, in order.
    static std::vector<Piece> WorldPieces(const Engine::Text* text, int index);
};

}  // namespace Norvane
