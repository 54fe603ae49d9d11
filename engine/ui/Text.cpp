/*
 * Lays a label's text out into lines with a simple width model and answers queries about size,
 * lines and characters. Text is first parsed into shown characters and story tags, then broken
 * into lines, and textInfo() turns those lines into boxes per character. Parse and character
 * layout live in one lazily refreshed cache, each compared with the inputs it was built from, so
 * setters need not invalidate it. Layout queries go through Cached() first, since a new parse also
 * discards the character layout. Size and line queries run the line breaker again on every call.
 */
#include "engine/ui/Text.h"
#include "engine/Utf8.h"

#include "engine/Properties.h"
#include "engine/RichText.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// The parsed text and the layout, each kept with what it was built from.
struct Text::Cache {
    // Parse inputs.
    bool parsed = false;
    // The inputs of the parse, compared by Cached(); visible, stories and chars below are derived
    // from them and change only together.
    std::string text;
    int fontSize = 0;
    bool rich = false;
    bool tips = false;
    std::string visible;
    std::vector<RichStory> stories;
    // The code points of visible. Line starts and character indices count in these, not in UTF-8
    // bytes.
    std::u32string chars;
    // Layout inputs beyond the parse.
    bool laidOut = false;
    // Font size is absent from this group because a change of it forces a new parse, which clears
    // laidOut anyway.
    float lineSpacing = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrap horizontal = HorizontalWrap::Wrap;
    VerticalWrap vertical = VerticalWrap::Truncate;
    Rect rect;
    TextInfo info;
};

Text::Text() : cache_(std::make_unique<Cache>()) {}
Text::~Text() = default;

// Shared by the setters of values that affect measuring. An equal value returns early, so setting
// the same text every frame asks for no layout rebuild.
template <class T>
void Text::SetMeasure(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    LayoutRebuilder::MarkLayoutForRebuild(gameObject());
}

void Text::SetText(std::string text) { SetMeasure(text_, std::move(text)); }
// Negative sizes are stored as 0, which makes glyph widths and line height 0.
void Text::SetFontSize(int size) { SetMeasure(fontSize_, size > 0 ? size : 0); }
void Text::SetLineSpacing(float s) { SetMeasure(lineSpacing_, s); }
void Text::SetSupportRichText(bool on) { SetMeasure(supportRichText_, on); }
void Text::SetHorizontalOverflow(HorizontalWrap w) { SetMeasure(horizontalOverflow_, w); }
void Text::SetShowTipsStyle(bool on) { SetMeasure(showTipsStyle_, on); }

void Text::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }
void Text::OnDisable() { LayoutRebuilder::MarkLeaving(gameObject()); }
// Property reading writes the fields directly, past SetMeasure, so the rebuild is requested here.
void Text::OnPropertiesChanged() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

// Const callers can refresh the cache because it sits behind a pointer. The returned reference
// shows the state of the latest parse, so a later call after a change alters it in place.
const Text::Cache& Text::Cached() const {
    Cache& c = *cache_;
    if (!c.parsed || c.text != text_ || c.fontSize != fontSize_ || c.rich != supportRichText_ || c.tips != showTipsStyle_) {
        c.parsed = true;
        // textInfo() compares only layout inputs, so without this it would return boxes of the
        // previous text when the rectangle and styles are unchanged.
        c.laidOut = false;
        c.text = text_;
        c.fontSize = fontSize_;
        c.rich = supportRichText_;
        c.tips = showTipsStyle_;
        // The plain branch below assigns no stories, so those of an earlier rich parse have to go
        // here.
        c.stories.clear();
        if (supportRichText_) {
            RichText parsed = RichText::Parse(text_, static_cast<float>(fontSize_), showTipsStyle_);
            c.visible = parsed.VisibleText();
            c.stories = parsed.Stories();
        } else {
            c.visible = text_;
        }
        c.chars = Utf8::Decode(c.visible);
    }
    return c;
}

bool Text::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||   // Hangul Jamo
           (c >= 0x2E80 && c <= 0x303E) ||   // CJK radicals, punctuation
           (c >= 0x3041 && c <= 0x33FF) ||   // kana, CJK symbols
           (c >= 0x3400 && c <= 0x4DBF) ||   // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // CJK ideographs
           (c >= 0xA000 && c <= 0xA4CF) ||   // Yi
           (c >= 0xAC00 && c <= 0xD7A3) ||   // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility
           (c >= 0xFE30 && c <= 0xFE4F) ||   // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||   // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x1F300 && c <= 0x1F64F) ||  // pictographs, emoticons
           (c >= 0x20000 && c <= 0x3FFFD);   // CJK extensions B and on
}

// No font metrics are used: at size 20 a CJK ideograph is 20 wide and a Latin letter 10. A newline
// takes no width.
float Text::GlyphWidth(char32_t c, float fontSize) {
    if (c == U'\n') return 0;
    return IsWide(c) ? fontSize : fontSize * 0.5f;
}


// Greedy line breaking; a maxWidth of 0 or less breaks at newlines only. Empty text gives no
// lines, while "a\n" gives two, the second empty. A line's count leaves out its newline and any
// spaces dropped at a wrap, so start + count can fall short of the next line's start.
std::vector<Text::Line> Text::LayoutLines(std::u32string_view chars, float size, float maxWidth) {
    std::vector<Line> lines;
    if (chars.empty()) return lines;
    const bool wrap = maxWidth > 0;
    // The small tolerance keeps text that fits exactly from wrapping through float rounding.
    const float limit = maxWidth + 1e-3f;
    const int n = static_cast<int>(chars.size());
    Line cur;
    auto isBreakable = [](char32_t c) { return c == U' ' || c == U'\n' || IsWide(c); };
    int i = 0;
    while (i < n) {
        char32_t c = chars[static_cast<std::size_t>(i)];
        if (c == U'\n') {
            lines.push_back(cur);
            cur = Line{i + 1, 0, 0};
            ++i;
            continue;
        }
        // The unit placed at once is a single space or wide character, or else the whole run up to
        // the next one. CJK text can therefore break anywhere, Latin text only between words.
        int end = i + 1;
        if (!isBreakable(c))
            while (end < n && !isBreakable(chars[static_cast<std::size_t>(end)])) ++end;
        float w = 0;
        for (int k = i; k < end; ++k) w += GlyphWidth(chars[static_cast<std::size_t>(k)], size);

        // Only a line that already holds something is closed here. At size 20 and width 45, "ab
        // cd" reaches 30 after the space; "cd" would make 50, so the line closes as "ab" with
        // width 20 and the next starts at index 3.
        if (wrap && cur.count > 0 && cur.width + w > limit) {
            // Spaces at the end of a wrapped line are not shown.
            while (cur.count > 0 && chars[static_cast<std::size_t>(cur.start + cur.count - 1)] == U' ') {
                --cur.count;
                cur.width -= GlyphWidth(U' ', size);
            }
            lines.push_back(cur);
            // Just this one space is swallowed; a further space after it starts the new line and
            // counts there.
            if (c == U' ') {  // the space at the break is not shown
                cur = Line{i + 1, 0, 0};
                ++i;
            } else {
                // i stays put, so the same unit is measured again against the empty line, where it
                // is either placed or split.
                cur = Line{i, 0, 0};
            }
            continue;
        }
        if (wrap && cur.count == 0 && w > limit && end - i > 1) {
            // A word wider than the line breaks between its characters.
            int k = i;
            while (k < end) {
                float gw = GlyphWidth(chars[static_cast<std::size_t>(k)], size);
                // Requiring a character on the line first gives each line at least one, even when
                // a single glyph is wider than the limit. At size 20 and width 35, "abcdefgh"
                // splits into "abc", "def" and "gh"; "gh" stays open for the text that follows.
                if (cur.count > 0 && cur.width + gw > limit) {
                    lines.push_back(cur);
                    cur = Line{k, 0, 0};
                }
                cur.width += gw;
                ++cur.count;
                ++k;
            }
            i = end;
            continue;
        }
        cur.width += w;
        cur.count += end - i;
        i = end;
    }
    // Pushed even when empty, which gives text ending in a newline its last blank line.
    lines.push_back(cur);
    return lines;
}

// A negative maxVisibleCharacters means no limit. A limit below the character count parses the
// markup again on each call, since the cache holds only the full text.
std::string Text::visibleText() const {
    const Cache& c = Cached();
    if (maxVisibleCharacters_ < 0 || static_cast<std::size_t>(maxVisibleCharacters_) >= c.chars.size()) return c.visible;
    // The first characters of what the label shows (tags, and without rich text everything, as
    // plain characters).
    const std::string markup = supportRichText_ ? text_ : RichText::Escape(text_);
    return RichText::Parse(markup, static_cast<float>(fontSize_), supportRichText_ && showTipsStyle_).Reveal(maxVisibleCharacters_);
}

float Text::lineHeight() const { return 1.2f * static_cast<float>(fontSize_) * lineSpacing_; }

// 0 tells LayoutLines not to wrap; a rectangle of zero width therefore behaves like overflow.
float Text::WrapWidth() const {
    if (horizontalOverflow_ != HorizontalWrap::Wrap) return 0;
    RectTransform* rt = rectTransform();
    return rt ? rt->rect().width : 0;
}

std::vector<Text::Line> Text::LinesInRect() const {
    return LayoutLines(Cached().chars, static_cast<float>(fontSize_), WrapWidth());
}

// The widest line when only newlines break, whatever the current rectangle is.
float Text::preferredWidth() const {
    float w = 0;
    for (const Line& l : LayoutLines(Cached().chars, static_cast<float>(fontSize_), 0)) w = std::max(w, l.width);
    return w;
}

// Depends on the rectangle's current width when wrapping, so the width has to be settled before
// this is read.
float Text::preferredHeight() const { return static_cast<float>(LinesInRect().size()) * lineHeight(); }

int Text::lineCount() const { return static_cast<int>(LinesInRect().size()); }

int Text::characterCount() const { return static_cast<int>(Cached().chars.size()); }

int Text::visibleCharacterCount() const {
    auto lines = LinesInRect();
    std::size_t shown = lines.size();
    RectTransform* rt = rectTransform();
    if (verticalOverflow_ == VerticalWrap::Truncate && rt && lineHeight() > 0) {
        float h = rt->rect().height;
        // Only whole lines count: a height of 50 with lines of 24 fits 2. The epsilon keeps a
        // height of exactly three lines from rounding down to 2.
        auto fit = static_cast<std::size_t>(std::floor(h / lineHeight() + 1e-4f));
        shown = std::min(shown, fit);
    }
    int count = 0;
    for (std::size_t i = 0; i < shown; ++i) count += lines[i].count;
    return maxVisibleCharacters_ < 0 ? count : std::min(count, maxVisibleCharacters_);
}

// The reference points into the cache, and a later rebuild overwrites its contents; copy what must
// outlive a change to the label.
const Text::TextInfo& Text::textInfo() const {
    const Cache& parsed = Cached();
    Cache& c = *cache_;
    RectTransform* rt = rectTransform();
    Rect rect = rt ? rt->rect() : Rect{};
    if (c.laidOut && c.lineSpacing == lineSpacing_ && c.alignment == alignment_ && c.horizontal == horizontalOverflow_ &&
        c.vertical == verticalOverflow_ && c.rect == rect)
        return c.info;
    c.laidOut = true;
    c.lineSpacing = lineSpacing_;
    c.alignment = alignment_;
    c.horizontal = horizontalOverflow_;
    c.vertical = verticalOverflow_;
    c.rect = rect;

    TextInfo& info = c.info;
    info = TextInfo{};
    const std::u32string& chars = parsed.chars;
    const float size = static_cast<float>(fontSize_);
    const std::vector<Line> lines = LayoutLines(chars, size, WrapWidth());
    const float lh = lineHeight();
    std::size_t shown = lines.size();
    if (verticalOverflow_ == VerticalWrap::Truncate && rt && lh > 0)
        shown = std::min(shown, static_cast<std::size_t>(std::floor(rect.height / lh + 1e-4f)));
    // All lines count here, including truncated ones. With a height of 100, two lines of 24 and an
    // anchor fraction of 0.5, the block starts 26 below the top edge; a block taller than the
    // rectangle makes the slack negative and starts above it.
    const float blockHeight = static_cast<float>(lines.size()) * lh;
    const float top = rect.yMax() - (rect.height - blockHeight) * AnchorFractionY(alignment_);

    info.characterInfo.resize(chars.size());
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const float lineTop = top - static_cast<float>(li) * lh;
        const float lineBottom = lineTop - lh;
        float x = rect.xMin() + (rect.width - line.width) * AnchorFractionX(alignment_);
        // The line's own characters, then those up to the next line that show nothing.
        const int end = li + 1 < lines.size() ? lines[li + 1].start : static_cast<int>(chars.size());
        for (int k = line.start; k < end && k < static_cast<int>(chars.size()); ++k) {
            const char32_t ch = chars[static_cast<std::size_t>(k)];
            const bool onLine = k < line.start + line.count;
            // Newlines and spaces dropped at a wrap still get an entry, with zero width at the
            // line's end, so characterInfo has a filled box for every index.
            const float w = onLine ? GlyphWidth(ch, size) : 0;
            CharacterInfo& ci = info.characterInfo[static_cast<std::size_t>(k)];
            ci.character = ch;
            ci.index = k;
            ci.lineNumber = static_cast<int>(li);
            ci.ascender = lineTop;
            ci.descender = lineBottom;
            ci.topLeft = {x, lineTop, 0};
            ci.bottomLeft = {x, lineBottom, 0};
            ci.topRight = {x + w, lineTop, 0};
            ci.bottomRight = {x + w, lineBottom, 0};
            // Truncated lines keep their positions and are only marked invisible.
            // maxVisibleCharacters plays no part in this flag.
            ci.isVisible = onLine && li < shown && ch != U' ' && ch != U'\n' && ch != U'\t' && w > 0;
            x += w;
        }
    }
    info.characterCount = static_cast<int>(chars.size());
    info.lineCount = static_cast<int>(lines.size());
    for (const RichStory& story : parsed.stories) {
        StoryInfo si;
        // StoryInfo holds a non-const reference to the label, while this query is const.
        si.textComponent = const_cast<Text*>(this);
        si.linkTextfirstCharacterIndex = story.start;
        si.linkTextLength = story.length;
        si.TagType = story.type;
        si.Id = story.id;
        si.str = story.value;
        info.storyInfo.push_back(std::move(si));
    }
    info.storyInfoCount = static_cast<int>(info.storyInfo.size());
    return info;
}

// Discards only the character layout; the parse is reused unless its own inputs changed.
void Text::ForceMeshUpdate() {
    cache_->laidOut = false;
    textInfo();
}

void Text::VisitProperties(PropertyVisitor& v) {
    Graphic::VisitProperties(v);
    v.Field("text", text_);
    v.Field("font", font_);
    v.Field("fontSize", fontSize_);
    v.Enum("fontStyle", fontStyle_);
    v.Enum("alignment", alignment_);
    v.Field("lineSpacing", lineSpacing_);
    v.Field("supportRichText", supportRichText_);
    v.Enum("horizontalOverflow", horizontalOverflow_);
    v.Enum("verticalOverflow", verticalOverflow_);
    v.Field("bShowTipsStyle", showTipsStyle_);
    v.Field("maxVisibleCharacters", maxVisibleCharacters_);
    if (v.reading()) {
        // Reading filled the field directly, so passing it back through the setter turns a
        // negative size into 0.
        SetFontSize(fontSize_);
        SetMaxVisibleCharacters(maxVisibleCharacters_);
    }
}

}  // namespace Engine
