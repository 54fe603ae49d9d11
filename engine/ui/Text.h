#pragma once
// A label. Nothing is drawn, but it is measured with declared glyph metrics so layouts and
// screens get the sizes they would on a device: a wide (CJK, full-width) glyph is as wide as the
// font size, any other glyph half of it, and a line is 1.2 x the font size high (times
// lineSpacing). With horizontal wrapping the text breaks into lines at the rectangle's width:
// between words, around wide glyphs, and inside a word only when the word alone is too wide.
// With rich text the tags are not measured.
//
// textInfo() is the layout of every shown character in the label's local space: lines run down
// from the top of the rectangle (or are centred or lowered in it, by the alignment), each line
// box is one line height high (its ascender is the line's top, its descender the top minus the
// line height) and every glyph box spans the line box; a line is placed left, centred or right
// in the rectangle's width by the alignment. A character that shows nothing (a line break, a
// space dropped at a wrap) is a zero-width box at the end of its line. With vertical truncation
// the characters of lines that do not fit whole are not visible; blanks never are. The layout
// also holds the label's story tags (StoryInfo). It is rebuilt when the text, the font size,
// the line spacing, the alignment, the wrapping, the tips style or the rectangle changes.
//
// A change of what the label measures (its text, font size, line spacing, rich text, wrapping or
// tips style) marks its layout for a rebuild (LayoutRebuilder.h).
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/StoryInfo.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    void SetFont(std::string name) { font_ = std::move(name); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool on);
    HorizontalWrap horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrap w);
    VerticalWrap verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrap w) { verticalOverflow_ = w; }

    // The width of the longest line without wrapping; the height of every line when wrapped in
    // the rectangle's width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float lineHeight() const;
    // Lines as laid out in the rectangle (0 for an empty text).
    int lineCount() const;
    // The typewriter limit: at most this many characters of the text are shown (-1: all). The
    // layout and characterCount() are those of the whole text.
    int maxVisibleCharacters() const { return maxVisibleCharacters_; }
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters_ = count < 0 ? -1 : count; }

    // Characters of the whole text (tags excluded).
    int characterCount() const;
    // Characters that fit in the rectangle: with vertical truncation only the lines that fit
    // whole count; never more than the typewriter limit.
    int visibleCharacterCount() const;
    // The characters the player sees (without tags, within the typewriter limit).
    std::string visibleText() const;

    struct Line {
        int start = 0;  // first character
        int count = 0;  // characters on the line
        float width = 0;
    };

    struct CharacterInfo {
        char32_t character = 0;
        int index = 0;
        int lineNumber = 0;
        int pageNumber = 0;  // one page: always 0
        Vector3 topLeft, bottomLeft, topRight, bottomRight;
        float ascender = 0;
        float descender = 0;
        bool isVisible = false;
    };
    struct TextInfo {
        std::vector<CharacterInfo> characterInfo;
        int characterCount = 0;
        int lineCount = 0;
        std::vector<StoryInfo> storyInfo;  // in order of appearance
        int storyInfoCount = 0;
    };
    // The current layout (built when something it depends on has changed).
    const TextInfo& textInfo() const;
    // Builds the layout now.
    void ForceMeshUpdate();

    // TP story runs take their bold, italic, underline or strike-through style (RichText).
    bool showTipsStyle() const { return showTipsStyle_; }
    void SetShowTipsStyle(bool on);
    // Lays out code points; maxWidth <= 0 wraps only at line breaks.
    static std::vector<Line> LayoutLines(std::u32string_view chars, float fontSize, float maxWidth);
    static float GlyphWidth(char32_t c, float fontSize);
    static bool IsWide(char32_t c);

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Cache;
    // Sets a measure and marks the layout when it changed.
    template <class T> void SetMeasure(T& field, T value);
    const Cache& Cached() const;
    std::vector<Line> LinesInRect() const;
    float WrapWidth() const;

    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool supportRichText_ = true;
    HorizontalWrap horizontalOverflow_ = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow_ = VerticalWrap::Truncate;
    bool showTipsStyle_ = false;
    int maxVisibleCharacters_ = -1;
    std::unique_ptr<Cache> cache_;  // mutable state of the const queries
};

}  // namespace Engine
