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

// Per-character layout in the label's local space (the rectangle here spans (0, 0) to (w, h)):
// lines of 1.2 x the font size from the top, glyphs as wide as their measure.
TEST(TextLayout, CharactersHaveTheirLineCornersAndLineBox) {
    testkit::TestWorld world;
    GameObject* canvas = uitest::MakeCanvas();
    Text* t = MakeLabel(canvas, "ab \xE4\xB8\xAD\nhello world", 20, 60, 100);
    const Text::TextInfo& info = t->textInfo();
    ASSERT_EQ(info.characterCount, 16);
    EXPECT_EQ(info.lineCount, 3);  // "ab 中" / "hello" / "world"
    struct Case { int index; int line; float left, right, top; bool visible; } cases[] = {
        {0, 0, 0, 10, 100, true},    // a
        {2, 0, 20, 30, 100, false},  // a blank shows nothing
        {3, 0, 30, 50, 100, true},   // a wide glyph
        {4, 0, 50, 50, 100, false},  // the line break: no width, at the end of its line
        {5, 1, 0, 10, 76, true},     // h
        {10, 1, 50, 50, 76, false},  // the blank dropped at the wrap
        {11, 2, 0, 10, 52, true},    // w
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const Text::CharacterInfo& ci = info.characterInfo[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(ci.index, c.index);
        EXPECT_EQ(ci.lineNumber, c.line);
        EXPECT_FLOAT_EQ(ci.topLeft.x, c.left);
        EXPECT_FLOAT_EQ(ci.bottomLeft.x, c.left);
        EXPECT_FLOAT_EQ(ci.topRight.x, c.right);
        EXPECT_FLOAT_EQ(ci.bottomRight.x, c.right);
        EXPECT_FLOAT_EQ(ci.ascender, c.top);
        EXPECT_FLOAT_EQ(ci.topLeft.y, c.top);
        EXPECT_FLOAT_EQ(ci.descender, c.top - 24);
        EXPECT_FLOAT_EQ(ci.bottomLeft.y, c.top - 24);
        EXPECT_EQ(ci.isVisible, c.visible);
    }
    // Lines that do not fit whole are not visible.
    uitest::RectOf(t->gameObject())->SetSizeDelta({60, 50});
    EXPECT_TRUE(t->textInfo().characterInfo[5].isVisible);
    EXPECT_FALSE(t->textInfo().characterInfo[11].isVisible);
}

TEST(TextLayout, AlignmentPlacesLinesInTheRectangle) {
    testkit::TestWorld world;
    GameObject* canvas = uitest::MakeCanvas();
    struct Case { TextAnchor anchor; float left, top; } cases[] = {
        {TextAnchor::UpperLeft, 0, 100},
        {TextAnchor::UpperCenter, 40, 100},
        {TextAnchor::MiddleRight, 80, 62},  // (100 - 24) / 2 below the top
        {TextAnchor::LowerLeft, 0, 24},
    };
    for (const Case& c : cases) {
        Text* t = MakeLabel(canvas, "ab", 20, 100, 100);
        t->SetAlignment(c.anchor);
        EXPECT_FLOAT_EQ(t->textInfo().characterInfo[0].topLeft.x, c.left) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(t->textInfo().characterInfo[0].ascender, c.top) << static_cast<int>(c.anchor);
    }
}

TEST(TextLayout, StoryEntriesMeasureTheirRunAndFollowTheText) {
    testkit::TestWorld world;
    GameObject* canvas = uitest::MakeCanvas();
    Text* t = MakeLabel(canvas, "x<OB TI=1>\xE4\xB8\xAD\xE6\x96\x87</OB><OB SFX=rain>y</OB>", 20, 1000, 100);
    const Text::TextInfo& info = t->textInfo();
    ASSERT_EQ(info.storyInfoCount, 2);
    const StoryInfo& s = info.storyInfo[0];
    EXPECT_EQ(s.textComponent.Get(), t);
    EXPECT_EQ(s.linkTextfirstCharacterIndex, 1);
    EXPECT_EQ(s.linkTextLength, 2);
    EXPECT_EQ(s.TagType, BlockTagType::ITEM);
    EXPECT_EQ(s.Id, 1);
    EXPECT_EQ(s.GetText(), "\xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_EQ(s.GetText(2, 1), "");
    Vector3 centre = s.GetCenterPos(1, 2);
    EXPECT_FLOAT_EQ(centre.x, 30);  // (10 + 50) / 2
    EXPECT_FLOAT_EQ(centre.y, 88);  // (100 + 76) / 2
    EXPECT_FLOAT_EQ(s.GetFirstCharacterPos().x, 20);
    EXPECT_FLOAT_EQ(s.GetLength(1, 2), 40);
    EXPECT_TRUE(s.IsVisible());
    EXPECT_EQ(info.storyInfo[1].str, "rain");
    // Outside the layout: nothing.
    EXPECT_EQ(s.GetCenterPos(0, 99), Vector3{});
    EXPECT_FLOAT_EQ(s.GetLength(-1, 1), 0);
    // A new text rebuilds the entries.
    t->SetText("plain");
    EXPECT_EQ(t->textInfo().storyInfoCount, 0);
    // With the tips style switch, a TP run is set in its style (the layout keeps the same glyphs).
    t->SetText("<OB TP=1>tip</OB>");
    t->SetShowTipsStyle(true);
    EXPECT_EQ(t->textInfo().storyInfo.at(0).TagType, BlockTagType::TIPS);
}

}  // namespace

TEST(TextTypewriter, TheLimitShowsTheFirstCharactersAndKeepsTheLayout) {
    testkit::TestWorld world;
    GameObject* canvas = uitest::MakeCanvas();
    Text* label = MakeLabel(canvas, "<b>ab</b>\xE4\xB8\xAD" "cd", 20, 400, 40);
    const float width = label->preferredWidth();
    EXPECT_EQ(label->maxVisibleCharacters(), -1);
    EXPECT_EQ(label->visibleText(), "ab\xE4\xB8\xAD" "cd");
    label->SetMaxVisibleCharacters(3);
    EXPECT_EQ(label->visibleText(), "ab\xE4\xB8\xAD");
    EXPECT_EQ(label->visibleCharacterCount(), 3);
    EXPECT_EQ(label->characterCount(), 5);           // the whole text
    EXPECT_EQ(label->preferredWidth(), width);       // laid out as the whole text
    label->SetMaxVisibleCharacters(0);
    EXPECT_EQ(label->visibleText(), "");
    label->SetMaxVisibleCharacters(9);
    EXPECT_EQ(label->visibleText(), "ab\xE4\xB8\xAD" "cd");
    EXPECT_EQ(label->visibleCharacterCount(), 5);
    // Without rich text the tags are characters like any other.
    label->SetSupportRichText(false);
    label->SetMaxVisibleCharacters(4);
    EXPECT_EQ(label->visibleText(), "<b>a");
    label->SetMaxVisibleCharacters(-5);
    EXPECT_EQ(label->maxVisibleCharacters(), -1);
}
