#!/usr/bin/env python3
"""Fails when a folder includes a folder listed after it in NORVANE_FOLDERS.

The list NORVANE_FOLDERS of the top-level CMakeLists.txt is the layer order (docs/architecture.md,
section 2): a folder's files include only the folders listed before it and their own. A lower
folder reaches a higher one through a hook, port or entry that the higher one fills at start-up.
The one exception is the tests' layer: testkit comes after the engine, the codec and the protocol
code, and their tests include it all the same (the files of the tests and of the headers only
they include: *Test.cpp, *TestSupport.h, *TestFixture.h, *TestContent.h, *TestDocs.h).

An include is looked up as the compiler does: a quoted one beside the including file first, then
from the checkout's root and from src/ (the include folders of every target); "protocol/..."
that exists in neither is the generated protocol code of src/protocol. What is found in none of
the folders (the standard library, the outside libraries) is not checked. Preprocessor lines
inside comments and raw string literals are not read.

Usage: layer_order.py <checkout>   (exit status 1 and one line per finding when any is found)
"""
import os
import re
import sys

from cpp_scan import TEST_FILE, without_comments

FOLDERS = re.compile(r"^\s*set\(\s*NORVANE_FOLDERS\b([^)]*)\)", re.M)
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^">]+)[">]', re.M)
SOURCE = re.compile(r"\.(?:cpp|h|hpp|cc|inl)$")
TESTKIT = "testkit"
GENERATED = {"protocol": "src/protocol"}  # first part of a generated include -> its folder


def folder_order(root):
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    m = FOLDERS.search(text)
    if not m:
        raise SystemExit("layer_order: no set(NORVANE_FOLDERS ...) in %s/CMakeLists.txt" % root)
    body = "\n".join(line.split("#", 1)[0] for line in m.group(1).splitlines())
    return body.split()


class Layers:
    def __init__(self, root, order):
        self.root = os.path.abspath(root)
        self.order = order
        self.rank = {folder: i for i, folder in enumerate(order)}

    def folder_of(self, path):
        relative = os.path.relpath(path, self.root).replace(os.sep, "/")
        best = None
        for folder in self.order:
            if relative == folder or relative.startswith(folder + "/"):
                if best is None or len(folder) > len(best):
                    best = folder
        return best

    def resolve(self, including, kind, name):
        """The folder an include reaches, or None for one outside the listed folders."""
        places = [os.path.dirname(including)] if kind == '"' else []
        places += [self.root, os.path.join(self.root, "src")]
        for place in places:
            candidate = os.path.normpath(os.path.join(place, name))
            if os.path.isfile(candidate):
                return self.folder_of(candidate)
        first = name.split("/", 1)[0]
        if "/" in name and first in GENERATED and GENERATED[first] in self.rank:
            return GENERATED[first]
        return None

    def allowed(self, own, reached, path):
        if reached is None or reached == own:
            return True
        if self.rank[reached] < self.rank[own]:
            return True
        return reached == TESTKIT and bool(TEST_FILE.search(os.path.basename(path)))

    def findings(self):
        found = []
        for folder in self.order:
            top = os.path.join(self.root, folder)
            for base, dirs, files in os.walk(top):
                dirs.sort()
                # A folder listed on its own inside another one is checked as itself.
                dirs[:] = [d for d in dirs if self.folder_of(os.path.join(base, d)) == folder]
                for name in sorted(files):
                    if not SOURCE.search(name):
                        continue
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        text = without_comments(f.read())
                    for m in INCLUDE.finditer(text):
                        reached = self.resolve(path, m.group(1), m.group(2))
                        if self.allowed(folder, reached, path):
                            continue
                        line = text.count("\n", 0, m.start()) + 1
                        found.append("%s:%d: includes %s of %s, which comes after %s in NORVANE_FOLDERS"
                                     % (os.path.relpath(path, self.root), line, m.group(2), reached, folder))
        return found


def findings(root):
    return Layers(root, folder_order(root)).findings()


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    found = findings(argv[1])
    for line in found:
        print(line)
    if found:
        print("layer_order: %d includes into a later folder; a lower folder reaches a higher one through a "
              "hook or port the higher one fills (docs/architecture.md, section 6)" % len(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
