#!/usr/bin/env python3
"""Fails when the program's sources name a screen of another feature by a string literal.

A feature opens, closes, finds or recognises the screens of the features above it through the
typed entries and ports those features provide (checked at start-up), and those of the features
below it by their class (UIMgr::OpenPanel<T>, T::NAME). A string literal that spells the name of a
screen registered in another feature folder (NORVANE_REGISTER_PANEL) bypasses both: nothing checks
that the screen exists, is linked or still has that name.

The screens are the ones the program's sources register; the sources scanned are the program's:
every .cpp and .h below the folders given, except the tests (*Test.cpp) and the headers only the
tests include (*TestSupport.h, *TestFixture.h, *TestContent.h, *TestDocs.h). Comments are not
read. A feature is the first folder below the one given (src/<feature>/...).

Usage: screen_names.py <folder>...   (exit status 1 and one line per finding when any is found)
"""
import os
import re
import sys

from cpp_scan import PANEL as REGISTER, TEST_FILE, literals

NAME = re.compile(r"[A-Za-z_]\w*")


def sources(folder):
    """(feature, path) of every program source below the folder."""
    for root, _, files in os.walk(folder):
        rel = os.path.relpath(root, folder)
        feature = rel.split(os.sep)[0] if rel != "." else ""
        for name in sorted(files):
            if name.endswith((".cpp", ".h")) and not TEST_FILE.search(name):
                yield feature, os.path.join(root, name)


def findings(folders):
    files = []
    for folder in folders:
        files.extend(sources(folder))
    texts = {}
    screens = {}
    for feature, path in files:
        with open(path, encoding="utf-8", errors="replace") as f:
            texts[path] = f.read()
        for name in REGISTER.findall(texts[path]):
            screens[name] = feature
    out = []
    for feature, path in files:
        for line, value in literals(texts[path]):
            if NAME.fullmatch(value) and value in screens and screens[value] != feature:
                out.append('%s:%d: "%s" names a screen of %s by name: reach it by its class from a feature above %s, '
                           "else through an entry %s provides" % (path, line, value, screens[value], screens[value],
                                                                 screens[value]))
    return out


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    found = findings(argv[1:])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
