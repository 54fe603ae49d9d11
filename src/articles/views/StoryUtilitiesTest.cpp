#include "articles/views/StoryUtilities.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using Engine::Vector3;

// The rectangle spans x 0 to 20 and y 0 to 10; the radius is 5.
TEST(StoryUtilities, CircleAgainstRectangle) {
    const Vector3 bl{0, 0, 0}, tl{0, 10, 0}, tr{20, 10, 0}, br{20, 0, 0};
    struct Case { float x, y; bool hit; const char* what; } cases[] = {
        {10, 5, true, "inside"},
        {23, 13, true, "off the top-right corner, 4.24 from it"},
        {24, 13, true, "off the corner, exactly the radius from it"},
        {24.1f, 13, false, "off the corner, just beyond the radius"},
        {24, 14, false, "off the corner, 5.66 from it, though within r of both sides' lines"},
        {-3, -4, true, "off the bottom-left corner, exactly r"},
        {25, 5, true, "level with it, r beyond the right side"},
        {25.1f, 5, false, "level with it, beyond r"},
        {-5, 0, true, "level with the bottom edge, r to the left"},
        {10, 15, true, "above the middle, r beyond the top"},
        {10, -5.1f, false, "below the middle, beyond r"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoryUtilities::CircleIntersectRectangle({c.x, c.y, 0}, 5, bl, tl, tr, br), c.hit) << c.what;
}

class StoryHitTest : public testkit::WorldTest {
protected:
    // A label of font size 20 (lines 24 high) whose rectangle runs from (100, 500) to (100 + w, 600)
    // on the canvas.
    Engine::Text* Label(const std::string& text, float width) {
        Engine::GameObject* canvas = uitest::MakeCanvas();
        auto* label = uitest::MakeRect("Label", canvas, 100, 500, width, 100)->AddComponent<Engine::Text>();
        label->SetFontSize(20);
        label->SetText(text);
        return label;
    }
};

// "一二<OB TI=1>三四</OB>五<OB NT=2>六七</OB>" in a 60-wide label: three glyphs of 20 a line, lines
// 24 high from the top (y 100). Entry 0 is 三 (line 0, x 40 to 60) and 四 (line 1, x 0 to 20);
// entry 1 is 六 (line 1, x 40 to 60) and 七 (line 2, x 0 to 20).
TEST_F(StoryHitTest, TheCircleFindsTheEntriesOfThePiecesItTouches) {
    Engine::Text* label = Label("一二<OB TI=1>三四</OB>五<OB NT=2>六七</OB>", 60);
    Vector3 origin = label->rectTransform()->TransformPoint({0, 0, 0});
    auto at = [&](float x, float y) { return Vector3{origin.x + x, origin.y + y, 0}; };  // label-local
    std::vector<int> hits{99};
    StoryUtilities::FindAllIntersectingStory(label, hits);
    EXPECT_EQ(hits, (std::vector<int>{0, 1}));

    StoryUtilities::FindIntersectingStoryInCircle(label, at(50, 88), 2, hits);  // on 三
    EXPECT_EQ(hits, (std::vector<int>{0}));
    StoryUtilities::FindIntersectingStoryInCircle(label, at(10, 64), 2, hits);  // on 四, the run's second piece
    EXPECT_EQ(hits, (std::vector<int>{0}));
    StoryUtilities::FindIntersectingStoryInCircle(label, at(10, 40), 2, hits);  // on 七
    EXPECT_EQ(hits, (std::vector<int>{1}));
    StoryUtilities::FindIntersectingStoryInCircle(label, at(30, 64), 2, hits);  // 五, between the two
    EXPECT_TRUE(hits.empty());
    StoryUtilities::FindIntersectingStoryInCircle(label, at(30, 64), 10, hits);  // reaches 四 and 六
    EXPECT_EQ(hits, (std::vector<int>{0, 1}));
    // The radius is in the label's units: scaled up three times, 11 reaches the 30 world units
    // to 四 and 六, 9 does not.
    label->transform()->SetLocalScale({3, 3, 1});
    const Vector3 middle = label->rectTransform()->TransformPoint({30, 64, 0});
    StoryUtilities::FindIntersectingStoryInCircle(label, middle, 11, hits);
    EXPECT_EQ(hits, (std::vector<int>{0, 1}));
    StoryUtilities::FindIntersectingStoryInCircle(label, middle, 9, hits);
    EXPECT_TRUE(hits.empty());

    StoryUtilities::FindIntersectingStoryInCircle(nullptr, {}, 1, hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(StoryHitTest, TheRectangleFindsStrictOverlaps) {
    Engine::Text* label = Label("一二<OB TI=1>三四</OB>五<OB NT=2>六七</OB>", 60);
    Vector3 o = label->rectTransform()->TransformPoint({0, 0, 0});
    std::vector<int> hits;
    StoryUtilities::FindIntersectingStoryInRect(label, Engine::Rect(o.x + 5, o.y + 35, 10, 10), hits);  // inside 七
    EXPECT_EQ(hits, (std::vector<int>{1}));
    // Touching an edge is no overlap: 四 ends at x 20 and 六 starts at 40.
    StoryUtilities::FindIntersectingStoryInRect(label, Engine::Rect(o.x + 20, o.y + 60, 20, 4), hits);
    EXPECT_TRUE(hits.empty());
    StoryUtilities::FindIntersectingStoryInRect(label, Engine::Rect(o.x + 19, o.y + 60, 2, 4), hits);
    EXPECT_EQ(hits, (std::vector<int>{0}));
}

}  // namespace
}  // namespace Norvane
