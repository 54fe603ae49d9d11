#!/usr/bin/env python3
"""Consistency checker for the wire-protocol schema files.

    check_records.py [--tables DOC.md ...] SCHEMA.sproto [SCHEMA.sproto ...]

Every schema file named is parsed into one name space (records as `.Name { ... }`,
protocols as `Name tag { request { ... } response { ... } }`). The checker then verifies:

- every record a field refers to is defined, and a map `*T(key)` names T's first field;
- wire tags ascend strictly inside each record, and field and record names are unique;
- with --tables: each record group of the schema (a top-level comment line ending in
  "records") matches the markdown section whose heading carries the same title: the same
  records, each with the same fields, tags and kinds in the same order as the section's
  `| field | tag | kind | meaning |` tables, and the field counts, wire-tag sets and
  `max_field_count` values that the section's overview tables and record lines state.

It prints a summary (records per group, records whose wire tags differ from their
positions) and exits with status 1 when any check fails.
"""

import argparse
import re
import sys
from dataclasses import dataclass, field as dc_field

SCALARS = {"integer", "integer(64)", "boolean", "string", "binary"}


@dataclass
class Field:
    name: str
    tag: int
    kind: str
    line: int


@dataclass
class Record:
    name: str
    group: str
    path: str
    line: int
    fields: list = dc_field(default_factory=list)


class SchemaError(Exception):
    pass


# ---------------------------------------------------------------------------
# Schema text

TOKEN_RE = re.compile(r"(#[^\n]*)|(\d+)|([A-Za-z_][A-Za-z0-9_]*)|([{}:.*()])")


def tokenize(text, path):
    """Yields (kind, value, line, depth) tokens; comments are kept only at depth 0."""
    pos, line, depth, end = 0, 1, 0, len(text)
    tokens = []
    while True:
        while pos < end and text[pos].isspace():
            line += text[pos] == "\n"
            pos += 1
        if pos >= end:
            break
        m = TOKEN_RE.match(text, pos)
        if not m:
            raise SchemaError(f"{path}:{line}: unexpected text {text[pos:pos + 20]!r}")
        comment, number, ident, punct = m.groups()
        if comment is not None:
            if depth == 0:
                tokens.append(("comment", comment[1:].strip(), line, depth))
        elif number is not None:
            tokens.append(("number", int(number), line, depth))
        elif ident is not None:
            tokens.append(("ident", ident, line, depth))
        else:
            if punct == "{":
                depth += 1
            elif punct == "}":
                depth -= 1
                if depth < 0:
                    raise SchemaError(f"{path}:{line}: unbalanced '}}'")
            tokens.append(("punct", punct, line, depth))
        pos = m.end(0)
    if depth != 0:
        raise SchemaError(f"{path}: unbalanced braces at end of file")
    return tokens


class Parser:
    def __init__(self, tokens, path):
        self.tokens = tokens
        self.i = 0
        self.path = path

    def peek(self, offset=0):
        j = self.i + offset
        return self.tokens[j] if j < len(self.tokens) else ("eof", None, -1, 0)

    def take(self, kind=None, value=None):
        tok = self.peek()
        if (kind and tok[0] != kind) or (value is not None and tok[1] != value):
            want = value if value is not None else kind
            raise SchemaError(f"{self.path}:{tok[2]}: expected {want!r}, found {tok[1]!r}")
        self.i += 1
        return tok

    def kind(self):
        text = ""
        if self.peek()[1] == "*":
            self.take()
            text = "*"
        text += self.take("ident")[1]
        if self.peek()[1] == "(":
            self.take()
            arg = self.take()
            if arg[0] not in ("ident", "number"):
                raise SchemaError(f"{self.path}:{arg[2]}: bad kind argument {arg[1]!r}")
            self.take("punct", ")")
            text += f"({arg[1]})"
        return text

    def body(self, record):
        """Fields (and nested records) up to the closing brace."""
        nested = []
        self.take("punct", "{")
        while self.peek()[1] != "}":
            if self.peek()[1] == ".":
                nested.extend(self.record_def(record.group, prefix=record.name + "."))
                continue
            name = self.take("ident")
            tag = self.take("number")
            self.take("punct", ":")
            record.fields.append(Field(name[1], tag[1], self.kind(), name[2]))
        self.take("punct", "}")
        return nested

    def record_def(self, group, prefix=""):
        dot = self.take("punct", ".")
        name = self.take("ident")[1]
        rec = Record(prefix + name, group, self.path, dot[2])
        nested = self.body(rec)
        return [rec] + nested

    def protocol_def(self, group):
        name = self.take("ident")
        self.take("number")
        records = []
        self.take("punct", "{")
        while self.peek()[1] != "}":
            part = self.take("ident")
            if part[1] not in ("request", "response"):
                raise SchemaError(f"{self.path}:{part[2]}: expected request or response")
            if self.peek()[1] == "{":
                rec = Record(f"{name[1]}.{part[1]}", group, self.path, part[2])
                records.append(rec)
                records.extend(self.body(rec))
            else:
                ref = self.take("ident")
                rec = Record(f"{name[1]}.{part[1]}", group, self.path, part[2])
                rec.fields.append(Field("<type>", 0, ref[1], ref[2]))
                rec.alias = True
                records.append(rec)
        self.take("punct", "}")
        return records, name[1]

    def parse(self):
        records, protocols = [], []
        group = ""
        while self.peek()[0] != "eof":
            tok = self.peek()
            if tok[0] == "comment":
                self.take()
                if tok[1].lower().endswith("records"):
                    group = tok[1]
            elif tok[1] == ".":
                records.extend(self.record_def(group))
            elif tok[0] == "ident":
                recs, name = self.protocol_def(group)
                records.extend(recs)
                protocols.append(name)
            else:
                raise SchemaError(f"{self.path}:{tok[2]}: unexpected {tok[1]!r}")
        return records, protocols


def parse_schema(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return Parser(tokenize(text, path), path).parse()


# ---------------------------------------------------------------------------
# Checks on the schema alone

def base_of(kind):
    """The record a kind refers to, or None for a scalar kind."""
    k = kind[1:] if kind.startswith("*") else kind
    if k in SCALARS:
        return None
    return k.split("(", 1)[0]


def check_schema(records, errors):
    by_name = {}
    for rec in records:
        if rec.name in by_name:
            other = by_name[rec.name]
            errors.append(f"{rec.path}:{rec.line}: record {rec.name} already defined at "
                          f"{other.path}:{other.line}")
        else:
            by_name[rec.name] = rec
    for rec in records:
        if getattr(rec, "alias", False):
            target = rec.fields[0].kind
            if target not in by_name:
                errors.append(f"{rec.path}:{rec.line}: {rec.name} names unknown record {target}")
            continue
        seen, last = set(), -1
        for f in rec.fields:
            where = f"{rec.path}:{f.line}: {rec.name}.{f.name}"
            if f.name in seen:
                errors.append(f"{where}: duplicate field name")
            seen.add(f.name)
            if f.tag <= last:
                errors.append(f"{where}: tag {f.tag} does not ascend (previous {last})")
            last = max(last, f.tag)
            inner = f.kind[1:] if f.kind.startswith("*") else f.kind
            if inner in SCALARS:
                continue
            m = re.fullmatch(r"([A-Za-z_][\w.]*)(?:\((\w+)\))?", inner)
            if not m or m.group(1) in {"integer", "boolean", "string", "binary"}:
                errors.append(f"{where}: bad kind {f.kind}")
                continue
            target, key = m.group(1), m.group(2)
            if target not in by_name:
                errors.append(f"{where}: unknown record {target}")
                continue
            if key is not None:
                if not f.kind.startswith("*"):
                    errors.append(f"{where}: a map key needs a list kind ({f.kind})")
                tf = by_name[target].fields
                if not tf or tf[0].name != key:
                    errors.append(f"{where}: map key {key} is not the first field of {target}")
                elif tf[0].kind not in ("integer", "integer(64)"):
                    errors.append(f"{where}: map key {target}.{key} is not an integer")
    return by_name


# ---------------------------------------------------------------------------
# Markdown field tables

FIELD_HEADER = re.compile(r"^\|\s*field\s*\|\s*tag\s*\|\s*kind\s*\|\s*meaning\s*\|\s*$")
NAME_LINE = re.compile(r"^`(\w+)`\s*(\(|:)")
COUNTS = re.compile(r"^`\w+`\s*\((\d+) fields?, `max_field_count` (\d+)\)")


def strip_ticks(cell):
    return cell.strip().strip("`").strip()


def parse_tags(text):
    text = re.sub(r"\(.*?\)", "", text).strip()
    tags = set()
    for chunk in text.split(","):
        chunk = chunk.strip()
        if not chunk:
            continue
        m = re.fullmatch(r"(\d+)\s+to\s+(\d+)", chunk)
        if m:
            tags.update(range(int(m.group(1)), int(m.group(2)) + 1))
        elif chunk.isdigit():
            tags.add(int(chunk))
        else:
            raise ValueError(f"cannot read wire tags {text!r}")
    return tags


def split_row(line):
    cells = line.strip().strip("|").split("|")
    return [c.strip() for c in cells]


def read_sections(paths):
    """Maps a lower-cased heading title to (path, first line, lines)."""
    sections = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        starts = [i for i, l in enumerate(lines) if l.startswith("# ")]
        for n, s in enumerate(starts):
            e = starts[n + 1] if n + 1 < len(starts) else len(lines)
            title = lines[s][2:].strip()
            if ": " in title:
                title = title.split(": ", 1)[1]
            sections.setdefault(title.lower(), (path, s + 1, lines[s:e]))
    return sections


def section_tables(path, first, lines):
    """Record tables {name: [(field, tag, kind, line)]} in order, plus the stated counts."""
    tables, counts = {}, {}
    order = []
    last_name = None
    i = 0
    while i < len(lines):
        line = lines[i]
        m = NAME_LINE.match(line)
        if m:
            last_name = m.group(1)
            c = COUNTS.match(line)
            if c:
                where = f"{path}:{first + i}"
                claims = counts.setdefault(last_name, [])
                claims.append(("fields", int(c.group(1)), where))
                claims.append(("count", int(c.group(2)), where))
        if FIELD_HEADER.match(line):
            if last_name is None:
                raise ValueError(f"{path}:{first + i}: field table without a record name")
            rows = []
            i += 2  # header and separator
            while i < len(lines) and lines[i].startswith("|"):
                cells = split_row(lines[i])
                rows.append((strip_ticks(cells[0]), int(cells[1]), strip_ticks(cells[2]),
                             first + i))
                i += 1
            if last_name in tables:
                raise ValueError(f"{path}:{first + i}: second table for {last_name}")
            tables[last_name] = rows
            order.append(last_name)
            last_name = None
            continue
        header = split_row(line) if line.startswith("| record |") else None
        if header and "wire tags" in header and "field count" in header:
            col = {h: n for n, h in enumerate(header)}
            i += 2
            while i < len(lines) and lines[i].startswith("|"):
                cells = split_row(lines[i])
                name = strip_ticks(cells[col["record"]])
                where = f"{path}:{first + i}"
                claims = counts.setdefault(name, [])
                claims.append(("tags", parse_tags(cells[col["wire tags"]]), where))
                claims.append(("count", int(cells[col["field count"]]), where))
                if "fields" in col:
                    claims.append(("fields", int(cells[col["fields"]]), where))
                i += 1
            continue
        i += 1
    return order, tables, counts


def check_against_tables(records, doc_paths, errors):
    sections = read_sections(doc_paths)
    groups = {}
    for rec in records:
        if "." in rec.name:
            continue
        groups.setdefault(rec.group, []).append(rec)
    for group, recs in groups.items():
        if not group:
            for rec in recs:
                errors.append(f"{rec.path}:{rec.line}: record {rec.name} has no group comment")
            continue
        sec = sections.get(group.lower())
        if sec is None:
            errors.append(f"group '{group}': no section with that heading")
            continue
        order, tables, counts = section_tables(*sec)
        names = [r.name for r in recs]
        if len(names) != len(order):
            errors.append(f"group '{group}': {len(names)} records in the schema, "
                          f"{len(order)} tables in its section")
        for missing in [n for n in order if n not in names]:
            errors.append(f"group '{group}': record {missing} is missing")
        for extra in [n for n in names if n not in order]:
            errors.append(f"group '{group}': record {extra} has no table in its section")
        for rec in recs:
            rows = tables.get(rec.name)
            if rows is None:
                continue
            have = [(f.name, f.tag, f.kind) for f in rec.fields]
            want = [(n, t, k) for n, t, k, _ in rows]
            if have != want:
                for n in range(max(len(have), len(want))):
                    h = have[n] if n < len(have) else None
                    w = want[n] if n < len(want) else None
                    if h != w:
                        where = f"{rows[n][3]}" if n < len(rows) else "end of table"
                        errors.append(f"{rec.name} position {n}: schema {h}, table {w} "
                                      f"(line {where})")
            tags = {f.tag for f in rec.fields}
            have = {"tags": tags, "count": max(tags) + 1 if tags else 0,
                    "fields": len(rec.fields)}
            for key, value, where in counts.get(rec.name, []):
                if have[key] != value:
                    shown = (lambda v: sorted(v)) if key == "tags" else (lambda v: v)
                    label = {"tags": "wire tags", "count": "field count",
                             "fields": "fields"}[key]
                    errors.append(f"{rec.name}: {label} {shown(have[key])} but {where} "
                                  f"states {shown(value)}")
        for name, claims in counts.items():
            if name not in tables:
                errors.append(f"group '{group}': {claims[0][2]} names {name}, "
                              f"which has no field table")
    return groups


# ---------------------------------------------------------------------------

def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--tables", action="append", default=[],
                    help="markdown file with the record field tables (repeatable)")
    ap.add_argument("schemas", nargs="+")
    args = ap.parse_args(argv)

    errors, records, protocols = [], [], []
    for path in args.schemas:
        try:
            recs, protos = parse_schema(path)
        except (OSError, SchemaError) as e:
            print(f"error: {e}", file=sys.stderr)
            return 1
        records.extend(recs)
        protocols.extend(protos)
    check_schema(records, errors)
    try:
        groups = check_against_tables(records, args.tables, errors) if args.tables else None
    except (OSError, ValueError) as e:
        print(f"error: {e}", file=sys.stderr)
        return 1

    data = [r for r in records if "." not in r.name]
    by_group = {}
    for r in data:
        by_group.setdefault(r.group or "(no group)", []).append(r)
    for group, recs in by_group.items():
        print(f"{len(recs):4d}  {group}")
    print(f"{len(data):4d}  records in all, {len(protocols)} protocols")
    shifted = [r.name for r in data
               if any(f.tag != n for n, f in enumerate(r.fields))]
    print(f"{len(shifted):4d}  records whose wire tags differ from positions: "
          + ", ".join(shifted))
    for e in errors:
        print(f"error: {e}", file=sys.stderr)
    if groups is not None and not errors:
        print("field tables: all records match")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
