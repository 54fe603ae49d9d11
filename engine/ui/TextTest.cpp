#include "engine/ui/Text.h"

#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

Text* MakeLabel(GameObject* canvas, const std::string& text, int size, float width, float height) {
    auto* label = uitest::MakeRect("Label", canvas, 0, 0, width, height)->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    return label;
}

TEST(TextMeasure, PreferredWidthUsesWideAndNarrowGlyphs) {
    testkit::TestWorld world;
    GameObject* canvas = uitest::MakeCanvas();
    struct Case {
        const char* text;
        float width;
    } cases[] = {
        {"ab\xE4\xB8\xAD", 40},                    // "ab" + one CJK glyph at 20
        {"", 0},
        {"abc", 30},
        {"\xE4\xB8\xAD\xE6\x96\x87", 40},          // two CJK glyphs
        {"\xEF\xBC\x81", 20},                      // a full-width exclamation mark
        {"ab\n\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 60},  // the longest line counts
        {"<color=red>ab</color>", 20},             // tags are not measured
    };
    for (const Case& c : cases) {
        Text* t = MakeLabel(canvas, c.text, 20, 1000, 100);
        EXPECT_FLOAT_EQ(t->preferredWidth(), c.width) << c.text;
    }
}

TEST(TextMeasure, WrapsInTheRectangleWidthAndCountsLines) {
    testkit::TestWorld world;
    GameObject* canvas = uitest::MakeCanvas();
    struct Case {
        const char* text;
        float width;
        int lines;
    } cases[] = {
        {"hello world foo", 100, 2},  // "hello" / "world foo": breaks between words
        {"hello world foo", 1000, 1},
        {"abcdefghijklmnop", 100, 2},  // one long word breaks inside
        {"\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD", 100, 2},  // 6 wide glyphs, 5 fit
        {"a\n\nb", 100, 3},            // an empty line counts
        {"", 100, 0},
    };
    for (const Case& c : cases) {
        Text* t = MakeLabel(canvas, c.text, 20, c.width, 1000);
        EXPECT_EQ(t->lineCount(), c.lines) << c.text << " in " << c.width;
        EXPECT_FLOAT_EQ(t->preferredHeight(), static_cast<float>(c.lines) * 24) << c.text;
    }
    // No wrapping when told to overflow.
    Text* t = MakeLabel(canvas, "hello world foo", 20, 100, 1000);
    t->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    EXPECT_EQ(t->lineCount(), 1);
}

TEST(TextMeasure, VisibleCharactersAreThoseOfTheLinesThatFit) {
    testkit::TestWorld world;
    GameObject* canvas = uitest::MakeCanvas();
    // Lines "hello" (5) and "world foo" (9); one 24-high line fits in 30.
    Text* t = MakeLabel(canvas, "hello world foo", 20, 100, 30);
    EXPECT_EQ(t->characterCount(), 15);
    EXPECT_EQ(t->visibleCharacterCount(), 5);
    uitest::RectOf(t->gameObject())->SetSizeDelta({100, 48});
    EXPECT_EQ(t->visibleCharacterCount(), 14);  // the space at the break is not shown
    t->SetVerticalOverflow(Text::VerticalWrap::Overflow);
    uitest::RectOf(t->gameObject())->SetSizeDelta({100, 1});
    EXPECT_EQ(t->visibleCharacterCount(), 14);
}

TEST(TextMeasure, BrokenUtf8CountsOneReplacementPerBadByte) {
    auto chars = Text::Decode("a\xE4\xB8" "b\xFF");
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[1], U'\xFFFD');
    EXPECT_EQ(chars[3], U'b');
}

}  // namespace
