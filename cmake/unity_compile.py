#!/usr/bin/env python3
"""The compiler launcher of the build (cmake/NorvaneUnity.cmake): unity_compile.py COMMAND...

COMMAND is the compile command (ccache and the compiler with its arguments). A command whose
source is not a unity source of CMake runs as it is. A unity source (CMakeFiles/<target>.dir/
Unity/unity_<group>_cxx.cxx, one #include line per member file) is compiled as follows:

- From a copy beside it that includes its members by relative paths, so the text the compiler
  cache sees is the same in every checkout and build tree of the same depth (CMake writes
  absolute paths).
- When the batch does not compile as one translation unit, because two of its files define the
  same name in their anonymous namespaces or one file's `using namespace` makes another's name
  ambiguous, the files the errors point at are taken out and compiled alone, the rest again as
  one unit, and the objects are joined into the object the build expects (ld -r). A file that
  does not compile alone is a real error: its own messages are shown and the command fails.
  A batch compiled in parts is named on standard error with the first message, so the names can
  be made distinct.
"""
import os
import re
import subprocess
import sys

UNITY_SOURCE = re.compile(r"[/\\]Unity[/\\]unity_[^/\\]*_cxx\.cxx$")
INCLUDE = re.compile(r'^#include "([^"]+)"\s*$')
# "In file included from X:L:" or "                 from X:L:" (GCC and clang).
INCLUDED_FROM = re.compile(r"^(?:In file included from|\s+from) (.+?):(\d+)[:,]")
DIAGNOSTIC = re.compile(r"^(.+?):(\d+):(?:\d+:)? (?:fatal )?error: ")


def option(args, name):
    i = args.index(name)
    return i, args[i + 1]


def run(args):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace")


def forward(result):
    sys.stdout.write(result.stdout)
    sys.stderr.write(result.stderr)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def unity_text(members, folder):
    lines = ["// Written by cmake/unity_compile.py: the members of the batch by relative path.\n"]
    for m in members:
        lines.append('#include "%s"\n' % os.path.relpath(m, folder).replace(os.sep, "/"))
    return "".join(lines)


def with_source(args, source, obj=None, dep=None):
    out = list(args)
    i, _ = option(out, "-c")
    out[i + 1] = source
    if obj is not None:
        j, _ = option(out, "-o")
        out[j + 1] = obj
        if "-MT" in out:
            k, _ = option(out, "-MT")
            out[k + 1] = obj
        if dep is not None and "-MF" in out:
            k, _ = option(out, "-MF")
            out[k + 1] = dep
    return out


def implicated(stderr, unity_path, members):
    """The members the errors of a failed batch point at (the later file of a clash)."""
    unity_real = os.path.realpath(unity_path)
    by_real = {os.path.realpath(m): m for m in members}
    found = []
    current = None
    for line in stderr.splitlines():
        m = INCLUDED_FROM.match(line)
        if m:
            if os.path.realpath(m.group(1)) == unity_real:
                index = int(m.group(2)) - 2  # line 1 is the comment
                if 0 <= index < len(members):
                    current = members[index]
            continue
        d = DIAGNOSTIC.match(line)
        if not d:
            continue
        member = by_real.get(os.path.realpath(d.group(1)), current)
        if member is not None and member not in found:
            found.append(member)
    return found


def first_error(stderr):
    for line in stderr.splitlines():
        d = DIAGNOSTIC.match(line)
        if d:
            return os.path.normpath(d.group(1)) + line[len(d.group(1)):].rstrip()
    return "(no message)"


def read_deps(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read().replace("\\\n", " ")
    _, _, rest = text.partition(":")
    return rest.split()


def compile_in_parts(args, unity_path, members, failure):
    _, obj = option(args, "-o")
    dep = option(args, "-MF")[1] if "-MF" in args else None
    alone = implicated(failure.stderr, unity_path, members)
    if not alone:
        alone = list(members)
    together = [m for m in members if m not in alone]
    parts = []  # (object, dependency file)
    notes = []
    # The rest as one unit, taking out what its own errors point at, a few times at most.
    for attempt in range(3):
        if len(together) < 2:
            break
        part = "%s.part%d.cxx" % (unity_path[: -len(".cxx")], attempt)
        write_if_changed(part, unity_text(together, os.path.dirname(part)))
        part_obj = "%s.part%d.o" % (obj, attempt)
        result = run(with_source(args, part, part_obj, part_obj + ".d"))
        if result.returncode == 0:
            sys.stderr.write(result.stderr)
            parts.append((part_obj, part_obj + ".d"))
            together = []
            break
        more = implicated(result.stderr, part, together) or list(together)
        alone += more
        together = [m for m in together if m not in more]
    alone += together
    for n, member in enumerate(alone):
        member_obj = "%s.member%d.o" % (obj, n)
        result = run(with_source(args, member, member_obj, member_obj + ".d"))
        if result.returncode != 0:
            forward(result)
            return result.returncode
        sys.stderr.write(result.stderr)
        parts.append((member_obj, member_obj + ".d"))
    notes.append("unity_compile: %s compiled in parts (%s alone): %s"
                 % (os.path.basename(unity_path).replace(".rel.cxx", ".cxx"), ", ".join(os.path.basename(m) for m in alone),
                    first_error(failure.stderr)))
    joined = run(["ld", "-r", "-o", obj] + [p for p, _ in parts])
    if joined.returncode != 0:
        forward(joined)
        return joined.returncode
    if dep is not None:
        deps = []
        for _, d in parts:
            if os.path.exists(d):
                for item in read_deps(d):
                    if item not in deps:
                        deps.append(item)
        target = option(args, "-MT")[1] if "-MT" in args else obj
        with open(dep, "w", encoding="utf-8") as f:
            f.write("%s: %s\n" % (target, " \\\n  ".join(deps)))
    for p, d in parts:
        for path in (p, d):
            if os.path.exists(path):
                os.remove(path)
    sys.stderr.write("\n".join(notes) + "\n")
    return 0


def main():
    args = sys.argv[1:]
    if "-c" not in args:
        os.execvp(args[0], args)
    _, source = option(args, "-c")
    if not UNITY_SOURCE.search(source):
        os.execvp(args[0], args)
    with open(source, encoding="utf-8") as f:
        members = [m.group(1) for m in (INCLUDE.match(line) for line in f) if m]
    relative = source[: -len(".cxx")] + ".rel.cxx"
    write_if_changed(relative, unity_text(members, os.path.dirname(relative)))
    result = run(with_source(args, relative))
    if result.returncode == 0:
        forward(result)
        return 0
    return compile_in_parts(args, relative, members, result)


if __name__ == "__main__":
    sys.exit(main())
