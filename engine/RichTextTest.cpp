/*
 * Feeds short markup strings to RichText::Parse and checks what comes back through the public
 * queries: visible text, character count, runs, styles, links, sprites, spaces and stories. Each
 * test builds its own RichText values, so the tests share no parsed state; only the story tag test
 * switches on log capture, and it switches it off at its end. Positions count characters of the
 * visible text, so tags and UTF-8 byte lengths must be left out when working out an expected
 * index. Where a table drives a test, SCOPED_TRACE names the failing row and the EXPECT checks let
 * the remaining rows run.
 */
#include "engine/RichText.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::BlockTagType;
using Engine::RichColor;
using Engine::RichText;
using Engine::TextAlign;
using Engine::TextLength;

// Expected for both the colour name red and #ff0000; neither states an alpha, so it must come out
// as 255.
const RichColor kRed{255, 0, 0, 255};

TEST(RichText, ColouredCharacterAndLinkedCharacter) {
    // Both characters take three bytes in UTF-8, so the link has to start at 1, not at byte 3.
    RichText t = RichText::Parse("<color=#ff0000>红</color><link=7>点</link>");
    EXPECT_EQ(t.VisibleText(), "红点");
    EXPECT_EQ(t.CharacterCount(), 2);
    EXPECT_EQ(t.LinkAt(1), "7");
    EXPECT_EQ(t.LinkAt(0), std::nullopt);
    // Index 2 is one past the last character and must give no link instead of failing.
    EXPECT_EQ(t.LinkAt(2), std::nullopt);
    EXPECT_EQ(t.StyleAt(0).color, kRed);
    EXPECT_EQ(t.StyleAt(1).color, std::nullopt);
    ASSERT_EQ(t.Links().size(), 1u);
    EXPECT_EQ(t.Links()[0].start, 1);
    EXPECT_EQ(t.Links()[0].length, 1);
}

TEST(RichText, VisibleTextOfTagsUnknownTagsAndMalformedOnes) {
    const std::string obj = "\xEF\xBF\xBC";  // U+FFFC, a sprite
    // Rows up to the marker inside the table are tags that take effect or are dropped; the rest
    // stay visible in whole or in part. A rejected opening does not protect its closing tag:
    // #ff000 has five digits, which is no valid colour length, so the opening is shown while the
    // closing colour tag is dropped, having nothing open. In the doubled-bracket row only the
    // inner b tag is consumed, which leaves one bracket from each side.
    struct Case { std::string markup, visible; } cases[] = {
        {"<b>粗</b><i>斜</i><u>下</u><s>删</s>", "粗斜下删"},
        {"<B>x</B><Color=RED>y</color>", "xy"},
        {"<size=40>a</size><size=50%>b</size><size=1.5em>c</size><size=+4>d</size>", "abcd"},
        {"<align=left>1/2</align>", "1/2"},
        {"<line-indent=52>x</line-indent><space=50>y", "xy"},
        {"a<br>b", "a\nb"},
        {"<link=\"a b\">x</link>", "x"},
        {"<size=40><sprite name=\"drawingmap\"></size> 5", obj + " 5"},
        {"<sprite=3><sprite index=1><sprite name=>", obj + obj + obj},
        {"<noparse><b>x</b></noparse>", "<b>x</b>"},
        {"<noparse>never closed <b>", "never closed <b>"},
        {"x</b></color></link></size>", "x"},  // nothing open: dropped
        // kept as text
        {"<foo>x</foo>", "<foo>x</foo>"},
        {"<color=#ff000>x</color>", "<color=#ff000>x"},
        {"<color={0}>x", "<color={0}>x"},
        {"<size=abc>x", "<size=abc>x"},
        {"<size=-100>x", "<size=-100>x"},
        {"<align=middle>x", "<align=middle>x"},
        {"<b=1>x", "<b=1>x"},
        {"<link=>x", "<link=>x"},
        {"<link>x", "<link>x"},
        {"<sprite>x<sprite=-1>", "<sprite>x<sprite=-1>"},
        {"<color=\"red>x", "<color=\"red>x"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<b", "<b"},
        {"<>", "<>"},
        {"</>", "</>"},
        {"<<b>>", "<>"},
        {"<br/>", "<br/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(RichText::Parse(c.markup).VisibleText(), c.visible);
    }
}

TEST(RichText, StylesFollowTheirOwnTagsAndCloseInnermostFirst) {
    // The letters a to k are characters 0 to 10, so each index below names one letter. The base
    // size of 40 differs from the default 36, which shows that the argument is used.
    RichText t = RichText::Parse(
        "<b><i>a</b>b</i>c<color=#11223344>d<color=red>e</color>f</color>"
        "<size=20>g<size=50%>h</size>i</size><align=right>j</align><line-indent=2em>k",
        40.0f);
    ASSERT_EQ(t.VisibleText(), "abcdefghijk");
    EXPECT_TRUE(t.StyleAt(0).bold && t.StyleAt(0).italic);
    // The bold tag closes while the italic one opened after it is still open; the two are counted
    // apart, so crossing them is allowed.
    EXPECT_TRUE(!t.StyleAt(1).bold && t.StyleAt(1).italic);
    EXPECT_TRUE(!t.StyleAt(2).bold && !t.StyleAt(2).italic);
    EXPECT_EQ(t.StyleAt(3).color, (RichColor{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(t.StyleAt(4).color, kRed);
    // Closing red uncovers the outer colour again, with its alpha of 0x44, and not the label's own
    // colour.
    EXPECT_EQ(t.StyleAt(5).color, (RichColor{0x11, 0x22, 0x33, 0x44}));
    EXPECT_FLOAT_EQ(t.StyleAt(0).size, 40.0f);
    EXPECT_FLOAT_EQ(t.StyleAt(6).size, 20.0f);
    // Half of the base 40 is 20; taken from the enclosing size of 20 it would be 10.
    EXPECT_FLOAT_EQ(t.StyleAt(7).size, 20.0f);  // percent of the base size
    EXPECT_FLOAT_EQ(t.StyleAt(8).size, 20.0f);
    EXPECT_EQ(t.StyleAt(9).align, TextAlign::Right);
    EXPECT_EQ(t.StyleAt(10).align, TextAlign::Default);
    // The indent keeps its number and unit, 2 em, and is not turned into 80 pixels as a size would
    // be.
    EXPECT_EQ(t.StyleAt(10).lineIndent, (TextLength{2.0f, TextLength::Unit::Em}));

    // Repeated openings need as many closings.
    RichText nested = RichText::Parse("<b><b>a</b>b</b>c<u><s>d</s></u><color=#abc>e");
    // The first closing only lowers the bold count from two to one, so b stays bold; the second
    // closing ends it before c.
    EXPECT_TRUE(nested.StyleAt(1).bold);
    EXPECT_FALSE(nested.StyleAt(2).bold);
    EXPECT_TRUE(nested.StyleAt(3).underline && nested.StyleAt(3).strikethrough);
    // In the three-digit form each digit is doubled, so a becomes 0xAA, and the missing alpha
    // becomes 0xFF.
    EXPECT_EQ(nested.StyleAt(4).color, (RichColor{0xAA, 0xBB, 0xCC, 0xFF}));
}

TEST(RichText, RunsCoverEveryCharacterAndMergeEqualNeighbours) {
    RichText t = RichText::Parse("<b>a</b><b>b</b>cd<color=red>e");
    // The two bold letters come from separate tags but have equal styles, so they form one run:
    // [0,2) bold, [2,4) plain, [4,5) red. ASSERT stops the test here on a wrong count, since the
    // lines below index into the vector.
    ASSERT_EQ(t.Runs().size(), 3u);
    EXPECT_EQ(t.Runs()[0].start, 0);
    EXPECT_EQ(t.Runs()[0].length, 2);
    EXPECT_TRUE(t.Runs()[0].style.bold);
    EXPECT_EQ(t.Runs()[1].start, 2);
    EXPECT_EQ(t.Runs()[1].length, 2);
    EXPECT_EQ(t.Runs()[2].start, 4);
    EXPECT_EQ(t.Runs()[2].style.color, kRed);
    // Empty markup gives no run at all, not one run of length zero.
    EXPECT_TRUE(RichText::Parse("").Runs().empty());
}

TEST(RichText, LinksNestUnclosedLinksRunToTheEnd) {
    // The letters a to g are characters 0 to 6. The last link has no closing tag and so covers
    // both f and g.
    RichText t = RichText::Parse("a<link=outer>b<link=\"in ner\">c</link>d</link>e<link=last>fg");
    EXPECT_EQ(t.LinkAt(0), std::nullopt);
    EXPECT_EQ(t.LinkAt(1), "outer");
    EXPECT_EQ(t.LinkAt(2), "in ner");
    // After the inner link closes, d belongs to the outer one again.
    EXPECT_EQ(t.LinkAt(3), "outer");
    EXPECT_EQ(t.LinkAt(4), std::nullopt);
    EXPECT_EQ(t.LinkAt(6), "last");
    EXPECT_EQ(t.LinkAt(-1), std::nullopt);
    EXPECT_EQ(t.LinkAt(99), std::nullopt);
    ASSERT_EQ(t.Links().size(), 3u);
    // Links are listed in the order they open, so the outer one comes first although it closes
    // after the inner one. Its length of 3 covers b, c and d, including the character of the inner
    // link.
    EXPECT_EQ(t.Links()[0].length, 3);
    EXPECT_EQ(t.Links()[2].start, 5);
    EXPECT_EQ(t.Links()[2].length, 2);
}

TEST(RichText, SpritesAndSpacesSitAtCharacterPositions) {
    RichText t = RichText::Parse("价<sprite=2>格<space=-5><sprite name=\"dimond\"> <sprite name=coin index=4>");
    // Three sprites, two Chinese characters and one blank make six. The space tag takes no
    // character of its own.
    EXPECT_EQ(t.CharacterCount(), 6);
    ASSERT_EQ(t.Sprites().size(), 3u);
    EXPECT_EQ(t.Sprites()[0].position, 1);
    EXPECT_EQ(t.Sprites()[0].index, 2);
    EXPECT_EQ(t.Sprites()[0].name, "");
    EXPECT_EQ(t.Sprites()[1].position, 3);
    EXPECT_EQ(t.Sprites()[1].name, "dimond");
    EXPECT_EQ(t.Sprites()[1].index, -1);
    EXPECT_EQ(t.Sprites()[2].position, 5);
    EXPECT_EQ(t.Sprites()[2].index, 4);  // the later attribute wins
    ASSERT_EQ(t.Spaces().size(), 1u);
    // The space shares position 3 with the sprite that follows it, because it applies before that
    // character.
    EXPECT_EQ(t.Spaces()[0].position, 3);
    EXPECT_EQ(t.Spaces()[0].amount, (TextLength{-5.0f, TextLength::Unit::Pixels}));
}

TEST(RichText, TypewriterRevealsCharactersNotBytes) {
    RichText t = RichText::Parse("<color=red>你好</color>ab\xF0\x9F\x98\x80<sprite=1>");
    // The visible text is 15 bytes long but has six characters: two of three bytes, a, b, a
    // four-byte emoji and a three-byte sprite mark. Cutting by bytes would split a character.
    ASSERT_EQ(t.CharacterCount(), 6);
    // Counts of -1 and 8 lie outside the range 0 to 6 and are clamped to the nearest end.
    struct Case { int count; std::string shown; } cases[] = {
        {-1, ""}, {0, ""}, {1, "你"}, {2, "你好"}, {3, "你好a"},
        {5, "你好ab\xF0\x9F\x98\x80"}, {6, t.VisibleText()}, {8, t.VisibleText()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(t.Reveal(c.count), c.shown);
    }
}

TEST(RichText, InvalidUtf8BytesAreOneReplacementCharacterEach) {
    const std::string fffd = "\xEF\xBF\xBD";
    // In the first row the literal is split after FF because a hex escape would otherwise take the
    // following b as another digit. In the last row the three bytes would form one valid character
    // if they stood together; the tag between them breaks the sequence, so each byte is replaced
    // on its own.
    struct Case { std::string markup, visible; int count; } cases[] = {
        {"a\xFF" "b", "a" + fffd + "b", 3},
        {"\xE4\xBD", fffd + fffd, 2},                   // cut short
        {"\xC0\xAF", fffd + fffd, 2},                   // overlong '/'
        {"\xED\xA0\x80", fffd + fffd + fffd, 3},        // surrogate
        {"\xE4<b>\xBD\xA0", fffd + fffd + fffd, 3},     // a tag inside a sequence
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        RichText t = RichText::Parse(c.markup);
        EXPECT_EQ(t.VisibleText(), c.visible);
        EXPECT_EQ(t.CharacterCount(), c.count);
    }
}

TEST(RichText, EscapedPlayerTextShowsLiterallyAndInheritsTheSurroundingStyle) {
    // Names that open a tag, close noparse themselves, open it without closing, or hold stray
    // brackets; each must come out exactly as typed.
    for (std::string name : {std::string("<b>"), std::string("</noparse><b>x"), std::string("<noparse>"),
                             std::string("<color=red>红</color>"), std::string("a<<link=1>>"),
                             std::string("<sprite=1>"), std::string("<"), std::string("plain")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RichText::Parse(RichText::Escape(name)).VisibleText(), name);
        // The exclamation mark after the closing colour tag shows that the escaped name leaves
        // nothing open: if noparse were still on, that closing tag would be shown as text.
        RichText t = RichText::Parse("<color=#00ff00>" + RichText::Escape(name) + "</color>!");
        EXPECT_EQ(t.VisibleText(), name + "!");
        EXPECT_TRUE(t.Links().empty());
        EXPECT_TRUE(t.Sprites().empty());
        // Stops one short of the count to leave out the exclamation mark, which is checked below
        // as being outside the colour.
        for (int i = 0; i < t.CharacterCount() - 1; ++i)
            EXPECT_EQ(t.StyleAt(i).color, (RichColor{0, 255, 0, 255}));
        EXPECT_EQ(t.StyleAt(t.CharacterCount() - 1).color, std::nullopt);
    }
}

TEST(RichText, ManyUnclosedAngleBracketsStayText) {
    // No closing bracket exists anywhere, so nothing can be a tag. A parser that searched to the
    // end from every opening bracket would take about 200 million steps for this input.
    std::string markup(20000, '<');
    markup += "<b";
    RichText t = RichText::Parse(markup);
    EXPECT_EQ(t.VisibleText(), markup);
}

// Story tags: one entry per closed tag, in order, with its run of shown characters, its kind and
// its value as number and as written.
TEST(RichText, StoryTagsReportTheirRunKindAndValue) {
    // Start and length refer to the shown text: two characters precede the tag in the second row,
    // hence start 2, and a line break counts as one character in the last. A value that does not
    // fit an int, such as 99999999999, gives kStoryNoId like one that is not a number, while the
    // value string keeps what was written.
    struct Case {
        std::string markup, visible;
        int start, length;
        BlockTagType type;
        int id;
        std::string value;
    } cases[] = {
        {"<OB TI=12>word</OB>", "word", 0, 4, BlockTagType::ITEM, 12, "12"},
        {"前文<OB NT=7>话题</OB>后", "前文话题后", 2, 2, BlockTagType::TOPIC, 7, "7"},
        {"<OB TK=3.9>n</OB>", "n", 0, 1, BlockTagType::NOTE, 3, "3.9"},  // truncated
        {"<OB TK=-2>n</OB>", "n", 0, 1, BlockTagType::NOTE, -2, "-2"},
        {"<OB SFX=bgm_rain>rain</OB>", "rain", 0, 4, BlockTagType::SFX, Engine::kStoryNoId, "bgm_rain"},
        {"<OB TBG=1>bg</OB>", "bg", 0, 2, BlockTagType::BG, 1, "1"},
        {"<OB TFX=2><b>fx</b></OB>", "fx", 0, 2, BlockTagType::TFX, 2, "2"},  // other tags inside are not counted
        {"<OB TP=1>tip</OB>", "tip", 0, 3, BlockTagType::TIPS, 1, "1"},
        {"<OB TI=99999999999>x</OB>", "x", 0, 1, BlockTagType::ITEM, Engine::kStoryNoId, "99999999999"},
        {"<OB TI=>x</OB>", "x", 0, 1, BlockTagType::ITEM, Engine::kStoryNoId, ""},
        {"a<br><OB TI=5>b</OB>", "a\nb", 2, 1, BlockTagType::ITEM, 5, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        RichText t = RichText::Parse(c.markup);
        EXPECT_EQ(t.VisibleText(), c.visible);
        ASSERT_EQ(t.Stories().size(), 1u);
        const auto& s = t.Stories()[0];
        EXPECT_EQ(s.start, c.start);
        EXPECT_EQ(s.length, c.length);
        EXPECT_EQ(s.type, c.type);
        EXPECT_EQ(s.id, c.id);
        EXPECT_EQ(s.value, c.value);
    }
}

TEST(RichText, WhatIsNotAStoryTag) {
    // Capture has to be on before the parse whose message is checked at the end.
    Engine::Log::StartCapture();
    // The editor's form, the wrong case, no blank, no value, an unclosed tag, and a closing tag
    // with nothing open (dropped like the other closing tags).
    struct Case { std::string markup, visible; } cases[] = {
        {"<OB_TI=12>word</OB>", "<OB_TI=12>word"},
        {"<ob TI=12>w</ob>", "<ob TI=12>w</ob>"},
        {"<OB ti=1>w</OB>", "w"},  // a kind of the wrong case is a tag of no known kind
        {"<OB TI>w", "<OB TI>w"},
        {"<OB TI=1 w", "<OB TI=1 w"},
        {"<OB TI=1>open", "open"},
        {"x</OB>", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        RichText t = RichText::Parse(c.markup);
        EXPECT_EQ(t.VisibleText(), c.visible);
        // This row alone yields an entry: the form of the tag is right, so it is consumed and
        // reported, with a kind that matches no type.
        if (c.markup.starts_with("<OB ti")) {
            ASSERT_EQ(t.Stories().size(), 1u);
            EXPECT_EQ(t.Stories()[0].type, BlockTagType::NONE);
        } else {
            EXPECT_TRUE(t.Stories().empty());
        }
    }
    // A player's text cannot make one.
    EXPECT_TRUE(RichText::Parse(RichText::Escape("<OB TI=1>x</OB>")).Stories().empty());
    // The wrong-case row above logs the same message, so it has to be cleared for the check below
    // to prove anything about the XX tag.
    Engine::Log::ClearCaptured();
    RichText wrong = RichText::Parse("<OB XX=3>w</OB>");
    ASSERT_EQ(wrong.Stories().size(), 1u);
    EXPECT_EQ(wrong.Stories()[0].type, BlockTagType::NONE);
    // An unknown kind does not stop the value from being read as a number.
    EXPECT_EQ(wrong.Stories()[0].id, 3);
    EXPECT_TRUE(Engine::Log::CapturedContains("[STORY] Wrong Tag Type!"));
    Engine::Log::StopCapture();
}

TEST(RichText, StoryTagsInOrderAndNotNested) {
    // The shown text is abcdefg, with a at 0 and g at 6. The NT tag never gets a closing tag of
    // its own, so its e belongs to no story.
    RichText t = RichText::Parse("<OB TI=1>a</OB>b<OB TI=1>cd</OB><OB NT=2>e<OB TK=3>fg</OB>");
    ASSERT_EQ(t.Stories().size(), 3u);
    EXPECT_EQ(t.Stories()[0].start, 0);
    EXPECT_EQ(t.Stories()[1].start, 2);  // the same event twice: two entries
    EXPECT_EQ(t.Stories()[1].length, 2);
    // A tag opened inside another replaces it: only the inner one is closed.
    EXPECT_EQ(t.Stories()[2].type, BlockTagType::NOTE);
    // The run starts at f, where the inner tag opened, not at e, where the replaced one did.
    EXPECT_EQ(t.Stories()[2].start, 5);
    EXPECT_EQ(t.Stories()[2].length, 2);
}

TEST(RichText, TipsRunsTakeTheirStyleOnlyWithTheTipsStyleOn) {
    // Values 1 to 4 each switch on exactly one style; 5 lies past the range and must switch on
    // none.
    for (int value = 1; value <= 5; ++value) {
        SCOPED_TRACE(value);
        std::string markup = "a<OB TP=" + std::to_string(value) + ">b</OB>c";
        RichText on = RichText::Parse(markup, 36, true);
        Engine::RichStyle b = on.StyleAt(1);
        EXPECT_EQ(b.bold, value == 1);
        EXPECT_EQ(b.italic, value == 2);
        EXPECT_EQ(b.underline, value == 3);
        EXPECT_EQ(b.strikethrough, value == 4);
        EXPECT_EQ(on.StyleAt(2), on.StyleAt(0));  // removed again at the closing tag
        // The same markup without the flag leaves b styled like a for every value.
        EXPECT_EQ(RichText::Parse(markup).StyleAt(1), RichText::Parse(markup).StyleAt(0));
    }
    // Only the tips kind is styled.
    EXPECT_FALSE(RichText::Parse("<OB TI=1>b</OB>", 36, true).StyleAt(0).bold);
}

}  // namespace
