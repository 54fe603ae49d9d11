#!/usr/bin/env python3
"""Compiles source files of a build tree alone, to find an include a file lacks.

In a unity batch (cmake/NorvaneUnity.cmake) a file sees every declaration the files before it
brought in, so a file that uses a header it does not include still compiles there, and fails
once its batch changes or it is built alone (a tool, another tree, a file moved). Compiled alone
with its own command (cmake/file_commands.py) and -fsyntax-only, the compiler's whole front end
runs over the file and the headers it includes and nothing else: a name it does not declare is an
error. Every .cpp includes its own header first, so that header is checked to stand alone too.
The first file of a batch and the files outside batches are compiled alone by the build itself;
the check takes the others.

    files_alone.py TREE [--slice K/N | --slice auto/N] [--changed-since REF] [--all] [--jobs J]

--slice K/N     the files whose path hashes to K modulo N (stable as files come and go);
                auto: K is the number of commits of HEAD modulo N, so that N consecutive
                commits of a branch check every file once
--changed-since the files changed since the merge base of REF and HEAD, uncommitted changes
                included (nothing when HEAD is REF)
--all           every file of a batch but its first
Exit status 1 when a file does not compile alone; its messages are shown.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_commands  # noqa: E402


def git(root, *args):
    result = subprocess.run(["git", "-C", root] + list(args), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def changed_since(root, ref):
    """Absolute paths of the files changed since the merge base of `ref` and HEAD, or None when
    there is no such ref."""
    base = git(root, "merge-base", ref, "HEAD")
    if base is None:
        return None
    names = git(root, "diff", "--name-only", base)
    return {os.path.normpath(os.path.join(root, n)) for n in (names or "").splitlines() if n}


def in_slice(path, root, k, n):
    relative = os.path.relpath(path, root).replace(os.sep, "/")
    return zlib.crc32(relative.encode("utf-8")) % n == k


def syntax_command(command):
    out = list(command.arguments)
    if "-o" in out:
        i = out.index("-o")
        del out[i:i + 2]
    return out + ["-fsyntax-only"]


def check(command):
    result = subprocess.run(syntax_command(command), cwd=command.directory, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, errors="replace")
    return command, result.returncode, result.stdout


def main(argv):
    parser = argparse.ArgumentParser(description="Compiles source files alone (-fsyntax-only).")
    parser.add_argument("tree")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--slice")
    parser.add_argument("--changed-since")
    parser.add_argument("--all", action="store_true")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("NORVANE_JOBS") or os.cpu_count() or 4))
    args = parser.parse_args(argv[1:])
    root = os.path.abspath(args.root)

    tree = os.path.abspath(args.tree)
    candidates = [c for c in file_commands.load(tree)
                  if c.place and os.path.normpath(c.file).startswith(root + os.sep)
                  and not os.path.normpath(c.file).startswith(tree + os.sep)]
    chosen = {}
    what = []
    if args.all:
        chosen = {c.file: c for c in candidates}
        what.append("every file of a batch but its first")
    if args.slice:
        k_text, n_text = args.slice.split("/")
        n = max(1, int(n_text))
        if k_text == "auto":
            count = git(root, "rev-list", "--count", "HEAD")
            k = int(count) % n if count and count.isdigit() else 0
        else:
            k = int(k_text) % n
        for c in candidates:
            if in_slice(c.file, root, k, n):
                chosen[c.file] = c
        what.append("slice %d/%d" % (k, n))
    if args.changed_since:
        changed = changed_since(root, args.changed_since)
        picked = [c for c in candidates if changed is not None and os.path.normpath(c.file) in changed]
        for c in picked:
            chosen[c.file] = c
        what.append("%d changed since %s" % (len(picked), args.changed_since) if changed is not None
                    else "no %s to compare with" % args.changed_since)

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for command, status, output in pool.map(check, sorted(chosen.values(), key=lambda c: c.file)):
            if status != 0:
                failed.append(command.file)
                sys.stdout.write("%s does not compile alone (in its batch it follows %d other files):\n%s\n"
                                 % (os.path.relpath(command.file, root), command.place, output))
    print("files_alone: %d of %d files compiled alone (%s), %d failed"
          % (len(chosen), len(candidates), ", ".join(what) or "none chosen", len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
