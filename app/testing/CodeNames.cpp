// NamesInSources: the ids and names the program's sources give (app/testing/ContentNames.h).
#include "app/testing/ContentNames.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>
#include <variant>

namespace Norvane::App {
namespace {

namespace fs = std::filesystem;

// ---- tokens ----

struct Token {
    enum Kind { Ident, Number, String, Char, Punct, Include } kind;
    std::string text;  // a string's value (escapes read), an include's path
    int line = 0;
};

bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The value of a string literal's body (between its quotes).
std::string Unescape(std::string_view body) {
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c != '\\' || i + 1 >= body.size()) {
            out += c;
            continue;
        }
        char e = body[++i];
        switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '0': out += '\0'; break;
            default: out += e; break;  // \\ \" \' and the rest as themselves
        }
    }
    return out;
}

// Walks the text once, and the branch that recognises what stands at i moves i past it. Their
// order matters: comments and directives go first so that quotes inside them open no string, and
// raw strings go before identifiers, which would otherwise take the R and leave the body to be
// read with escapes.
std::vector<Token> Tokens(std::string_view s) {
    std::vector<Token> out;
    int line = 1;
    std::size_t i = 0;
    bool lineStart = true;  // only blanks since the last new line
    // Adds the new lines inside a stretch that is skipped whole (a block comment, a directive, a
    // raw string), which the new-line branch does not see. It is called after the token is pushed,
    // so a token carries the line it starts on.
    auto count = [&](std::size_t from, std::size_t to) {
        line += static_cast<int>(std::count(s.begin() + static_cast<std::ptrdiff_t>(from),
                                            s.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            std::size_t end = s.find("*/", i + 2);
            end = end == std::string_view::npos ? s.size() : end + 2;
            count(i, end);
            i = end;
            continue;
        }
        if (c == '#' && lineStart) {
            std::size_t end = i;
            while (end < s.size() && s[end] != '\n') {
                if (s[end] == '\\' && end + 1 < s.size() && s[end + 1] == '\n') ++end;
                ++end;
            }
            std::string_view directive = s.substr(i, end - i);
            std::size_t q = directive.find('"');
            if (directive.find("include") != std::string_view::npos && q != std::string_view::npos) {
                std::size_t q2 = directive.find('"', q + 1);
                if (q2 != std::string_view::npos)
                    out.push_back({Token::Include, std::string(directive.substr(q + 1, q2 - q - 1)), line});
            }
            count(i, end);
            i = end;
            continue;
        }
        lineStart = false;
        // Raw strings, with or without an encoding prefix.
        std::size_t p = i;
        while (p < s.size() && p < i + 2 && (s[p] == 'u' || s[p] == '8' || s[p] == 'U' || s[p] == 'L')) ++p;
        // p has stepped over up to two prefix characters, as in u8R"(...)". i itself has not
        // moved, so when no quote follows, those characters are still there for the identifier or
        // number branch.
        if (p + 1 < s.size() && s[p] == 'R' && s[p + 1] == '"') {
            std::size_t open = s.find('(', p + 2);
            if (open != std::string_view::npos) {
                // The closing mark repeats the delimiter: in R"ab(x)ab" the text between p + 2 and
                // open is ab, so close is )ab". The body may hold quotes and plain brackets, and
                // it is stored without Unescape because raw strings have no escapes.
                const std::string close = ")" + std::string(s.substr(p + 2, open - p - 2)) + "\"";
                std::size_t end = s.find(close, open + 1);
                if (end == std::string_view::npos) end = s.size();
                out.push_back({Token::String, std::string(s.substr(open + 1, end - open - 1)), line});
                std::size_t after = std::min(s.size(), end + close.size());
                count(i, after);
                i = after;
                continue;
            }
        }
        // A character literal has to start at i itself. In 8'000 the prefix loop steps over the 8
        // and s[p] is the separator, but c is 8, so the number branch gets the whole literal.
        if (s[p] == '"' || (p == i && c == '\'')) {
            const char quote = s[p];
            std::size_t end = p + 1;
            while (end < s.size() && s[end] != quote && s[end] != '\n') end += s[end] == '\\' ? 2 : 1;
            std::string value = Unescape(s.substr(p + 1, std::min(end, s.size()) - p - 1));
            if (quote == '\'') out.push_back({Token::Char, value, line});
            // Adjacent literals are one string.
            else if (!out.empty() && out.back().kind == Token::String) out.back().text += value;
            else out.push_back({Token::String, value, line});
            i = std::min(s.size(), end + 1);
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t end = i;
            while (end < s.size() && (IdentChar(s[end]) || s[end] == '.' || s[end] == '\'')) ++end;
            out.push_back({Token::Number, std::string(s.substr(i, end - i)), line});
            i = end;
            continue;
        }
        if (IdentStart(c)) {
            std::size_t end = i;
            while (end < s.size() && IdentChar(s[end])) ++end;
            out.push_back({Token::Ident, std::string(s.substr(i, end - i)), line});
            i = end;
            continue;
        }
        // These two operators become one token, which the tests for scopes and member access rely
        // on. Others come out one character at a time, so == is two = tokens; FindConstants looks
        // for the second one to tell a comparison from a value.
        if ((c == ':' || c == '-') && i + 1 < s.size() && (s[i + 1] == ':' || (c == '-' && s[i + 1] == '>'))) {
            out.push_back({Token::Punct, std::string(s.substr(i, 2)), line});
            i += 2;
            continue;
        }
        out.push_back({Token::Punct, std::string(1, c), line});
        ++i;
    }
    return out;
}

bool Is(const Token& t, std::string_view punct) { return t.kind == Token::Punct && t.text == punct; }
bool IsWord(const Token& t, std::string_view word) { return t.kind == Token::Ident && t.text == word; }

// Base 0 lets stoll read the prefix: 0x1F gives 31 and 010 gives 8, and 1'000u becomes 1000 once
// the separator and suffix are gone. A number with a dot, one with characters left over such as
// 2f, or one too large for 64 bits gives nothing.
std::optional<std::int64_t> IntOf(const std::string& number) {
    std::string digits;
    for (char c : number)
        if (c != '\'') digits += c;
    while (!digits.empty() && (digits.back() == 'u' || digits.back() == 'U' || digits.back() == 'l' || digits.back() == 'L'))
        digits.pop_back();
    if (digits.empty() || digits.find('.') != std::string::npos) return std::nullopt;
    try {
        std::size_t used = 0;
        std::int64_t v = std::stoll(digits, &used, 0);
        if (used != digits.size()) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

// The index after the bracket that closes the one at `open` ('(', '[' or '{'), or the end.
std::size_t Closing(const std::vector<Token>& t, std::size_t open, std::size_t end) {
    int depth = 0;
    for (std::size_t i = open; i < end; ++i) {
        // Brackets inside string and character tokens are no punctuation and do not count. The
        // three kinds share one depth, so for ( a [ 1 ] ) opened at 0 the result is 6. Evaluate
        // compares the result with the end of an expression to see whether one pair encloses it
        // all.
        if (t[i].kind != Token::Punct) continue;
        const char c = t[i].text[0];
        if (c == '(' || c == '[' || c == '{') ++depth;
        else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) return i + 1;
        }
    }
    return end;
}

// ---- one source file: its constants and how arguments read ----

// A constant id to which the code adds a character's id (`kTitleDoc + chr`): one id per main
// character.
struct PerCharacter {
    std::int64_t base;
};
using Value = std::variant<std::int64_t, std::string, PerCharacter>;

// Whether the name reads as a character's id.
bool CharacterName(std::string name) {
    while (!name.empty() && name.back() == '_') name.pop_back();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == "chr" || name == "chrid" || name == "character" || name == "characterid" || name == "mainchrid";
}

struct Span {
    std::size_t from, to;  // tokens [from, to)
};

// A constant, an enumerator or a list, in the class, struct, enum or namespace it is declared in.
struct Declaration {
    // A list's span starts at its opening brace, while a constant's span leaves out the = or the
    // brace around the value; Evaluate tells the two apart by that first token.
    Span value;
    std::string scope;  // the innermost named scope; empty at file level
};

struct SourceFile {
    std::string where;  // path from the checkout
    std::vector<Token> tokens;
    // Name -> its declarations.
    std::unordered_map<std::string, std::vector<Declaration>> constants;
    std::vector<std::string> includes;
};

// Whether the declaration that holds token `at` is a constant: constexpr, const or static, or an
// enumerator. A parameter's default value is not one.
bool ConstantDeclaration(const std::vector<Token>& t, std::size_t at, bool inEnum) {
    if (inEnum) return true;
    int depth = 0;
    // Goes backwards from the name to the start of its statement, so static constexpr int kMax = 5
    // is settled at constexpr. A plain int n = 3; meets the previous ;, { or } first and is left
    // out, as its value may change.
    for (std::size_t i = at; i-- > 0;) {
        if (Is(t[i], ")")) ++depth;
        else if (Is(t[i], "(")) {
            // An opening bracket without a partner on the way means the name stands inside it,
            // like n in f(int n = 3).
            if (depth-- == 0) return false;
        } else if (depth == 0 && (Is(t[i], ";") || Is(t[i], "{") || Is(t[i], "}"))) {
            return false;
        } else if (depth == 0 && (IsWord(t[i], "constexpr") || IsWord(t[i], "const") || IsWord(t[i], "static"))) {
            return true;
        }
    }
    return false;
}

// Keeps a stack of open braces while it goes through the tokens, so that a value is filed under
// the scope it stands in. After filing one, the loop goes on with the next token rather than
// behind the value: the value's own braces then pass through the stack like any others and keep it
// balanced.
void FindConstants(SourceFile& file) {
    const std::vector<Token>& t = file.tokens;
    // The open braces: whether each is an enum's body, and the scope it names (a class, struct,
    // enum or namespace; the enclosing one for any other braces).
    struct Brace {
        bool isEnum;
        std::string scope;
    };
    std::vector<Brace> braces;
    auto scope = [&] { return braces.empty() ? std::string() : braces.back().scope; };
    std::size_t statement = 0;  // first token of the current statement
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind == Token::Include) {
            file.includes.push_back(t[i].text);
            continue;
        }
        if (Is(t[i], "{")) {
            // Function bodies, blocks and initialisers name no scope, so they start with the
            // enclosing one. A constant inside a method written in its class is thereby filed
            // under the class.
            Brace b{false, scope()};
            // Looks only at the tokens since the last ;, { or }. For enum class Color : int { it
            // stops at enum, skips class and takes Color; an unnamed enum or namespace has no
            // identifier there and keeps the enclosing scope.
            for (std::size_t k = statement; k < i; ++k) {
                const bool opener = IsWord(t[k], "class") || IsWord(t[k], "struct") || IsWord(t[k], "namespace") ||
                                    IsWord(t[k], "enum");
                if (IsWord(t[k], "enum")) b.isEnum = true;
                if (!opener) continue;
                std::size_t n = k + 1;
                if (n < i && (IsWord(t[n], "class") || IsWord(t[n], "struct"))) ++n;  // enum class
                if (n < i && t[n].kind == Token::Ident && !IsWord(t[n], "final")) b.scope = t[n].text;
                break;
            }
            braces.push_back(b);
            statement = i + 1;
            continue;
        }
        if (Is(t[i], "}")) {
            // Tokens drops #if and #else but keeps the code of both branches, so braces need not
            // balance; a surplus closing one must not pop an empty stack.
            if (!braces.empty()) braces.pop_back();
            statement = i + 1;
            continue;
        }
        if (Is(t[i], ";")) {
            statement = i + 1;
            continue;
        }
        if (t[i].kind != Token::Ident || i + 1 >= t.size()) continue;
        if (i > 0 && (Is(t[i - 1], ".") || Is(t[i - 1], "->"))) continue;  // a member's assignment
        const bool inEnum = !braces.empty() && braces.back().isEnum;
        std::size_t at = i + 1;
        // A list: NAME[...] = {...}, NAME = {...}, NAME{{...}}; taken whatever its declaration.
        if (Is(t[at], "[")) at = Closing(t, at, t.size());
        if (at < t.size() && Is(t[at], "=")) ++at;
        // at has moved beyond i + 1 when a [...] or = was passed, so kIds[] = {1, 2} counts as a
        // list, and so does kIds{{1, 2}} by its second brace. A single brace straight after the
        // name, as in kMax{5}, is left for the constant branch.
        if (at < t.size() && Is(t[at], "{") && (at > i + 1 || (at + 1 < t.size() && Is(t[at + 1], "{")))) {
            const std::size_t close = Closing(t, at, t.size());
            file.constants[t[i].text].push_back({{at, close}, scope()});
            continue;
        }
        // A constant: NAME = expression; or NAME{expression}
        if (Is(t[i + 1], "=") && !(i + 2 < t.size() && Is(t[i + 2], "="))) {
            if (!ConstantDeclaration(t, i, inEnum)) continue;
            std::size_t end = i + 2;
            int depth = 0;
            // The value ends at a ; or , outside brackets, or at a closing bracket it did not
            // open. In enum { A = Pick(1, 2), B = 3 } the comma inside Pick is at depth 1 and
            // passed over, A ends at the next comma and B at the brace.
            for (; end < t.size(); ++end) {
                if (Is(t[end], "(") || Is(t[end], "[") || Is(t[end], "{")) ++depth;
                else if (Is(t[end], ")") || Is(t[end], "]") || Is(t[end], "}")) {
                    if (depth-- == 0) break;
                } else if (depth == 0 && (Is(t[end], ";") || Is(t[end], ","))) break;
            }
            file.constants[t[i].text].push_back({{i + 2, end}, scope()});
        } else if (Is(t[i + 1], "{") && ConstantDeclaration(t, i, false) && i > 0 && t[i - 1].kind == Token::Ident) {
            const std::size_t close = Closing(t, i + 1, t.size());
            file.constants[t[i].text].push_back({{i + 2, close - 1}, scope()});
        }
    }
}

// Loads files on demand and answers what an expression in one of them can be. Evaluate asks
// Declarations for a name, which follows Included from header to header, and that goes through
// File, where files are kept. The SourceFile pointers handed out stay valid as long as the Sources
// object, because entries are added and not removed.
class Sources {
public:
    explicit Sources(fs::path checkout) : checkout_(std::move(checkout)) {}

    // The file at a path below the checkout, read once; null when it cannot be read.
    SourceFile* File(const std::string& relative) {
        auto found = files_.find(relative);
        if (found != files_.end()) return found->second.get();
        std::ifstream in(checkout_ / relative, std::ios::binary);
        std::unique_ptr<SourceFile> file;
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            file = std::make_unique<SourceFile>();
            file->where = relative;
            file->tokens = Tokens(text.str());
            FindConstants(*file);
        }
        return files_.emplace(relative, std::move(file)).first->second.get();
    }

    // The file an include names: below src/, the checkout or the including file's folder.
    SourceFile* Included(const SourceFile& from, const std::string& include) {
        // The three places are tried in order and the first regular file wins. A file at the top
        // of the checkout has an empty folder; joining that with / would give an absolute path and
        // lead out of the checkout.
        const std::string folder = fs::path(from.where).parent_path().generic_string();
        for (const std::string& candidate :
             {"src/" + include, include, folder.empty() ? include : folder + "/" + include}) {
            if (!fs::is_regular_file(checkout_ / candidate)) continue;
            return File(fs::path(candidate).lexically_normal().generic_string());
        }
        return nullptr;
    }

    // The declarations of a name the file sees: its own, else those of the first header (in the
    // order the includes reach them) that declares it. A qualified name (`Owner::kName`) takes
    // the declarations in that scope, or any when no file has one there.
    std::vector<std::pair<SourceFile*, Span>> Declarations(SourceFile& file, const std::string& name,
                                                           const std::string& owner = {}) {
        // The fallback for a qualified name: what the first file with that name declares, whatever
        // the scope. It is returned only after the whole include graph has shown no declaration in
        // owner.
        std::vector<std::pair<SourceFile*, Span>> any;
        std::vector<SourceFile*> queue{&file};
        std::set<SourceFile*> seen{&file};
        // A breadth-first walk: near headers come before the headers they include. The queue grows
        // inside the loop, so it is read by index, and seen ends the walk when headers include
        // each other.
        for (std::size_t q = 0; q < queue.size(); ++q) {
            SourceFile* f = queue[q];
            if (auto it = f->constants.find(name); it != f->constants.end()) {
                std::vector<std::pair<SourceFile*, Span>> out;
                for (const Declaration& d : it->second)
                    if (owner.empty() || d.scope == owner) out.push_back({f, d.value});
                if (!out.empty()) return out;
                if (any.empty())
                    for (const Declaration& d : it->second) any.push_back({f, d.value});
            }
            for (const std::string& include : f->includes)
                if (SourceFile* h = Included(*f, include); h && seen.insert(h).second) queue.push_back(h);
        }
        return any;
    }

    // What an expression can be: literals, constants, list elements and both branches of `?:`;
    // nothing for an expression the code computes.
    std::vector<Value> Evaluate(SourceFile& file, Span e, int depth = 0) {
        const std::vector<Token>& t = file.tokens;
        std::vector<Value> out;
        // The limit ends constants that refer to themselves or to each other in a circle. An empty
        // span, such as the argument list of f(), has no value.
        if (depth > 8 || e.from >= e.to) return out;
        // Parentheses around the whole.
        if (Is(t[e.from], "(") && Closing(t, e.from, e.to) == e.to) return Evaluate(file, {e.from + 1, e.to - 1}, depth + 1);
        // a ? b : c
        int level = 0;
        std::optional<std::size_t> question, colon;
        // Pairs the colons with their question marks. In a ? b ? 1 : 2 : 3 the second ? raises
        // nested, the first : lowers it again and the second : is the one kept, which leaves b ? 1
        // : 2 and 3 as the branches. A :: is one token and is not mistaken for a colon.
        int nested = 0;
        for (std::size_t i = e.from; i < e.to; ++i) {
            if (Is(t[i], "(") || Is(t[i], "[") || Is(t[i], "{")) ++level;
            else if (Is(t[i], ")") || Is(t[i], "]") || Is(t[i], "}")) --level;
            else if (level == 0 && Is(t[i], "?")) {
                if (!question) question = i;
                else ++nested;
            } else if (level == 0 && Is(t[i], ":") && question) {
                if (nested) --nested;
                else if (!colon) colon = i;
            }
        }
        // This has to come before the sum below: ?: binds more loosely, and in x ? kBase + chr :
        // kOther a split at + would cut the first branch in two. The condition is unknown here, so
        // both branches count.
        if (question && colon) {
            for (const Value& v : Evaluate(file, {*question + 1, *colon}, depth + 1)) out.push_back(v);
            for (const Value& v : Evaluate(file, {*colon + 1, e.to}, depth + 1)) out.push_back(v);
            return out;
        }
        // kBase + chr, chr + kBase
        level = 0;
        for (std::size_t i = e.from; i < e.to; ++i) {
            if (Is(t[i], "(") || Is(t[i], "[") || Is(t[i], "{")) ++level;
            else if (Is(t[i], ")") || Is(t[i], "]") || Is(t[i], "}")) --level;
            else if (level == 0 && Is(t[i], "+")) {
                const Span left{e.from, i}, right{i + 1, e.to};
                // Either side may be the constant. With kTitleDoc = 100, kTitleDoc + chr gives
                // PerCharacter{100}. Only the last token of the other side is tested, so
                // info->chrId passes as well.
                for (auto [constant, other] : {std::pair{left, right}, std::pair{right, left}}) {
                    if (other.to <= other.from || t[other.to - 1].kind != Token::Ident || !CharacterName(t[other.to - 1].text))
                        continue;
                    for (const Value& v : Evaluate(file, constant, depth + 1))
                        if (std::holds_alternative<std::int64_t>(v)) out.push_back(PerCharacter{std::get<std::int64_t>(v)});
                }
                return out;
            }
        }
        const std::size_t n = e.to - e.from;
        const Token& first = t[e.from];
        if (n == 1 && first.kind == Token::String) return {first.text};
        if (n == 1 && first.kind == Token::Number) {
            if (auto v = IntOf(first.text)) return {*v};
            return out;
        }
        if (n == 2 && Is(first, "-") && t[e.from + 1].kind == Token::Number) {
            if (auto v = IntOf(t[e.from + 1].text)) return {-*v};
            return out;
        }
        // std::string("x"), std::string_view{"x"}, static_cast<int>(x), int(x)
        std::size_t at = e.from;
        std::string owner;
        while (at + 1 < e.to && t[at].kind == Token::Ident && Is(t[at + 1], "::")) {
            owner = t[at].text;
            at += 2;
        }
        if (at < e.to && t[at].kind == Token::Ident) {
            const std::string& word = t[at].text;
            std::size_t open = at + 1;
            if ((word == "static_cast" || word == "int" || word == "string" || word == "string_view") && open < e.to) {
                if (Is(t[open], "<")) {
                    while (open < e.to && !Is(t[open], ">")) ++open;
                    ++open;
                }
                // The brackets have to reach the end of the expression. int(kId) is read as kId,
                // while in int(kId) * 2 the closing one comes earlier and the cast is not
                // unwrapped.
                if (open < e.to && (Is(t[open], "(") || Is(t[open], "{")) && Closing(t, open, e.to) == e.to)
                    return Evaluate(file, {open + 1, e.to - 1}, depth + 1);
            }
            // A constant (qualified or not), or an element of a list: NAME, A::B::NAME,
            // NAME[...], NAME.at(...).
            bool element = false;
            std::size_t after = at + 1;
            if (after < e.to && Is(t[after], "[")) {
                after = Closing(t, after, e.to);
                element = true;
            } else if (after + 2 < e.to && Is(t[after], ".") && IsWord(t[after + 1], "at") && Is(t[after + 2], "(")) {
                after = Closing(t, after + 2, e.to);
                element = true;
            }
            if (after == e.to) {
                for (auto& [f, span] : Declarations(file, word, owner)) {
                    const bool list = span.from < f->tokens.size() && Is(f->tokens[span.from], "{");
                    // The index is not evaluated, so kIds[i] over {101, 102} yields both 101 and
                    // 102. Nested braces are read straight through, so the rows of a table give
                    // their strings and integers too.
                    if (list && element) {
                        for (std::size_t k = span.from; k < span.to; ++k) {
                            const Token& item = f->tokens[k];
                            if (item.kind == Token::String) out.push_back(item.text);
                            else if (item.kind == Token::Number) {
                                if (auto v = IntOf(item.text)) out.push_back(*v);
                            } else if (item.kind == Token::Ident && k + 1 < span.to &&
                                       (Is(f->tokens[k + 1], ",") || Is(f->tokens[k + 1], "}"))) {
                                // A name counts here when a comma or brace follows, which passes
                                // over called functions and the qualifier in front of a ::. It is
                                // evaluated in f, the file that holds the list, as constants are
                                // below: the span indexes f's tokens, and f's includes decide what
                                // its names mean.
                                for (const Value& v : Evaluate(*f, {k, k + 1}, depth + 1)) out.push_back(v);
                            }
                        }
                    } else if (!list && !element) {
                        for (const Value& v : Evaluate(*f, span, depth + 1)) out.push_back(v);
                    }
                }
            }
        }
        return out;
    }

private:
    fs::path checkout_;
    std::map<std::string, std::unique_ptr<SourceFile>> files_;
};

// ---- the forms that name content ----

enum class Wants { Int, Text };
// What the call is made on, where the function's name alone says too little.
enum class On { Anything, Audio, NotAudio };

// One row of the table below. Matches tests callee and on; Scan then evaluates the argument and
// drops values that are not of the wanted type. That lets two rows share a callee, as the audio
// rows of Play do for ids and names.
struct CallForm {
    std::string_view callee;     // the function's name, "Class::Name" where the name alone says too little
    int argument;                // which argument names the content (from 0)
    ContentKind kind;
    Wants wants;                 // an argument of the other type is another overload
    On on = On::Anything;        // Audio: `audio->`, `AudioManager::Instance()->`, `Audio()->`
};

// Calls whose argument names content. A form is added here with the function that takes the id or
// name (a wrapper of a look-up below, or a new look-up).
constexpr CallForm kCallForms[] = {
    // Doc texts
    {"GetDocContentById", 0, ContentKind::Doc, Wants::Int},
    {"GetDocFormatById", 0, ContentKind::Doc, Wants::Int},
    {"GetDocById", 0, ContentKind::Doc, Wants::Int},
    {"DocText", 0, ContentKind::Doc, Wants::Int},
    {"TipDoc", 0, ContentKind::Doc, Wants::Int},
    {"MessageTips::Show", 0, ContentKind::Doc, Wants::Int},
    // error codes: the client's look-ups and the local server's refusals
    {"GetErrorCodeById", 0, ContentKind::ErrorCode, Wants::Int},
    {"Fail", 0, ContentKind::ErrorCode, Wants::Int},
    // sounds
    {"Play", 0, ContentKind::Sound, Wants::Int, On::Audio},
    {"Play", 0, ContentKind::Sound, Wants::Text, On::Audio},
    {"PlayVoice", 0, ContentKind::Sound, Wants::Int},
    {"PlayWithCallback", 0, ContentKind::Sound, Wants::Int},
    {"PlaySound", 0, ContentKind::Sound, Wants::Int},
    // atlas sprites
    {"GetIconByName", 0, ContentKind::Sprite, Wants::Text},
    {"SetAtlasSprite", 1, ContentKind::Sprite, Wants::Text},
    {"ChatSprites::Set", 1, ContentKind::Sprite, Wants::Text},
    {"AtlasSprite", 0, ContentKind::Sprite, Wants::Text},
    // scenes
    {"LoadScene", 0, ContentKind::Scene, Wants::Text},
    {"LoadSceneAsync", 0, ContentKind::Scene, Wants::Text},
    {"LoadSceneBehindLoading", 0, ContentKind::Scene, Wants::Text},
    // templates
    {"LoadTemplate", 0, ContentKind::Template, Wants::Text},
    {"LoadTemplateByPath", 0, ContentKind::Template, Wants::Text},
    {"AddChild", 1, ContentKind::Template, Wants::Text},
    // animator states played by name
    {"Play", 0, ContentKind::AnimatorState, Wants::Text, On::NotAudio},
    {"PlayInFixedTime", 0, ContentKind::AnimatorState, Wants::Text},
    {"CrossFade", 0, ContentKind::AnimatorState, Wants::Text},
    {"CrossFadeInFixedTime", 0, ContentKind::AnimatorState, Wants::Text},
    {"PlayIn", 2, ContentKind::AnimatorState, Wants::Text},
    {"PlayState", 2, ContentKind::AnimatorState, Wants::Text},
    {"PlayAnimation", 0, ContentKind::AnimatorState, Wants::Text},
};

bool ICaseStartsWith(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) return false;
    return true;
}

// "Area_img_...": a word, then one of the picture kinds, then '_' or a digit.
bool SpriteShaped(std::string_view s) {
    // Shop_icon_3 passes: at stops at 4, rest is icon_3 and an underscore follows the kind.
    // Shop_iconic fails on the letter after icon. Only the first underscore is tried, so
    // Main_Shop_icon_3 fails too, its rest starting with Shop.
    std::size_t at = 0;
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    while (at < s.size() && std::isalnum(static_cast<unsigned char>(s[at]))) ++at;
    if (at >= s.size() || s[at] != '_') return false;
    const std::string_view rest = s.substr(at + 1);
    for (std::string_view kind : {"img", "icon", "btn", "txt", "bg"}) {
        if (!ICaseStartsWith(rest, kind)) continue;
        if (rest.size() == kind.size()) return false;
        const char next = rest[kind.size()];
        return next == '_' || std::isdigit(static_cast<unsigned char>(next));
    }
    return false;
}

// A resource path a literal can be, by its first folder.
std::optional<std::pair<ContentKind, std::string>> PathShaped(std::string_view s) {
    std::string_view path = s;
    if (path.starts_with("Resources/")) path.remove_prefix(std::string_view("Resources/").size());
    if (path.ends_with("/") || path.find(' ') != std::string_view::npos) return std::nullopt;
    if (path.starts_with("Blueprints/") || path.starts_with("Prefabs/"))
        return std::make_pair(ContentKind::Template, std::string(path));
    // Scenes/Main gives Main, 7 being the length of the folder, and Scan cuts LoadScene arguments
    // the same way so that both agree. The other kinds keep their first folder.
    if (path.starts_with("Scenes/")) return std::make_pair(ContentKind::Scene, std::string(path.substr(7)));
    if (path.starts_with("AnimatorController/")) return std::make_pair(ContentKind::Controller, std::string(path));
    if (path.starts_with("Animations/")) return std::make_pair(ContentKind::AnimationClip, std::string(path));
    if (path.starts_with("Textures/")) return std::make_pair(ContentKind::Sprite, std::string(path));
    return std::nullopt;
}

// A literal that is part of a text made at run time: glued by '+', a format, or the value of a
// constant named as the start of one (kScenePrefix, kCardFolder, kNameBase).
bool Glued(const std::vector<Token>& t, std::size_t i) {
    if (t[i].text.find('{') != std::string::npos || t[i].text.find('%') != std::string::npos) return true;
    if (i >= 2 && Is(t[i - 1], "=") && t[i - 2].kind == Token::Ident)
        for (std::string_view end : {"Prefix", "Folder", "Base", "Dir"})
            if (t[i - 2].text.ends_with(end)) return true;
    return (i > 0 && Is(t[i - 1], "+")) || (i + 1 < t.size() && Is(t[i + 1], "+"));
}

// The argument spans of the call whose '(' is at `open`.
std::vector<Span> Arguments(const std::vector<Token>& t, std::size_t open) {
    std::vector<Span> out;
    const std::size_t close = Closing(t, open, t.size());
    if (close <= open + 1) return out;
    std::size_t start = open + 1;
    int depth = 0;
    for (std::size_t i = open + 1; i + 1 < close; ++i) {
        if (Is(t[i], "(") || Is(t[i], "[") || Is(t[i], "{")) ++depth;
        else if (Is(t[i], ")") || Is(t[i], "]") || Is(t[i], "}")) --depth;
        else if (depth == 0 && Is(t[i], ",")) {
            out.push_back({start, i});
            start = i + 1;
        }
    }
    // The last argument has no comma after it. f() gives one empty span here, for which Evaluate
    // returns no value.
    out.push_back({start, close - 1});
    return out;
}

// Whether the call at token i is made on the audio manager: the object before `->` or `.` (or
// the class of an `Instance()` call there) is named for audio.
bool OnAudio(const std::vector<Token>& t, std::size_t i) {
    if (i < 2 || !(Is(t[i - 1], "->") || Is(t[i - 1], "."))) return false;
    // Steps back from the method name. For AudioManager::Instance()->Play, at starts on the
    // closing bracket, moves to Instance and then to AudioManager, which holds audio once in lower
    // case. For audio_->Play it stays on audio_. A call with arguments before the arrow is not
    // stepped over and counts as not audio.
    std::size_t at = i - 2;
    if (Is(t[at], ")") && at >= 2 && Is(t[at - 1], "(")) at -= 2;  // Instance()->, Audio()->
    if (t[at].kind != Token::Ident) return false;
    if (at >= 2 && Is(t[at - 1], "::") && t[at - 2].kind == Token::Ident) at -= 2;  // AudioManager::Instance
    std::string name = t[at].text;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("audio") != std::string::npos;
}

bool Matches(const std::vector<Token>& t, std::size_t i, const CallForm& form) {
    const std::string_view callee = form.callee;
    const std::size_t colons = callee.rfind("::");
    const std::string_view name = colons == std::string_view::npos ? callee : callee.substr(colons + 2);
    // A declaration such as void DocText(int id) has the same shape as a call and matches too;
    // Evaluate finds no value in int id, so it adds nothing.
    if (!IsWord(t[i], name) || i + 1 >= t.size() || !Is(t[i + 1], "(")) return false;
    if (form.on == On::Audio && !OnAudio(t, i)) return false;
    if (form.on == On::NotAudio && OnAudio(t, i)) return false;
    if (colons == std::string_view::npos) return true;
    return i >= 2 && Is(t[i - 1], "::") && IsWord(t[i - 2], callee.substr(0, colons));
}

// An integer constant named as a sound id: kWheelSound, ClickSound, kOpenBgm.
bool SoundName(std::string_view name) {
    for (std::string_view end : {"Sound", "Bgm", "Music", "Voice"})
        if (name.size() > end.size() && name.ends_with(end)) return true;
    return false;
}

// Goes through one file's tokens and reports names from four places: literals shaped like content,
// constants named as sounds, DocEnum members and arguments of the calls in kCallForms. A name can
// be reported more than once, since a Prefabs/ path given to LoadTemplate is found by the call and
// again by its shape.
void Scan(Sources& sources, SourceFile& file, std::vector<ContentName>& out) {
    const std::vector<Token>& t = file.tokens;
    auto add = [&](ContentKind kind, std::string name, int line) {
        out.push_back({kind, std::move(name), file.where + ":" + std::to_string(line)});
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Token& token = t[i];
        if (token.kind == Token::String && !Glued(t, i)) {
            if (SpriteShaped(token.text) && !token.text.starts_with("Effect_")) add(ContentKind::Sprite, token.text, token.line);
            else if (auto path = PathShaped(token.text)) add(path->first, path->second, token.line);
            continue;
        }
        if (token.kind != Token::Ident) continue;
        // An integer constant named as a sound.
        if (SoundName(token.text) && i + 2 < t.size() && (Is(t[i + 1], "=") || Is(t[i + 1], "{")) &&
            t[i + 2].kind == Token::Number) {
            // The same name may be declared in more than one scope, so the span's start picks out
            // the declaration at this very token. A plain assignment has no entry and adds
            // nothing. const int kWheelSound = 1001 adds sound 1001.
            if (auto it = file.constants.find(token.text); it != file.constants.end())
                for (const Declaration& d : it->second)
                    if (d.value.from == i + 2)
                        for (const Value& v : sources.Evaluate(file, d.value))
                            if (std::holds_alternative<std::int64_t>(v) && std::get<std::int64_t>(v) > 0)
                                add(ContentKind::Sound, std::to_string(std::get<std::int64_t>(v)), token.line);
        }
        // Every enumerator of the Doc texts the code names.
        if (token.text == "DocEnum" && i + 2 < t.size() && Is(t[i + 1], "::") && t[i + 2].kind == Token::Ident) {
            for (const Value& v : sources.Evaluate(file, {i, i + 3}))
                if (std::holds_alternative<std::int64_t>(v)) add(ContentKind::Doc, std::to_string(std::get<std::int64_t>(v)), token.line);
            continue;
        }
        // There is no break after a match: Play on audio has one row for ids and one for names,
        // and the value's type decides which adds something.
        for (const CallForm& form : kCallForms) {
            if (!Matches(t, i, form)) continue;
            const std::vector<Span> args = Arguments(t, i + 1);
            if (form.argument >= static_cast<int>(args.size())) continue;
            for (const Value& v : sources.Evaluate(file, args[static_cast<std::size_t>(form.argument)])) {
                if (form.wants == Wants::Int && std::holds_alternative<std::int64_t>(v)) {
                    const std::int64_t id = std::get<std::int64_t>(v);
                    if (id > 0) add(form.kind, std::to_string(id), token.line);  // 0 and below: none
                } else if (form.wants == Wants::Int && std::holds_alternative<PerCharacter>(v)) {
                    // Reports the base alone; the character's part is unknown here, so the flag
                    // marks the entry as standing for one id per character. out.back() is the
                    // entry add has just pushed.
                    add(form.kind, std::to_string(std::get<PerCharacter>(v).base), token.line);
                    out.back().perCharacter = true;
                } else if (form.wants == Wants::Text && std::holds_alternative<std::string>(v)) {
                    std::string name = std::get<std::string>(v);
                    if (name.empty()) continue;  // a cleared picture
                    // Brings the argument to the form PathShaped gives: Scenes/Main becomes Main,
                    // and below Resources/Prefabs/X becomes Prefabs/X. The 7 and 10 are the
                    // lengths of those prefixes.
                    if (form.kind == ContentKind::Scene && name.starts_with("Scenes/")) name.erase(0, 7);
                    if (form.kind == ContentKind::Template && name.starts_with("Resources/")) name.erase(0, 10);
                    if (form.kind == ContentKind::Sound && !IntOf(name)) continue;  // a clip's name
                    add(form.kind, name, token.line);
                }
            }
        }
    }
}

bool ProgramSource(const fs::path& path) {
    const std::string name = path.filename().string();
    if (path.extension() != ".cpp" && path.extension() != ".h") return false;
    // Within the scanned folders tests are recognised by file name alone, so a helper for tests
    // has to carry TestSupport or TestContent in its name to stay out of the list.
    return !name.ends_with("Test.cpp") && name.find("TestSupport") == std::string::npos &&
           name.find("TestContent") == std::string::npos;
}

}  // namespace

std::string_view KindName(ContentKind kind) {
    switch (kind) {
        case ContentKind::Doc: return "Doc text";
        case ContentKind::ErrorCode: return "error code";
        case ContentKind::Sprite: return "sprite";
        case ContentKind::Icon: return "texture icon";
        case ContentKind::Sound: return "sound";
        case ContentKind::Scene: return "scene";
        case ContentKind::Template: return "template";
        case ContentKind::Controller: return "animator controller";
        case ContentKind::AnimatorState: return "animator state";
        case ContentKind::AnimationClip: return "animation clip";
        case ContentKind::BadgeHolder: return "badge holder";
    }
    return "?";
}

std::vector<ContentName> NamesInSources(const fs::path& checkout) {
    std::vector<std::string> files;
    for (const char* top : {"src", "app", "localserver"}) {
        const fs::path root = checkout / top;
        // The iterator would throw on a folder that does not exist, so a checkout without one of
        // the three is still read.
        if (!fs::is_directory(root)) continue;
        for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
            const std::string relative = fs::relative(it->path(), checkout).generic_string();
            // The end-to-end harness and roads are tests.
            if (it->is_directory() && (relative == "app/testing" || relative == "app/e2e")) {
                // Has to be called before ++it, which would otherwise enter the folder. The loop
                // keeps its iterator by name because a range-based for would give no access to it.
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file() && ProgramSource(it->path())) files.push_back(relative);
        }
    }
    // Directory order is unspecified; sorting makes the list come out in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    Sources sources(checkout);
    std::vector<ContentName> out;
    for (const std::string& relative : files)
        if (SourceFile* file = sources.File(relative)) Scan(sources, *file, out);
    return out;
}

}  // namespace Norvane::App
