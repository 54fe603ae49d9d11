#!/usr/bin/env python3
"""Fails when a continuation that may outlive its owner captures the owner without a guard.

The continuations checked are the lambdas written directly as an argument of
  - a request: NetSender::Send, and the Request*/Send* calls of the services and their families,
  - a message box: MessageBox::Show*,
  - an opener's callback stored in the data handed to a screen (data->xCallback = [..] { .. }).
Such a lambda that captures `this`, `&` or `=` must be guarded: written as the argument of
Wrap/Bind (Engine::Liveness), Continue (the service base) or WhileAlive (the login states), or
capture a weak handle beside `this` (a Ref<T>, a Liveness token) that its body checks.

Usage: reply_guards.py <folder>...   (exit status 1 and one line per finding when any is found)
"""
import os
import re
import sys

from cpp_scan import TEST_FILE, strip

GUARD_CALLS = {"Wrap", "Bind", "Continue", "WhileAlive"}
TRIGGERS = [
    re.compile(r"\bNetSender::Send\s*(?:<[^;{}()]*>)?\s*\("),
    re.compile(r"(?:->|\.|\b)(?:Request|Send)[A-Z]\w*\s*(?:<[^;{}()]*>)?\s*\("),
    re.compile(r"\bMessageBox::Show\w*\s*\("),
]
OPENER = re.compile(r"\b\w*[dD]ata(?:->|\.)(?:\w*[cC]allback\w*|on[A-Z]\w*)\s*=\s*(?=\[)")
# A capture that is a weak handle: named like one, or made from a Ref or a liveness token.
WEAK_CAPTURE = re.compile(r"^(?:self|alive|weak\w*|\w*[Rr]ef|\w+\s*=\s*.*(?:\bRef\b|Ref<|Handle\(\)|weak_ptr).*)$")


def close_of(text, i):
    """The index of the bracket closing the one at i (or len(text))."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    stack = []
    for j in range(i, len(text)):
        ch = text[j]
        if ch in pairs:
            stack.append(pairs[ch])
        elif ch in ")]}":
            if not stack or stack.pop() != ch:
                return j
            if not stack:
                return j
    return len(text)


def lambda_at(text, i):
    """If a lambda starts at the '[' at i: (captures, body_open, body_close), else None."""
    k = i - 1
    while k >= 0 and text[k].isspace():
        k -= 1
    if k >= 0 and (text[k].isalnum() or text[k] in "_)]>"):
        return None  # a subscript or an attribute, not a lambda
    end = close_of(text, i)
    j = end + 1
    m = re.compile(r"\s*").match(text, j)
    j = m.end()
    if j < len(text) and text[j] == "(":
        j = close_of(text, j) + 1
    m = re.compile(r"(?:\s*(?:mutable|constexpr|noexcept))*\s*(?:->\s*[^{;]*?)?\s*\{").match(text, j)
    if not m:
        return None
    body = m.end() - 1
    captures = [c.strip() for c in split_top(text[i + 1:end])]
    return [c for c in captures if c], body, close_of(text, body)


def split_top(s):
    parts, depth, cur = [], 0, ""
    for ch in s:
        if ch in "([{<":
            depth += 1
        elif ch in ")]}>":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(cur)
            cur = ""
        else:
            cur += ch
    parts.append(cur)
    return parts


def guarded_by_call(text, i):
    """True when the lambda at i is the first argument of a guard call."""
    k = i - 1
    while k >= 0 and text[k].isspace():
        k -= 1
    if k < 0 or text[k] != "(":
        return False
    m = re.search(r"(\w+)\s*(?:<[^()]*>)?\s*$", text[:k])
    return bool(m and m.group(1) in GUARD_CALLS)


def unguarded(captures):
    owner = [c for c in captures if c in ("this", "&", "=")]
    if not owner:
        return False
    return not any(WEAK_CAPTURE.match(c) for c in captures if c not in owner)


def lambdas_in(text, start, end):
    """The lambdas written in text[start:end], outside the bodies of the others."""
    i = start
    while i < end:
        if text[i] == "[":
            lam = lambda_at(text, i)
            if lam:
                yield i, lam[0]
                i = lam[2] + 1
                continue
        i += 1


def findings(text):
    code = strip(text)
    seen = set()
    for rx in TRIGGERS:
        for m in rx.finditer(code):
            open_paren = m.end() - 1
            for at, captures in lambdas_in(code, open_paren + 1, close_of(code, open_paren)):
                if at not in seen and unguarded(captures) and not guarded_by_call(code, at):
                    seen.add(at)
                    yield code.count("\n", 0, at) + 1, captures
    for m in OPENER.finditer(code):
        at = m.end()
        lam = lambda_at(code, at)
        if lam and at not in seen and unguarded(lam[0]):
            seen.add(at)
            yield code.count("\n", 0, at) + 1, lam[0]


def scan(folders):
    out = []
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")) or TEST_FILE.search(name):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                for line, captures in findings(text):
                    out.append(f"{path}:{line}: a continuation captures [{', '.join(captures)}] without a guard")
    return out


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    problems = scan(argv[1:])
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} unguarded continuation(s): wrap them with liveness_.Wrap, Continue, "
              "or capture a Ref and check it", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
