#!/usr/bin/env python3
"""Consistency checker for the protocol (message) schema.

    check_messages.py [--records RECORDS.sproto] [--tag-table DOC.md ...] MESSAGES.sproto [...]
    check_messages.py --self-test

Without schema files it checks messages.sproto (and messages_push.sproto when present) beside this
tool's folder, resolving record names in records.sproto there.

Every schema file named is parsed as one protocol list (`Name tag { request {...} response {...} }`;
`Quit 2 {}` is a protocol without records). The checker prints the counts (protocols, request
records, response records, pushes), the gaps of the tag numbering, the records whose wire tags
differ from their field positions, and verifies:

- protocol names and tags are unique; field names and wire tags are unique and ascend in each record;
- every response except Handshake's starts with `result 0 : integer`;
- the protocols with a request record and no response record (the server pushes) are exactly the
  tags 20001 to 20069, and none of them has a response record;
- the expected totals: 312 protocols, 309 request records, 241 response records, 69 pushes,
  tag 205 absent;
- with --records: every record a message field names is defined there (undefined ones are listed),
  and a map `*T(key)` names a field of T;
- with --tag-table: the markdown document's "Protocol tag table" section lists the same
  (tag, name) rows as the schema; given two documents, their tables are also compared with each
  other. Rows are the "N `Name`" items of the lines that start with one.

Exits with status 1 when any check fails.
"""

import argparse
import re
import sys
from dataclasses import dataclass, field as dc_field

SCALARS = {"integer", "integer(64)", "boolean", "string", "binary"}
PUSH_TAGS = set(range(20001, 20070))
EXPECTED = {"protocols": 312, "requests": 309, "responses": 241, "pushes": 69}
ABSENT_TAGS = [205]
TOKEN_RE = re.compile(r"(#[^\n]*)|(\d+)|([A-Za-z_][A-Za-z0-9_]*)|([{}:.*()])|(\S)")


class SchemaError(Exception):
    pass


@dataclass
class Field:
    name: str
    tag: int
    kind: str
    line: int


@dataclass
class Record:
    name: str
    line: int
    fields: list = dc_field(default_factory=list)


@dataclass
class Proto:
    name: str
    tag: int
    line: int
    path: str
    request: Record = None
    response: Record = None


def tokenize(text, path):
    tokens = []
    line = 1
    pos = 0
    for m in TOKEN_RE.finditer(text):
        line += text.count("\n", pos, m.start())
        pos = m.start()
        comment, number, word, punct, other = m.groups()
        if comment is not None:
            continue
        if other is not None:
            raise SchemaError("%s:%d: unexpected character %r" % (path, line, other))
        if number is not None:
            tokens.append(("num", number, line))
        elif word is not None:
            tokens.append(("word", word, line))
        else:
            tokens.append(("punct", punct, line))
    return tokens


class Parser:
    """Recursive-descent reader of the schema text (records and protocols)."""

    def __init__(self, tokens, path):
        self.tokens = tokens
        self.pos = 0
        self.path = path

    def peek(self):
        return self.tokens[self.pos] if self.pos < len(self.tokens) else ("eof", "", -1)

    def where(self):
        tok = self.peek()
        line = tok[2] if tok[2] >= 0 else (self.tokens[-1][2] if self.tokens else 1)
        return "%s:%d" % (self.path, line)

    def take(self, kind=None, value=None):
        tok = self.peek()
        if tok[0] == "eof" or (kind and tok[0] != kind) or (value is not None and tok[1] != value):
            want = value if value is not None else kind
            raise SchemaError("%s: expected %s, found %r" % (self.where(), want, tok[1] or "end of file"))
        self.pos += 1
        return tok

    def at(self, value):
        return self.peek()[1] == value and self.peek()[0] != "eof"

    def kind(self):
        text = ""
        if self.at("*"):
            self.take("punct", "*")
            text = "*"
        text += self.take("word")[1]
        if self.at("("):
            self.take("punct", "(")
            inner = self.take()[1]
            self.take("punct", ")")
            text += "(%s)" % inner
        return text

    def record_body(self, record):
        self.take("punct", "{")
        while not self.at("}"):
            if self.at("."):
                raise SchemaError("%s: nested record definitions are not used here" % self.where())
            name, line = self.take("word")[1:]
            tag = int(self.take("num")[1])
            self.take("punct", ":")
            record.fields.append(Field(name, tag, self.kind(), line))
        self.take("punct", "}")

    def record_def(self):
        self.take("punct", ".")
        name, line = self.take("word")[1:]
        record = Record(name, line)
        self.record_body(record)
        return record

    def protocol_def(self):
        name, line = self.take("word")[1:]
        tag = int(self.take("num")[1])
        proto = Proto(name, tag, line, self.path)
        self.take("punct", "{")
        while not self.at("}"):
            which, wline = self.take("word")[1:]
            if which not in ("request", "response"):
                raise SchemaError("%s:%d: expected request or response, found %r" % (self.path, wline, which))
            if getattr(proto, which) is not None:
                raise SchemaError("%s:%d: %s has two %s records" % (self.path, wline, name, which))
            record = Record("%s.%s" % (name, which), wline)
            if self.at("{"):
                self.record_body(record)
            else:
                # `request TypeName` refers to a record defined elsewhere.
                record.fields = None
                record.ref = self.kind()
            setattr(proto, which, record)
        self.take("punct", "}")
        return proto

    def parse(self):
        records, protos = [], []
        while self.peek()[0] != "eof":
            if self.at("."):
                records.append(self.record_def())
            else:
                protos.append(self.protocol_def())
        return records, protos


def parse_text(text, path):
    return Parser(tokenize(text, path), path).parse()


def parse_file(path):
    with open(path, encoding="utf-8") as f:
        return parse_text(f.read(), path)


def base_of(kind):
    base = kind.lstrip("*")
    m = re.match(r"^(\w+)\((\w+)\)$", base)
    if m and m.group(1) != "integer":
        return m.group(1), m.group(2)
    return base, None


def check_record(proto, record, errors):
    if record.fields is None:
        return
    names, tags = set(), set()
    last = -1
    for f in record.fields:
        where = "%s:%d: %s" % (proto.path, f.line, record.name)
        if f.name in names:
            errors.append("%s: field %s declared twice" % (where, f.name))
        if f.tag in tags:
            errors.append("%s: wire tag %d used twice" % (where, f.tag))
        elif f.tag <= last:
            errors.append("%s: wire tag %d of %s does not ascend (after %d)" % (where, f.tag, f.name, last))
        names.add(f.name)
        tags.add(f.tag)
        last = max(last, f.tag)


def check_protocols(protos, errors):
    """Structural checks; returns the summary figures."""
    by_name, by_tag = {}, {}
    for p in protos:
        if p.name in by_name:
            errors.append("%s:%d: protocol name %s also at line %d" % (p.path, p.line, p.name, by_name[p.name].line))
        if p.tag in by_tag:
            errors.append("%s:%d: tag %d of %s already used by %s" % (p.path, p.line, p.tag, p.name, by_tag[p.tag].name))
        by_name.setdefault(p.name, p)
        by_tag.setdefault(p.tag, p)
        for record in (p.request, p.response):
            if record is not None:
                check_record(p, record, errors)
        rsp = p.response
        if rsp is not None and p.name != "Handshake":
            first = rsp.fields[0] if rsp.fields else None
            if first is None or (first.name, first.tag, first.kind) != ("result", 0, "integer"):
                errors.append("%s:%d: %s.response does not start with result 0 : integer" % (p.path, rsp.line, p.name))

    pushes = {p.tag for p in protos if p.request is not None and p.response is None}
    for tag in sorted(pushes - PUSH_TAGS):
        errors.append("%s (tag %d) has a request record only but lies outside 20001-20069"
                      % (by_tag[tag].name, tag))
    for tag in sorted(PUSH_TAGS - pushes):
        p = by_tag.get(tag)
        if p is None:
            errors.append("push tag %d is missing" % tag)
        else:
            errors.append("%s (push tag %d) must have a request record and no response record" % (p.name, tag))

    figures = {
        "protocols": len(protos),
        "requests": sum(p.request is not None for p in protos),
        "responses": sum(p.response is not None for p in protos),
        "pushes": len(pushes & PUSH_TAGS),
    }
    for key, want in EXPECTED.items():
        if figures[key] != want:
            errors.append("%d %s, expected %d" % (figures[key], key, want))
    for tag in ABSENT_TAGS:
        if tag in by_tag:
            errors.append("tag %d must be absent, found %s" % (tag, by_tag[tag].name))
    return figures


def numbering_gaps(protos):
    """Missing numbers inside each run of tags that share their hundreds (101..103, 201..207)."""
    gaps = []
    tags = sorted({p.tag for p in protos})
    for prev, cur in zip(tags, tags[1:]):
        if cur // 100 == prev // 100 and cur - prev > 1 and cur - prev < 10:
            gaps.extend(range(prev + 1, cur))
    return gaps


def shifted_records(protos):
    out = []
    for p in protos:
        for record in (p.request, p.response):
            if record is not None and record.fields:
                tags = [f.tag for f in record.fields]
                if tags != list(range(len(tags))):
                    out.append("%s (%s)" % (record.name, ", ".join("%s %d" % (f.name, f.tag) for f in record.fields)))
    return out


def check_records_refs(protos, records, errors):
    """Every record named by a message field must be defined; a map key must be a field of it."""
    defined = {r.name: r for r in records}
    missing = {}
    for p in protos:
        for record in (p.request, p.response):
            if record is None:
                continue
            refs = [(f.kind, f.line) for f in record.fields] if record.fields is not None else [(record.ref, record.line)]
            for kind, line in refs:
                base, key = base_of(kind)
                if base in SCALARS or base == "integer":
                    continue
                if base not in defined:
                    missing.setdefault(base, []).append(record.name)
                    continue
                if key is not None and key not in [f.name for f in defined[base].fields]:
                    errors.append("%s:%d: %s: map key %s is not a field of %s" % (p.path, line, record.name, key, base))
    for base, users in sorted(missing.items()):
        errors.append("record %s is not defined (used by %s)" % (base, ", ".join(users)))
    return sorted(missing)


ROW_LINE = re.compile(r"^(?:- )?\d+ `\w+`")
ROW = re.compile(r"(\d+) `(\w+)`")


def tag_table_rows(path, heading="Protocol tag table"):
    """(tag, name) rows of the first section whose heading line contains `heading`."""
    rows, inside = [], False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                if inside:
                    break
                inside = heading in line
                continue
            if inside and ROW_LINE.match(line):
                rows.extend((int(t), n) for t, n in ROW.findall(line))
    return rows


def diff_rows(label_a, rows_a, label_b, rows_b):
    out = []
    sa, sb = set(rows_a), set(rows_b)
    for tag, name in sorted(sa - sb):
        out.append("%d %s: in %s, not in %s" % (tag, name, label_a, label_b))
    for tag, name in sorted(sb - sa):
        out.append("%d %s: in %s, not in %s" % (tag, name, label_b, label_a))
    for label, rows in ((label_a, rows_a), (label_b, rows_b)):
        if len(rows) != len(set(rows)):
            out.append("%s lists a row twice" % label)
    return out


def run(paths, records_path=None, tables=(), out=sys.stdout):
    errors = []
    protos = []
    try:
        for path in paths:
            recs, ps = parse_file(path)
            if recs:
                errors.append("%s: record definitions belong in the records file (%s)"
                              % (path, ", ".join(r.name for r in recs)))
            protos.extend(ps)
        records = parse_file(records_path)[0] if records_path else None
    except (SchemaError, OSError) as exc:
        print("FAIL: %s" % exc, file=out)
        return 1

    figures = check_protocols(protos, errors)
    print("protocols: %(protocols)d  request records: %(requests)d  response records: %(responses)d"
          "  pushes: %(pushes)d" % figures, file=out)
    tags = {p.tag for p in protos}
    push_tags = sorted(p.tag for p in protos if p.request is not None and p.response is None)
    if push_tags:
        print("pushes: tags %d-%d, %s" % (push_tags[0], push_tags[-1],
              "contiguous" if push_tags == list(range(push_tags[0], push_tags[-1] + 1)) else "NOT contiguous"), file=out)
    print("absent: %s" % ", ".join("%d %s" % (t, "absent" if t not in tags else "PRESENT") for t in ABSENT_TAGS), file=out)
    print("gaps in tag runs: %s" % (", ".join(map(str, numbering_gaps(protos))) or "none"), file=out)
    print("without records: %s" % (", ".join("%s %d" % (p.name, p.tag) for p in protos
                                             if p.request is None and p.response is None) or "none"), file=out)
    print("empty request records: %d" % sum(1 for p in protos if p.request is not None and p.request.fields == []), file=out)
    shifted = shifted_records(protos)
    print("records whose wire tags differ from their positions: %d" % len(shifted), file=out)
    for s in shifted:
        print("    " + s, file=out)

    if records is not None:
        missing = check_records_refs(protos, records, errors)
        print("records referenced but not defined: %s" % (", ".join(missing) or "none"), file=out)

    schema_rows = sorted((p.tag, p.name) for p in protos)
    table_rows = []
    for path in tables:
        rows = tag_table_rows(path)
        table_rows.append((path, rows))
        print("tag table %s: %d rows" % (path, len(rows)), file=out)
        errors.extend(diff_rows(path, rows, "schema", schema_rows))
    for i in range(1, len(table_rows)):
        errors.extend(diff_rows(table_rows[0][0], table_rows[0][1], table_rows[i][0], table_rows[i][1]))
    if len(table_rows) > 1:
        print("tag tables agree with each other: %s"
              % ("yes" if all(set(r) == set(table_rows[0][1]) for _, r in table_rows) else "NO"), file=out)

    for e in errors:
        print("FAIL: " + e, file=out)
    print("OK" if not errors else "%d problem(s)" % len(errors), file=out)
    return 1 if errors else 0


# --- self-test: each fixture carries one fault that the checks must report -------------------------

def _schema_fixture():
    """A schema text that passes: Handshake, Quit, 310 more with 69 pushes, 205 left out."""
    lines = ["Handshake 1 {\n    response {\n        msg 0 : string\n    }\n}",
             "Quit 2 {}",
             "vexo1 3305 {}"]
    tags = [t for t in range(100, 100 + 241) if t != 205][:240]
    for i, t in enumerate(tags):
        req = "request {}" if i % 2 else "request {\n        id 0 : integer\n    }"
        lines.append("P%d %d {\n    %s\n    response {\n        result 0 : integer\n        items 1 : *ItemData\n    }\n}"
                     % (t, t, req))
    for t in sorted(PUSH_TAGS):
        lines.append("U%d %d {\n    request {\n        data 0 : *ItemData(item_uid)\n    }\n}" % (t, t))
    return "\n".join(lines) + "\n"


def _check_text(text, records_text=None):
    import io
    import os
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "m.sproto")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        rpath = None
        if records_text is not None:
            rpath = os.path.join(tmp, "r.sproto")
            with open(rpath, "w", encoding="utf-8") as f:
                f.write(records_text)
        buf = io.StringIO()
        status = run([path], rpath, (), buf)
        return status, buf.getvalue()


def self_test():
    good = _schema_fixture()
    records = ".ItemData {\n    item_uid 0 : integer\n    count 1 : integer\n}\n"
    status, report = _check_text(good, records)
    failures = []
    if status != 0:
        failures.append("clean fixture rejected:\n" + report)
    cases = [
        # (what, schema text, text the report must contain)
        ("missing result", good.replace("P101 101 {\n    request {}\n    response {\n        result 0 : integer",
                                         "P101 101 {\n    request {}\n    response {\n        code 0 : integer"),
         "P101.response does not start with result 0 : integer"),
        ("result not at tag 0", good.replace("P100 100 {\n    request {\n        id 0 : integer\n    }\n    response {\n        result 0",
                                             "P100 100 {\n    request {\n        id 0 : integer\n    }\n    response {\n        result 2"),
         "P100.response does not start with result"),
        ("duplicate tag", good.replace("P101 101 {", "P101 100 {"), "tag 100 of P101 already used by P100"),
        ("duplicate name", good.replace("P101 101 {", "P100 101 {"), "protocol name P100 also at line"),
        ("repeated wire tag", good.replace("        result 0 : integer\n        items 1 : *ItemData\n    }\n}\nP103",
                                           "        result 0 : integer\n        items 0 : *ItemData\n    }\n}\nP103"),
         "wire tag 0 used twice"),
        ("descending wire tags", good.replace("        result 0 : integer\n        items 1 : *ItemData\n    }\n}\nP103",
                                              "        result 0 : integer\n        items 3 : *ItemData\n        more 2 : integer\n    }\n}\nP103"),
         "wire tag 2 of more does not ascend (after 3)"),
        ("push with a response", good.replace("U20005 20005 {\n    request {\n        data 0 : *ItemData(item_uid)\n    }\n}",
                                              "U20005 20005 {\n    request {\n        data 0 : *ItemData(item_uid)\n    }\n"
                                              "    response {\n        result 0 : integer\n    }\n}"),
         "U20005 (push tag 20005) must have a request record and no response record"),
        ("request-only outside the push range", good.replace(
            "P102 102 {\n    request {\n        id 0 : integer\n    }\n    response {\n        result 0 : integer\n        items 1 : *ItemData\n    }\n}",
            "P102 102 {\n    request {\n        id 0 : integer\n    }\n}"),
         "P102 (tag 102) has a request record only but lies outside 20001-20069"),
        ("empty request record dropped", good.replace("P101 101 {\n    request {}\n", "P101 101 {\n"),
         "308 requests, expected 309"),
        ("absent tag present", good.replace("P101 101 {", "P101 205 {"), "tag 205 must be absent"),
        ("unknown record", good.replace("items 1 : *ItemData\n    }\n}\nP103", "items 1 : *ItemDatum\n    }\n}\nP103"),
         "record ItemDatum is not defined (used by P102.response)"),
        ("map key not a field", good.replace("*ItemData(item_uid)", "*ItemData(uid)", 1), "map key uid is not a field of ItemData"),
        ("syntax error", good.replace("Quit 2 {}", "Quit 2 {"), "FAIL:"),
    ]
    for what, text, expect in cases:
        if text == good:
            failures.append("%s: fixture did not change" % what)
            continue
        status, report = _check_text(text, records)
        if status == 0 or expect not in report:
            failures.append("%s: expected %r in:\n%s" % (what, expect, report))

    # Tag-table extraction: list lines are read, other mentions of a tag are not.
    import os
    import tempfile
    doc = ("# Part X: Protocol tag table\n\n| 1 `Handshake` | none | yes |\n"
           "The tag of `Protocol.PLogin` is 1001.\n- 1 `Handshake`, 2 `Quit`.\n- 1001 `PLogin`.\n"
           "# Next section\n- 7 `Elsewhere`.\n")
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "doc.md")
        with open(path, "w", encoding="utf-8") as f:
            f.write(doc)
        rows = tag_table_rows(path)
    if rows != [(1, "Handshake"), (2, "Quit"), (1001, "PLogin")]:
        failures.append("tag table rows: %r" % rows)
    if diff_rows("a", [(1, "A"), (2, "B")], "b", [(1, "A"), (2, "C")]) != ["2 B: in a, not in b", "2 C: in b, not in a"]:
        failures.append("diff_rows does not report a renamed row on both sides")

    for f in failures:
        print("SELF-TEST FAIL: " + f)
    print("self-test: %d case(s), %s" % (len(cases) + 3, "ok" if not failures else "%d failed" % len(failures)))
    return 1 if failures else 0


def main(argv=None):
    ap = argparse.ArgumentParser(description="Check the protocol message schema.")
    ap.add_argument("schemas", nargs="*", help="message schema files")
    ap.add_argument("--records", help="records schema file, to resolve the record names")
    ap.add_argument("--tag-table", action="append", default=[], metavar="DOC.md",
                    help="markdown document with a 'Protocol tag table' section (repeatable)")
    ap.add_argument("--self-test", action="store_true", help="run the checker's own fault fixtures")
    args = ap.parse_args(argv)
    if args.self_test:
        return self_test()
    if not args.schemas:
        import os
        here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        args.schemas = [os.path.join(here, n) for n in ("messages.sproto", "messages_push.sproto")
                        if os.path.exists(os.path.join(here, n))]
        if args.records is None and os.path.exists(os.path.join(here, "records.sproto")):
            args.records = os.path.join(here, "records.sproto")
        if not args.schemas:
            ap.error("no schema file given and none found beside the tools folder")
    return run(args.schemas, args.records, args.tag_table)


if __name__ == "__main__":
    sys.exit(main())
