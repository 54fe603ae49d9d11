#pragma once
// Rich text: the tag markup that labels show, parsed into the characters a player sees and the
// style of each.
//
// Tags (names are case-insensitive, values may be quoted with "):
//   <color=#rrggbb> <color=#rrggbbaa> <color=#rgb> <color=#rgba> <color=red> ... </color>
//   <b> <i> <u> <s> and their closing tags
//   <size=n> (pixels) <size=n%> <size=n em> relative to the base size, <size=+n> <size=-n>; </size>
//   <align=left|center|right|justified|flush> </align>
//   <line-indent=n> (n, n%, n em) </line-indent>      <space=n>    <br> (a line break)
//   <link=id> <link="id"> </link>
//   <sprite=n> <sprite index=n> <sprite name=x> <sprite name="x">
//   <noparse> ... </noparse>: everything in between is shown as it is written.
// Colour, size, align, indent and link close innermost first, each on its own stack; bold, italic,
// underline and strike-through count their openings. A closing tag with nothing open is dropped.
// Anything else that looks like a tag (an unknown name, a bad value, no closing '>') is text.
//
// Characters are Unicode code points (invalid UTF-8 bytes show as U+FFFD, one character each). A
// sprite is one character, U+FFFC in the visible text; a line break is one character, '\n'.
//
// Story tags mark runs of shown text for the story reader:
//   <OB kind=value>shown text</OB>
// "OB" and the kind are case-sensitive, one blank follows "OB", the value runs up to '>'; story
// tags do not nest (a second opening replaces the one still open). Each closed tag gives one
// RichStory, in order of appearance; its kind decides the BlockTagType (TI item, TP tips, TBG
// keyword background, TFX text effect, SFX sound, NT topic, TK note; any other kind is NONE and
// logs "[STORY] Wrong Tag Type!"). With the tips style on, a TP run of value 1 to 4 is bold,
// italic, underlined or struck through. "<OB_TI=1>" (the editor's form) is text.
//
// Player-supplied text goes into markup through Escape(), after which it shows literally.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct RichColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const RichColor&) const = default;
};

struct TextLength {
    enum class Unit { Pixels, Percent, Em };
    float value = 0;
    Unit unit = Unit::Pixels;
    bool operator==(const TextLength&) const = default;
};

enum class TextAlign { Default, Left, Center, Right, Justified, Flush };

struct RichStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::optional<RichColor> color;  // none: the label's own colour
    float size = 0;                  // the font size, resolved against the base size
    TextAlign align = TextAlign::Default;
    std::optional<TextLength> lineIndent;
    int link = -1;                   // index into Links(), -1 when outside any link
    bool operator==(const RichStyle&) const = default;
};

// Characters [start, start + length) share one style.
struct StyleRun {
    int start = 0;
    int length = 0;
    RichStyle style;
};

struct RichLink {
    std::string id;
    int start = 0;   // first character
    int length = 0;  // characters covered
};

struct RichSprite {
    int position = 0;    // character index of the sprite
    std::string name;    // empty when given by index
    int index = -1;      // -1 when given by name
};

// What a story tag marks.
enum class BlockTagType { NONE = 0, ITEM = 1, TIPS = 2, BG = 3, TFX = 4, SFX = 5, TOPIC = 6, NOTE = 7 };

// The value of a story tag that is not a number.
inline constexpr int kStoryNoId = -9999;

// One story tag: characters [start, start + length) of the visible text.
struct RichStory {
    int start = 0;
    int length = 0;
    BlockTagType type = BlockTagType::NONE;
    int id = kStoryNoId;  // the value as a decimal number, truncated
    std::string value;    // the value as written
};

// Horizontal space inserted before the character at `position`.
struct RichSpace {
    int position = 0;
    TextLength amount;
};

class RichText {
public:
    // Parses markup; sizes in percent or em are taken relative to baseSize.
    // With showTipsStyle, TP story runs take their style (see above).
    static RichText Parse(std::string_view markup, float baseSize = 36.0f, bool showTipsStyle = false);

    // Markup that shows `plain` literally, whatever tags it contains.
    static std::string Escape(std::string_view plain);

    // The visible characters as UTF-8.
    const std::string& VisibleText() const { return visible_; }
    // The number of visible characters.
    int CharacterCount() const { return static_cast<int>(offsets_.size()) - 1; }
    // The first `count` visible characters (the typewriter effect); count is clamped to
    // [0, CharacterCount()].
    std::string Reveal(int count) const;

    const std::vector<StyleRun>& Runs() const { return runs_; }
    // The style of one character; the base style outside the text.
    RichStyle StyleAt(int index) const;

    const std::vector<RichLink>& Links() const { return links_; }
    // The id of the innermost link that covers the character, if any.
    std::optional<std::string> LinkAt(int index) const;

    const std::vector<RichSprite>& Sprites() const { return sprites_; }
    const std::vector<RichSpace>& Spaces() const { return spaces_; }
    const std::vector<RichStory>& Stories() const { return stories_; }
    // The kind of a story tag ("TI", ...) as its type; NONE for any other kind.
    static BlockTagType StoryTagType(std::string_view kind);

private:
    class Parser;
    std::string visible_;
    std::vector<std::size_t> offsets_{0};  // byte offset of each character, plus the end
    std::vector<StyleRun> runs_;
    std::vector<RichLink> links_;
    std::vector<RichSprite> sprites_;
    std::vector<RichSpace> spaces_;
    std::vector<RichStory> stories_;
    float baseSize_ = 36.0f;
};

}  // namespace Engine
