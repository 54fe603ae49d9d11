"""The one reader of C++ source text the build's checks share: which files are tests, where a
screen is registered, and where the comments and literals of a text lie.

`segments(text)` finds every comment, string literal (raw ones too) and character literal, once;
the checks take what they need of it:
  - strip(text): comments and every literal blanked (offsets and lines kept), for scanning code;
  - without_comments(text): comments and raw string literals blanked (they may hold whole files),
    plain string literals kept (an #include names its file by one);
  - literals(text): the string literals, as (line, contents).
"""
import re

# The tests' files, and the headers only the tests include.
TEST_FILE = re.compile(r"(?:Test\.cpp|TestSupport\.h|TestFixture\.h|TestContent\.h|TestDocs\.h)$")
# A screen's registration in its feature's sources.
PANEL = re.compile(r"^\s*NORVANE_REGISTER_PANEL\(\s*([A-Za-z_]\w*)\s*\)", re.M)

COMMENT, STRING, RAW, CHAR = "comment", "string", "raw", "char"


def _word_before(text, i):
    return i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_")


def _in_number(text, i):
    """Whether the quote at i follows a number's digits (a separator), not a prefix like U or u8."""
    k = i
    while k > 0 and (text[k - 1].isalnum() or text[k - 1] in "_'."):
        k -= 1
    return k < i and text[k].isdigit()


def segments(text):
    """(kind, start, end, body_start, body_end) of each comment and literal, in order; the body is
    a literal's contents between its quotes."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append((COMMENT, i, j, i, j))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append((COMMENT, i, j, i, j))
            i = j
        elif c == "R" and text.startswith('R"', i) and not _word_before(text, i):
            d = text.find("(", i + 2)
            if d < 0:
                i += 1
                continue
            delim = ")" + text[i + 2:d] + '"'
            j = text.find(delim, d)
            body_end = n if j < 0 else j
            end = n if j < 0 else j + len(delim)
            out.append((RAW, i, end, d + 1, body_end))
            i = end
        elif c == "'":
            if _in_number(text, i):
                i += 1  # a digit separator (1'000, 0xFF'FF)
                continue
            j = i + 1
            while j < n and text[j] != "'" and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            end = min(j + 1, n)
            out.append((CHAR, i, end, i + 1, min(j, n)))
            i = end
        elif c == '"':
            j = i + 1
            while j < n and text[j] != '"' and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            end = min(j + 1, n)
            out.append((STRING, i, end, i + 1, min(j, n)))
            i = end
        else:
            i += 1
    return out


def _blank(text, kinds):
    out = list(text)
    for kind, start, end, _, _ in segments(text):
        if kind in kinds:
            out[start:end] = [ch if ch == "\n" else " " for ch in text[start:end]]
    return "".join(out)


def strip(text):
    """The text with comments and every literal blanked, keeping every offset and line."""
    return _blank(text, {COMMENT, STRING, RAW, CHAR})


def without_comments(text):
    """The text with comments and raw string literals blanked, line breaks and offsets kept."""
    return _blank(text, {COMMENT, RAW})


def literals(text):
    """The string literals of the text, plain and raw, as (line, contents), comments skipped."""
    out = []
    line, counted = 1, 0
    for kind, start, _, body_start, body_end in segments(text):
        if kind in (STRING, RAW):
            line += text.count("\n", counted, start)
            counted = start
            out.append((line, text[body_start:body_end]))
    return out
