#!/usr/bin/env python3
"""One compile command for every source file of a build tree.

CMake's compile_commands.json names the unity batches (cmake/NorvaneUnity.cmake), not the files
in them, so tools that look a file up there (clangd, clang-tidy) would guess its flags. Every file
of a batch is compiled with the batch's command (CMake leaves a file with flags of its own out of
its batch), so a file's own command is the batch's with the file in place of the batch.

    file_commands.py TREE [OUT]

writes OUT (default: TREE/../compile_commands.json, which clangd finds from the checkout's root
as build/compile_commands.json) with one entry per file: the files outside batches as CMake wrote
them, each batch's files in its place. scripts/compile-commands runs it for build/debug.
"""
import json
import os
import shlex
import sys

# The unity batches' form is the launcher's (cmake/unity_compile.py): one reading of it.
from unity_compile import UNITY_SOURCE, members_of


class FileCommand:
    """One file's compile: its path, the folder the command runs in, the arguments, and where the
    file stands in its batch (None: not in one; 0: first, compiled as though alone)."""

    def __init__(self, file, directory, arguments, batch=None, place=None):
        self.file = file
        self.directory = directory
        self.arguments = arguments
        self.batch = batch
        self.place = place

    def entry(self):
        return {"directory": self.directory, "file": self.file, "arguments": self.arguments}


def batch_members(unity_file):
    with open(unity_file, encoding="utf-8") as f:
        return members_of(f.read())


def arguments_of(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def with_source(arguments, source, output):
    out = list(arguments)
    i = out.index("-c")
    out[i + 1] = source
    if "-o" in out:
        out[out.index("-o") + 1] = output
    return out


def load(tree):
    """Every file's command in the tree, batches expanded, in the order CMake listed them."""
    with open(os.path.join(tree, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    commands = []
    for entry in entries:
        directory = entry["directory"]
        unity = os.path.join(directory, entry["file"])
        arguments = arguments_of(entry)
        if not UNITY_SOURCE.search(unity):
            commands.append(FileCommand(unity, directory, arguments))
            continue
        output = arguments[arguments.index("-o") + 1] if "-o" in arguments else unity + ".o"
        stem = output[: -len(".o")] if output.endswith(".o") else output
        for place, member in enumerate(batch_members(unity)):
            member_output = "%s.%s.o" % (stem, os.path.splitext(os.path.basename(member))[0])
            commands.append(FileCommand(member, directory, with_source(arguments, member, member_output),
                                        batch=unity, place=place))
    return commands


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    tree = os.path.abspath(argv[1])
    out = argv[2] if len(argv) == 3 else os.path.join(os.path.dirname(tree), "compile_commands.json")
    commands = load(tree)
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        json.dump([c.entry() for c in commands], f, indent=1)
    os.replace(out + ".tmp", out)
    print("%s: %d files (%d of them in unity batches)" % (out, len(commands), sum(c.batch is not None for c in commands)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
