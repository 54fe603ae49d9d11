#!/usr/bin/env python3
"""The compiler launcher of the build (cmake/NorvaneUnity.cmake): unity_compile.py COMMAND...

COMMAND is the compile command (ccache and the compiler with its arguments). A command whose
source is not a unity source of CMake runs as it is. A unity source (CMakeFiles/<target>.dir/
Unity/unity_<group>_cxx.cxx) is compiled from a copy beside it (unity_<group>_cxx.rel.cxx) that
is CMake's text with the members' paths made relative to the copy's folder: CMake writes
absolute paths, so without the copy the compiler cache would see a different text in every
checkout and build tree. Every other line of CMake's text (the per-file macro of the target
property UNITY_BUILD_UNIQUE_ID, where one is set) is kept as it is. CMake 4.0's
UNITY_BUILD_RELOCATABLE writes such paths itself; with it this launcher has no work left.

A batch that does not compile fails the build like any file. When the batch's members compile
alone, they clash with one another (one name in two anonymous namespaces, or one file's `using
namespace` making another's name ambiguous); the launcher then names the batch's members and the
ways to mend it: distinct names, or the member's source property SKIP_UNITY_BUILD_INCLUSION.
"""
import os
import re
import subprocess
import sys

UNITY_SOURCE = re.compile(r"[/\\]Unity[/\\]unity_[^/\\]*_cxx\.cxx$")
INCLUDE = re.compile(r'^#include "([^"]+)"\s*$')


def option(args, name):
    i = args.index(name)
    return i, args[i + 1]


def members_of(text):
    """The files a unity source includes, in order."""
    return [m.group(1) for m in (INCLUDE.match(line) for line in text.splitlines()) if m]


def relative_text(text, folder):
    """CMake's unity text with its #include paths made relative to `folder`."""
    out = []
    for line in text.splitlines(keepends=True):
        m = INCLUDE.match(line)
        if m and os.path.isabs(m.group(1)):
            line = '#include "%s"\n' % os.path.relpath(m.group(1), folder).replace(os.sep, "/")
        out.append(line)
    return "".join(out)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def clash_note(source, members):
    name = os.path.basename(source).replace(".rel.cxx", ".cxx")
    lines = ["unity_compile: the batch %s does not compile as one unit. Its files:" % name]
    lines += ["  " + os.path.normpath(m) for m in members]
    lines.append("If each compiles alone, two of them clash: give the names distinct spellings, or set the "
                 "source property SKIP_UNITY_BUILD_INCLUSION on one file in its folder's CMakeLists.txt "
                 "(cmake/NorvaneUnity.cmake).")
    return "\n".join(lines) + "\n"


def main():
    args = sys.argv[1:]
    if "-c" not in args:
        os.execvp(args[0], args)
    i, source = option(args, "-c")
    if not UNITY_SOURCE.search(source):
        os.execvp(args[0], args)
    with open(source, encoding="utf-8") as f:
        text = f.read()
    relative = source[: -len(".cxx")] + ".rel.cxx"
    write_if_changed(relative, relative_text(text, os.path.dirname(os.path.abspath(relative))))
    command = list(args)
    command[i + 1] = relative
    result = subprocess.run(command)
    if result.returncode != 0 and len(members_of(text)) > 1:
        sys.stderr.write(clash_note(relative, members_of(text)))
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
