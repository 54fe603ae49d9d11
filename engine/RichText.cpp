/*
 * Turns markup into plain visible text plus lists of style runs, links, sprites, spaces and story
 * runs, all placed by character index. The Parser walks the input once: at a '<' it tries a story
 * tag, then a lexed tag, and whatever neither accepts stays in the text as written. Open tags live
 * in counters and stacks, and each appended character takes the style these give at that moment.
 * Parse runs the Parser over a new RichText; Reveal, StyleAt and LinkAt then only read the
 * finished lists, relying on runs being in index order and on offsets_ holding the byte length of
 * each prefix.
 */
#include "engine/RichText.h"

#include "engine/Log.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// Counted from '<' through '>', so a tag of exactly 256 bytes still fits.
constexpr std::size_t kMaxTagLength = 256;  // a longer "tag" is text; keeps scanning linear
constexpr std::uint32_t kObject = 0xFFFC;  // stands for a sprite in the visible text
constexpr std::string_view kNoparseClose = "</noparse>";
// Story tags are matched with exact case, and the space belongs to the opening; the noparse close
// is matched in any case.
constexpr std::string_view kStoryOpen = "<OB ";
constexpr std::string_view kStoryClose = "</OB>";


// The cast matters: tolower is undefined for negative values, which bytes of UTF-8 text are where
// char is signed.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Sizes are compared first because std::equal reads as many characters of b as a has.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// The bound adds instead of subtracting, so a needle longer than the rest cannot wrap the unsigned
// sizes.
std::size_t FindIgnoreCase(std::string_view hay, std::string_view needle, std::size_t from) {
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i)
        if (EqualsIgnoreCase(hay.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
}

// A line break does not count, so it cannot separate the parts of a tag.
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// A lexed tag: <name=value attr=value ...> or </name>.
struct Tag {
    bool closing = false;
    std::string name;  // lower case
    // Set by the '=' alone: a b tag written with '=' and nothing after it has an empty value and
    // is turned down, unlike a plain b tag.
    bool hasValue = false;
    std::string value;
    std::vector<std::pair<std::string, std::string>> attributes;  // names lower case
    std::size_t end = 0;                                          // byte after '>'
};

// Reads a value at s[i]: quoted, or up to white space or '>'.
bool LexValue(std::string_view s, std::size_t& i, std::size_t limit, std::string& out) {
    // A quoted value may hold spaces, '<' and '>'. Its closing quote must lie before the limit, or
    // the whole tag is refused.
    if (i < limit && s[i] == '"') {
        std::size_t close = s.find('"', i + 1);
        if (close == std::string_view::npos || close >= limit) return false;
        out.assign(s.substr(i + 1, close - i - 1));
        i = close + 1;
        return true;
    }
    // An unquoted value also stops at '<' or a quote and leaves i there; LexTag then refuses the
    // tag. In "<size=20<b>" the first part becomes text and the b tag is still read.
    std::size_t start = i;
    while (i < limit && !IsSpace(s[i]) && s[i] != '>' && s[i] != '<' && s[i] != '"') ++i;
    out.assign(s.substr(start, i - start));
    return true;
}

// Appends to out, which must come in empty. Digits and '-' may follow but not lead, so line-indent
// is a name and 1b is not.
bool LexName(std::string_view s, std::size_t& i, std::size_t limit, std::string& out) {
    std::size_t start = i;
    while (i < limit && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '-')) {
        out.push_back(Lower(s[i]));
        ++i;
    }
    return i > start && std::isalpha(static_cast<unsigned char>(s[start]));
}

// Expects '<' at s[at]. Gives nothing when the text or the length limit ends before '>', and the
// caller then shows the '<' as text.
std::optional<Tag> LexTag(std::string_view s, std::size_t at) {
    Tag tag;
    std::size_t limit = std::min(s.size(), at + kMaxTagLength);
    std::size_t i = at + 1;
    if (i < limit && s[i] == '/') {
        tag.closing = true;
        ++i;
    }
    if (!LexName(s, i, limit, tag.name)) return std::nullopt;
    if (i < limit && s[i] == '=') {
        ++i;
        tag.hasValue = true;
        if (!LexValue(s, i, limit, tag.value)) return std::nullopt;
    }
    while (true) {
        // An attribute needs white space before it, while white space just before '>' is allowed.
        bool spaced = false;
        while (i < limit && IsSpace(s[i])) { ++i; spaced = true; }
        if (i >= limit) return std::nullopt;
        if (s[i] == '>') break;
        if (!spaced) return std::nullopt;
        std::string name, value;
        if (!LexName(s, i, limit, name)) return std::nullopt;
        if (i < limit && s[i] == '=') {
            ++i;
            if (!LexValue(s, i, limit, value)) return std::nullopt;
        }
        // An attribute without '=' is kept with an empty value.
        tag.attributes.emplace_back(std::move(name), std::move(value));
    }
    tag.end = i + 1;
    return tag;
}

// The whole text must be a number: "12px" stops early and fails. from_chars also reads "inf" and
// "nan", hence the isfinite test. out may have been written even when the result is false.
bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// "50%" gives 50 Percent, "1.5EM" gives 1.5 Em, "20px" and "20" give 20 Pixels. A bare unit has no
// number left to parse and fails. Negative lengths pass; a caller that cannot use them must check.
bool ParseLength(std::string_view s, TextLength& out) {
    out.unit = TextLength::Unit::Pixels;
    if (s.ends_with("%")) {
        out.unit = TextLength::Unit::Percent;
        s.remove_suffix(1);
    } else if (s.size() > 2 && EqualsIgnoreCase(s.substr(s.size() - 2), "em")) {
        out.unit = TextLength::Unit::Em;
        s.remove_suffix(2);
    } else if (s.size() > 2 && EqualsIgnoreCase(s.substr(s.size() - 2), "px")) {
        s.remove_suffix(2);
    }
    return ParseFloat(s, out.value);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A name in any case, or '#' with 3, 4, 6 or 8 hex digits; other lengths give nothing. Alpha is
// 255 when not written.
std::optional<RichColor> ParseColor(std::string_view s) {
    static constexpr struct { std::string_view name; RichColor color; } kNamed[] = {
        {"black", {0, 0, 0, 255}},       {"blue", {0, 0, 255, 255}},     {"green", {0, 255, 0, 255}},
        {"orange", {255, 128, 0, 255}},  {"purple", {160, 32, 240, 255}}, {"red", {255, 0, 0, 255}},
        {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},
    };
    for (const auto& named : kNamed)
        if (EqualsIgnoreCase(s, named.name)) return named.color;
    if (s.empty() || s[0] != '#') return std::nullopt;
    s.remove_prefix(1);
    std::vector<int> d;
    for (char c : s) {
        int h = HexDigit(c);
        if (h < 0) return std::nullopt;
        d.push_back(h);
    }
    auto pair = [&](std::size_t k) { return static_cast<std::uint8_t>(d[k] * 16 + d[k + 1]); };
    // One digit stands for the same digit twice: f gives 15 * 17 = 255 and 8 gives 136, the same
    // as 88 does through pair.
    auto single = [&](std::size_t k) { return static_cast<std::uint8_t>(d[k] * 17); };
    switch (d.size()) {
        case 3: return RichColor{single(0), single(1), single(2), 255};
        case 4: return RichColor{single(0), single(1), single(2), single(3)};
        case 6: return RichColor{pair(0), pair(2), pair(4), 255};
        case 8: return RichColor{pair(0), pair(2), pair(4), pair(6)};
        default: return std::nullopt;
    }
}

std::optional<TextAlign> ParseAlign(std::string_view s) {
    static constexpr struct { std::string_view name; TextAlign align; } kAligns[] = {
        {"left", TextAlign::Left},           {"center", TextAlign::Center},
        {"right", TextAlign::Right},         {"justified", TextAlign::Justified},
        {"flush", TextAlign::Flush},
    };
    for (const auto& a : kAligns)
        if (EqualsIgnoreCase(s, a.name)) return a.align;
    return std::nullopt;
}

// Negative numbers are refused, which keeps -1 free to mark a sprite given by name.
bool ParseIndex(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0;
}

// A story tag's value as a decimal number truncated to an integer; kStoryNoId when it is not one.
int StoryId(std::string_view value) {
    double d = 0;
    auto r = std::from_chars(value.data(), value.data() + value.size(), d);
    if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size() || !std::isfinite(d)) return kStoryNoId;
    // Truncation goes toward zero: 2.9 gives 2 and -2.9 gives -2. The range test follows because
    // converting a double that does not fit an int is undefined; NaN has to be gone before it, as
    // it would pass both comparisons.
    d = std::trunc(d);
    if (d < -2147483648.0 || d > 2147483647.0) return kStoryNoId;
    return static_cast<int>(d);
}

bool IsKindChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// Exact case is required: "tp" gives NONE. Story still opens a run for such a kind, with a warning
// in the log.
BlockTagType RichText::StoryTagType(std::string_view kind) {
    static constexpr struct { std::string_view kind; BlockTagType type; } kKinds[] = {
        {"TI", BlockTagType::ITEM}, {"TP", BlockTagType::TIPS},  {"TBG", BlockTagType::BG},  {"TFX", BlockTagType::TFX},
        {"SFX", BlockTagType::SFX}, {"NT", BlockTagType::TOPIC}, {"TK", BlockTagType::NOTE},
    };
    for (const auto& k : kKinds)
        if (k.kind == kind) return k.type;
    return BlockTagType::NONE;
}

// Holds the open-tag state for one parse and writes straight into the RichText it was given, which
// must outlive it.
class RichText::Parser {
public:
    Parser(RichText& out, float baseSize, bool showTipsStyle) : out_(out), base_(baseSize), tipsStyle_(showTipsStyle) {}

    // Each turn either consumes a tag or adds at least one byte of text, so the loop ends on any
    // input.
    void Run(std::string_view s) {
        std::size_t i = 0;
        while (i < s.size()) {
            if (noparse_) {
                // Inside noparse only its closing tag is recognised; without one, the rest of the
                // input is text.
                std::size_t close = FindIgnoreCase(s, kNoparseClose, i);
                std::size_t stop = close == std::string_view::npos ? s.size() : close;
                AppendText(s.substr(i, stop - i));
                if (close == std::string_view::npos) break;
                i = close + kNoparseClose.size();
                noparse_ = false;
                continue;
            }
            if (s[i] == '<') {
                // Tried before LexTag, which would read a story tag as an unknown tag named ob. 0
                // can mean "none" because the end of a real tag lies past its '<'.
                if (std::size_t end = Story(s, i)) {
                    i = end;
                    continue;
                }
                if (auto tag = LexTag(s, i); tag && Apply(*tag)) {
                    i = tag->end;
                    continue;
                }
            }
            // The search starts after i, so a '<' that was turned down goes into the text and the
            // loop moves on.
            std::size_t next = s.find('<', i + 1);
            if (next == std::string_view::npos) next = s.size();
            AppendText(s.substr(i, next - i));
            i = next;
        }
        // Links still open at the end reach to the last character.
        for (int link : links_) Close(link);
    }

private:
    // A story tag at s[at]: applies it and returns the byte after it; 0 when there is none.
    std::size_t Story(std::string_view s, std::size_t at) {
        std::string_view rest = s.substr(at);
        if (rest.starts_with(kStoryClose)) {
            if (story_) {
                // Must run while story_ is still set, because it reads the type and id of the run;
                // after the reset it would do nothing and the style would stay on. Only this
                // branch adds to stories_, so a run that was replaced or left open gives no entry.
                StoryStyle(-1);
                story_->length = Count() - story_->start;
                out_.stories_.push_back(std::move(*story_));
                story_.reset();
            }
            return at + kStoryClose.size();  // with nothing open it is dropped
        }
        if (!rest.starts_with(kStoryOpen)) return 0;
        std::size_t limit = std::min(s.size(), at + kMaxTagLength);
        std::size_t i = at + kStoryOpen.size();
        std::size_t kindStart = i;
        while (i < limit && IsKindChar(s[i])) ++i;
        // A kind of at least one letter or digit, directly followed by '=', is required.
        if (i == kindStart || i >= limit || s[i] != '=') return 0;
        std::string_view kind = s.substr(kindStart, i - kindStart);
        // The value is everything up to '>', spaces and quotes included, so a quoted number keeps
        // its quotes and gets kStoryNoId. A '<' before the '>' means this is no story tag.
        std::size_t valueStart = ++i;
        while (i < limit && s[i] != '>' && s[i] != '<') ++i;
        if (i >= limit || s[i] != '>') return 0;
        if (story_) StoryStyle(-1);  // not nested: the new tag replaces the open one
        RichStory story;
        // For "ab<OB TP=3>cd</OB>" start is 2 and length becomes 4 - 2 = 2, with id 3, shown
        // underlined if the tips style is on.
        story.start = Count();
        story.type = StoryTagType(kind);
        story.value.assign(s.substr(valueStart, i - valueStart));
        story.id = StoryId(story.value);
        if (story.type == BlockTagType::NONE) Log::Warn("[STORY] Wrong Tag Type!");
        story_ = std::move(story);
        StoryStyle(+1);
        return i + 1;
    }

    // The tips style of the open story run: +1 when it opens, -1 when it closes.
    void StoryStyle(int delta) {
        if (!tipsStyle_ || !story_ || story_->type != BlockTagType::TIPS) return;
        // These counters are shared with the b, i, u and s tags. A closing b tag inside a run with
        // id 1 already brings bold_ to 0, so the close of the run is clamped to keep it from
        // reaching -1.
        int* counter = nullptr;
        switch (story_->id) {
            case 1: counter = &bold_; break;
            case 2: counter = &italic_; break;
            case 3: counter = &underline_; break;
            case 4: counter = &strike_; break;
            default: return;
        }
        *counter = std::max(0, *counter + delta);
    }

    // The innermost open tag of a kind decides; popping it brings back the one around it, and an
    // empty stack falls back to the base size, no link or the RichStyle default.
    RichStyle Current() const {
        RichStyle st;
        st.bold = bold_ > 0;
        st.italic = italic_ > 0;
        st.underline = underline_ > 0;
        st.strikethrough = strike_ > 0;
        if (!colors_.empty()) st.color = colors_.back();
        st.size = sizes_.empty() ? base_ : sizes_.back();
        if (!aligns_.empty()) st.align = aligns_.back();
        if (!indents_.empty()) st.lineIndent = indents_.back();
        st.link = links_.empty() ? -1 : links_.back();
        return st;
    }

    int Count() const { return out_.CharacterCount(); }

    void AppendChar(std::uint32_t cp) {
        // Taken before the append, so it is the index of the character being added.
        int index = Count();
        Utf8::Append(out_.visible_, cp);
        // One entry per character, the byte length of the text up to and including it. Reveal
        // reads entry n for n characters, so an entry for zero characters has to stand in front.
        out_.offsets_.push_back(out_.visible_.size());
        RichStyle st = Current();
        auto& runs = out_.runs_;
        // A character continues the last run when it follows directly in the same style, so a tag
        // pair with nothing inside does not split a run.
        if (!runs.empty() && runs.back().start + runs.back().length == index && runs.back().style == st)
            ++runs.back().length;
        else
            runs.push_back({index, 1, std::move(st)});
    }

    // Works by code point. i moves by the length DecodeAt reports, which must be at least 1 for
    // the loop to end.
    void AppendText(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t length;
            AppendChar(Utf8::DecodeAt(text, i, length));
            i += length;
        }
    }

    void Close(int link) {
        // Found by index because out_.links_ may move its elements as later links are added. A
        // link around no text gets length 0.
        RichLink& l = out_.links_[static_cast<std::size_t>(link)];
        l.length = Count() - l.start;
    }

    // True even on an empty stack: a stray closing tag is swallowed instead of shown.
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    static bool Decrement(int& counter) {
        if (counter > 0) --counter;
        return true;
    }

    // Closes the innermost open tag of that name whatever else is open, so tags may overlap. Names
    // without a closing form here, such as br, space and sprite, give false and stay in the text.
    bool ApplyClosing(const Tag& t) {
        if (t.hasValue || !t.attributes.empty()) return false;
        const std::string& n = t.name;
        if (n == "b") return Decrement(bold_);
        if (n == "i") return Decrement(italic_);
        if (n == "u") return Decrement(underline_);
        if (n == "s") return Decrement(strike_);
        if (n == "color") return Pop(colors_);
        if (n == "size") return Pop(sizes_);
        if (n == "align") return Pop(aligns_);
        if (n == "line-indent") return Pop(indents_);
        if (n == "noparse") return true;  // not inside one: nothing to close
        if (n == "link") {
            if (!links_.empty()) {
                Close(links_.back());
                links_.pop_back();
            }
            return true;
        }
        return false;
    }

    bool ApplySprite(const Tag& t) {
        RichSprite sprite;
        // The index the placeholder character gets below; nothing may be appended in between.
        sprite.position = Count();
        bool found = false;
        // Of name and index the later one wins and resets the other; further attributes are
        // ignored. The value after the tag name counts only when neither is present.
        for (const auto& [name, value] : t.attributes) {
            if (name == "name") {
                sprite.name = value;
                sprite.index = -1;
                found = true;
            } else if (name == "index") {
                // Returns before anything is recorded, so the refused tag can appear as text.
                if (!ParseIndex(value, sprite.index)) return false;
                sprite.name.clear();
                found = true;
            }
        }
        if (!found) {
            if (!t.hasValue || !ParseIndex(t.value, sprite.index)) return false;
        }
        out_.sprites_.push_back(std::move(sprite));
        AppendChar(kObject);
        return true;
    }

    // Sizes are relative to the base size, not to the enclosing size tag. With base 20, "+4" gives
    // 24, "-4" gives 16, "150%" and "1.5em" give 30, and "18" gives 18. A leading sign takes a
    // plain number only, so "+2px" fails. Zero is accepted and a negative result refused.
    bool ApplySize(const std::string& value) {
        std::string_view v = value;
        float size;
        if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
            float delta;
            if (!ParseFloat(v.substr(1), delta)) return false;
            size = base_ + (v[0] == '+' ? delta : -delta);
        } else {
            TextLength length;
            if (!ParseLength(v, length)) return false;
            switch (length.unit) {
                case TextLength::Unit::Pixels: size = length.value; break;
                case TextLength::Unit::Percent: size = base_ * length.value / 100.0f; break;
                case TextLength::Unit::Em: size = base_ * length.value; break;
            }
        }
        if (size < 0) return false;
        sizes_.push_back(size);
        return true;
    }

    // True means the tag is used up; false makes Run show it as text. A branch that returns false
    // must therefore leave the state and the output untouched.
    bool Apply(const Tag& t) {
        if (t.closing) return ApplyClosing(t);
        const std::string& n = t.name;
        // Comes before the attribute test because sprite is the one tag that may have attributes.
        if (n == "sprite") return ApplySprite(t);
        if (!t.attributes.empty()) return false;
        if (n == "b" || n == "i" || n == "u" || n == "s" || n == "br" || n == "noparse") {
            if (t.hasValue) return false;
            if (n == "b") ++bold_;
            else if (n == "i") ++italic_;
            else if (n == "u") ++underline_;
            else if (n == "s") ++strike_;
            else if (n == "br") AppendChar('\n');
            else noparse_ = true;
            return true;
        }
        // The tags below need a value, so a bare color tag stays in the text.
        if (!t.hasValue) return false;
        if (n == "color") {
            auto color = ParseColor(t.value);
            if (!color) return false;
            colors_.push_back(*color);
            return true;
        }
        if (n == "size") return ApplySize(t.value);
        if (n == "align") {
            auto align = ParseAlign(t.value);
            if (!align) return false;
            aligns_.push_back(*align);
            return true;
        }
        if (n == "line-indent" || n == "space") {
            TextLength length;
            if (!ParseLength(t.value, length)) return false;
            // A space is noted at the index of the next character and adds none of its own, while
            // an indent stays in force until its closing tag.
            if (n == "space") out_.spaces_.push_back({Count(), length});
            else indents_.push_back(length);
            return true;
        }
        if (n == "link") {
            if (t.value.empty()) return false;
            // The size before the push is the index of the new entry; its length stays 0 until
            // Close sets it.
            links_.push_back(static_cast<int>(out_.links_.size()));
            out_.links_.push_back({t.value, Count(), 0});
            return true;
        }
        return false;
    }

    RichText& out_;
    float base_;
    bool tipsStyle_ = false;
    std::optional<RichStory> story_;  // the story tag open now
    bool noparse_ = false;
    // Counts rather than flags, so with two nested b tags the text stays bold until both are
    // closed.
    int bold_ = 0, italic_ = 0, underline_ = 0, strike_ = 0;
    std::vector<RichColor> colors_;
    std::vector<float> sizes_;
    std::vector<TextAlign> aligns_;
    std::vector<TextLength> indents_;
    std::vector<int> links_;  // open links, innermost last
};

// The base size is also kept in the result, where StyleAt uses it for indexes outside the text.
RichText RichText::Parse(std::string_view markup, float baseSize, bool showTipsStyle) {
    RichText text;
    text.baseSize_ = baseSize;
    Parser(text, baseSize, showTipsStyle).Run(markup);
    return text;
}

// Only '<' can begin a tag, so it alone is wrapped and other bytes pass unchanged. Run then finds
// the noparse close right after the wrapped '<' and adds just that one character.
std::string RichText::Escape(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        if (c == '<') out += "<noparse><</noparse>";
        else out.push_back(c);
    }
    return out;
}

// Counts characters, not bytes, so a UTF-8 sequence is not cut: with a two-byte character followed
// by "!", the offsets are 0, 2 and 3, and Reveal(1) gives 2 bytes. Counts outside the text are
// clamped.
std::string RichText::Reveal(int count) const {
    int n = std::clamp(count, 0, CharacterCount());
    return visible_.substr(0, offsets_[static_cast<std::size_t>(n)]);
}

RichStyle RichText::StyleAt(int index) const {
    if (index >= 0 && index < CharacterCount()) {
        // Finds the first run that starts after index; the one before it is the candidate. With
        // runs at 0 (length 3) and 3 (length 2), index 4 finds no later start, steps back to the
        // run at 3 and passes 4 < 5.
        auto it = std::upper_bound(runs_.begin(), runs_.end(), index,
                                   [](int i, const StyleRun& r) { return i < r.start; });
        if (it != runs_.begin()) {
            --it;
            if (index < it->start + it->length) return it->style;
        }
    }
    RichStyle base;
    base.size = baseSize_;
    return base;
}

// Goes through the style, so inside nested links it gives the id of the innermost one.
std::optional<std::string> RichText::LinkAt(int index) const {
    int link = StyleAt(index).link;
    if (link < 0) return std::nullopt;
    return links_[static_cast<std::size_t>(link)].id;
}

}  // namespace Engine
