/*
 * Turns the laid-out characters of a label's story entries into world rectangles and tests them
 * against a circle or a rectangle. WorldPieces does the geometry for both hit queries, and
 * CircleIntersectRectangle makes the circle's final decision. Nothing is kept between calls.
 */
#include "articles/views/StoryUtilities.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Norvane {

using Engine::Vector3;

std::vector<StoryUtilities::Piece> StoryUtilities::WorldPieces(const Engine::Text* text, int index) {
    std::vector<Piece> pieces;
    if (!text) return pieces;
    const Engine::Text::TextInfo& info = text->textInfo();
    if (index < 0 || index >= info.storyInfoCount) return pieces;
    const Engine::StoryInfo& story = info.storyInfo[static_cast<std::size_t>(index)];
    const auto& chars = info.characterInfo;
    const int first = story.linkTextfirstCharacterIndex;
    // The last index is inclusive; a run of length 0 puts it before first, so the loop never runs
    // and no piece results.
    const int last = first + story.linkTextLength - 1;
    Engine::RectTransform* rt = text->rectTransform();
    auto world = [rt](Vector3 p) { return rt ? rt->TransformPoint(p) : p; };
    bool open = false;
    Piece piece;
    for (int k = first; k <= last; ++k) {
        if (k < 0 || static_cast<std::size_t>(k) >= chars.size()) break;
        const auto& c = chars[static_cast<std::size_t>(k)];
        // The left edge is taken once per piece and kept until its line ends. A run of two
        // characters split over two lines therefore yields two pieces of one character each.
        if (!open) {
            piece.bl = {c.bottomLeft.x, c.descender, 0};
            piece.tl = {c.bottomLeft.x, c.ascender, 0};
            open = true;
        }
        // The size check closes the piece at the final laid-out character even when the run claims
        // to go further, so no open piece is lost when the loop breaks.
        const bool lineEnds = k == last || static_cast<std::size_t>(k + 1) >= chars.size() ||
                              chars[static_cast<std::size_t>(k + 1)].lineNumber != c.lineNumber;
        if (!lineEnds) continue;
        piece.tr = {c.topRight.x, c.ascender, 0};
        piece.br = {c.topRight.x, c.descender, 0};
        pieces.push_back({world(piece.bl), world(piece.tl), world(piece.tr), world(piece.br)});
        open = false;
    }
    return pieces;
}

void StoryUtilities::FindAllIntersectingStory(const Engine::Text* text, std::vector<int>& list) {
    list.clear();
    if (!text) return;
    for (int i = 0; i < text->textInfo().storyInfoCount; ++i) list.push_back(i);
}

void StoryUtilities::FindIntersectingStoryInCircle(const Engine::Text* text, Vector3 worldPoint, float radius,
                                                   std::vector<int>& list) {
    list.clear();
    if (!text) return;
    Engine::RectTransform* rt = text->rectTransform();
    // The radius in world units: the x of the label's transform applied to (radius, 0, 0).
    float r = rt ? (rt->TransformPoint({radius, 0, 0}) - rt->TransformPoint({0, 0, 0})).x : radius;
    for (int i = 0; i < text->textInfo().storyInfoCount; ++i)
        for (const Piece& p : WorldPieces(text, i))
            if (CircleIntersectRectangle(worldPoint, r, p.bl, p.tl, p.tr, p.br)) {
                list.push_back(i);
                // One touched piece is enough; without the break an entry wrapped over two lines
                // could be listed twice.
                break;
            }
}

void StoryUtilities::FindIntersectingStoryInRect(const Engine::Text* text, const Engine::Rect& worldRect,
                                                 std::vector<int>& list) {
    list.clear();
    if (!text) return;
    for (int i = 0; i < text->textInfo().storyInfoCount; ++i)
        for (const Piece& p : WorldPieces(text, i)) {
            // Built from the bottom-left corner plus width and height.
            Engine::Rect piece(p.bl.x, p.bl.y, p.tr.x - p.bl.x, p.tr.y - p.bl.y);
            if (piece.Overlaps(worldRect)) {
                list.push_back(i);
                break;
            }
        }
}

bool StoryUtilities::CircleIntersectRectangle(Vector3 c, float r, Vector3 /*bl*/, Vector3 tl, Vector3 tr, Vector3 br) {
    const float w = (tr.x - tl.x) / 2;
    const float h = (tr.y - br.y) / 2;
    const float dx = std::fabs(c.x - (tl.x + tr.x) / 2);
    const float dy = std::fabs(c.y - (tr.y + br.y) / 2);
    // For a 20 by 10 rectangle, w is 10 and h is 5. With r 5, a centre more than 15 away in x or
    // 10 in y cannot touch.
    if (dx > w + r || dy > h + r) return false;
    if (dx <= w || dy <= h) return true;
    // Only the corner regions are left, so the distance to the nearest corner decides. Offsets of
    // 13 and 8 leave 3 and 3, and 18 <= 25 is a hit; 14 and 9 leave 4 and 4, and 32 is a miss.
    const float ex = dx - w, ey = dy - h;
    return ex * ex + ey * ey <= r * r;
}

}  // namespace Norvane
