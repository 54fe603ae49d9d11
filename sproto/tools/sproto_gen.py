#!/usr/bin/env python3
"""Schema-to-C++ generator for the sproto records and protocols of the game-server connection.

Usage:
    sproto_gen.py --out DIR --include-prefix PREFIX [--namespace NS] [--protocol-class NAME]
                  [--hook RECORD]... [--list] SCHEMA...

All schema files together form one namespace (messages refer to records of other files). The
generator validates the schema (unknown type, duplicate name or tag, tags not ascending, a tag
gap too wide for one skip word, a bad map key) and exits with status 1 and "file:line: message"
lines on failure. --list prints the files it would write and writes nothing. Files whose content
did not change are not rewritten, so an unchanged schema recompiles nothing.

Output (DIR is included as "PREFIX/..."):
    NS/<Record>.h          one header per top-level record (nested records inside it)
    NS/<Protocol>.h        one header per protocol with records: class <Protocol> with Tag and
                           the nested `request` / `response` records
                           (a name that differs from an earlier one only in case gets "_2"
                           appended to its file name, e.g. NS/package_2.h after NS/Package.h,
                           so the headers stay apart on case-insensitive file systems)
    records_<k>.cpp        definitions, a few dozen records per file
    messages_<k>.cpp       definitions of the message records and the record factories
    <ProtocolClass>.h/.cpp the protocol table
    ProtocolFactories.h    internal: the factory declarations the table uses
    testsupport/RecordFill.h/.cpp   for tests only: fillAll(record) sets every field of any
                           record of the schema to deterministic values; allPresent(record)
    reflect/RecordFields.h/.cpp, reflect/RecordFields_<k>.cpp
                           field names of every record: NS::reflect::Find(typeName) gives the
                           sproto::reflect::RecordInfo (sproto/Reflect.h) with one FieldInfo
                           (name, tag, kind, accessors) per field

C++ API of a generated record (class NS::Name, final, derived from sproto::Record):
    static constexpr int max_field_count      highest wire tag + 1 (0 for a record without fields)
    Name()                                    empty record: no field present
    explicit Name(std::span<const uint8_t>, sproto::Status* = nullptr)   decodes at once
    x()                                       read field x (an absent field reads its default:
                                              0, false, "" or nullptr for records/lists/maps)
    set_x(v)                                  write field x and mark it present
    HasX()                                    'Has' + the field name with its first letter in
                                              upper case: HasNick_name(), HasCur_hp()
    clear_x()                                 clear the presence mark (the value stays)
    encode(sproto::Stream&)                   append; Status::offset = bytes written
    decodeAt(bytes, offset)                   clear marks, decode at offset; Status::offset = end
    UpdateData(Name* target)                  merge the present fields into target, after the
                                              HandleData(target) hook (true = handled)
Field kinds map to:
    integer        int32_t property over an int64_t slot (a received value keeps its low 32 bits)
    integer(64)    int64_t
    boolean        bool
    string, binary std::string (binary holds raw bytes)
    Record         std::shared_ptr<Record>
    *integer       sproto::List<int32_t>        = std::shared_ptr<std::vector<int32_t>>
    *integer(64)   sproto::List<int64_t>
    *boolean       sproto::List<bool>
    *string        sproto::List<std::string>
    *Record        sproto::RecordList<Record>   = shared vector of std::shared_ptr<Record>
    *Record(key)   sproto::RecordMap<Record>    = shared std::map<int64_t, std::shared_ptr<Record>>
Embedded records, lists and maps are shared: UpdateData hands the received object to the target.
Lists are read and changed through the returned pointer (rec.items()->push_back(...)).
A field name that is a C++ keyword or clashes with a member gets a trailing underscore on its
read accessor (a field `class` reads as class_(), writes as set_class()).

Message class NS::<Protocol>: static constexpr int Tag; nested `request` and `response` where the
schema has them (`request Name` makes `request` an alias of the record Name).

Protocol table class <ProtocolClass> (global namespace), derived from sproto::ProtocolRegistry:
    <ProtocolClass>::Instance()               the one table, built on first use
    <ProtocolClass>::PLogin::Tag / ::Name / ::Push    one marker struct per protocol
    find(tag), findByName(name), decodeRequest(tag, ...), decodeResponse(tag, ...)

`#@unregistered` before a protocol's `request` or `response` keeps that record class in the
message class but registers no factory for it in the protocol table.

--hook RECORD declares `bool HandleData(sproto::Record*) override` in RECORD without defining
it: the merge hook is then written by hand in another source file.
"""

import argparse
import os
import re
import sys

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq int8_t int16_t int32_t int64_t uint8_t uint16_t uint32_t uint64_t size_t std sproto
""".split())

# Members every generated record already has.
RECORD_MEMBERS = {
    "encode", "decode", "decodeAt", "encodeToBytes", "UpdateData", "HandleData", "typeName",
    "writeFields", "decodeFields", "clearPresence", "max_field_count",
}

MAX_TAG = 65535
PRIMITIVES = {"integer", "boolean", "string", "binary"}


class SchemaError(Exception):
    pass


class Field:
    def __init__(self, name, tag, kind, is_list, type_name, key, where):
        self.name = name
        self.tag = tag
        self.kind = kind            # integer, integer64, boolean, string, binary, record
        self.is_list = is_list
        self.type_name = type_name  # referenced record name for kind == record
        self.key = key              # map key field name, or None
        self.where = where
        self.record = None          # resolved Record for kind == record
        self.position = 0


class Record:
    def __init__(self, name, where, parent=None):
        self.name = name
        self.where = where
        self.parent = parent
        self.fields = []
        self.nested = []
        self.hook = False
        self.owner = None           # Protocol for inline request/response records

    @property
    def max_field_count(self):
        return self.fields[-1].tag + 1 if self.fields else 0

    def display(self):
        if self.owner is not None:
            return "%s.%s" % (self.owner.name, self.name)
        if self.parent is not None:
            return "%s.%s" % (self.parent.display(), self.name)
        return self.name

    def top(self):
        r = self
        while r.parent is not None:
            r = r.parent
        return r


class Protocol:
    def __init__(self, name, tag, where):
        self.name = name
        self.tag = tag
        self.where = where
        self.request = None         # Record (inline) or None
        self.response = None
        self.request_ref = None     # (name, where) of `request Name`
        self.response_ref = None
        self.unregistered = set()   # parts whose record class exists but is not in the table

    def registered(self, part):
        """The record of `part` that the protocol table registers, or None."""
        if part in self.unregistered:
            return None
        return getattr(self, part + "_record")


# ---------------------------------------------------------------------------------------------
# Parsing

TOKEN_RE = re.compile(r"""
    (?P<ws>[ \t\r]+) |
    (?P<nl>\n) |
    (?P<directive>\#@[A-Za-z_]+) |
    (?P<comment>\#[^\n]*) |
    (?P<name>[A-Za-z_][A-Za-z0-9_]*(?:\.[A-Za-z_][A-Za-z0-9_]*)*) |
    (?P<num>-?[0-9]+) |
    (?P<punct>[{}:*().])
""", re.VERBOSE)


def tokenize(text, path):
    tokens = []
    line = 1
    pos = 0
    while pos < len(text):
        m = TOKEN_RE.match(text, pos)
        if not m:
            raise SchemaError("%s:%d: unexpected character %r" % (path, line, text[pos]))
        kind = m.lastgroup
        value = m.group(kind)
        if kind == "nl":
            line += 1
        elif kind in ("name", "num", "punct", "directive"):
            tokens.append((kind, value, "%s:%d" % (path, line)))
        pos = m.end()
    tokens.append(("eof", "", "%s:%d" % (path, line)))
    return tokens


class Parser:
    def __init__(self, tokens):
        self.t = tokens
        self.i = 0

    def peek(self, k=0):
        return self.t[min(self.i + k, len(self.t) - 1)]

    def take(self):
        tok = self.t[self.i]
        if tok[0] != "eof":
            self.i += 1
        return tok

    def expect(self, kind, value=None, what=None):
        tok = self.take()
        if tok[0] != kind or (value is not None and tok[1] != value):
            want = what or (repr(value) if value is not None else kind)
            got = tok[1] if tok[0] != "eof" else "end of file"
            raise SchemaError("%s: expected %s, found %r" % (tok[2], want, got))
        return tok

    def simple_name(self, what):
        tok = self.expect("name", what=what)
        if "." in tok[1]:
            raise SchemaError("%s: %s may not contain '.': %r" % (tok[2], what, tok[1]))
        return tok

    def number(self, what):
        tok = self.expect("num", what=what)
        return int(tok[1]), tok[2]

    def parse(self, records, protocols):
        while self.peek()[0] != "eof":
            if self.peek()[:2] == ("punct", "."):
                records.append(self.record(None))
            elif self.peek()[0] == "name":
                protocols.append(self.protocol())
            else:
                tok = self.take()
                raise SchemaError("%s: expected a record (.Name {) or a protocol (Name tag {), found %r"
                                  % (tok[2], tok[1]))

    def record(self, parent):
        self.expect("punct", ".")
        name, where = self.simple_name("record name")[1:]
        rec = Record(name, where, parent)
        self.expect("punct", "{")
        self.record_body(rec)
        return rec

    def record_body(self, rec):
        while True:
            tok = self.peek()
            if tok[0] == "punct" and tok[1] == "}":
                self.take()
                return
            if tok[0] == "punct" and tok[1] == ".":
                rec.nested.append(self.record(rec))
                continue
            name, where = self.simple_name("field name")[1:]
            tag, _ = self.number("wire tag of field %s" % name)
            self.expect("punct", ":", what="':' after the tag of field %s" % name)
            rec.fields.append(self.field_type(name, tag, where))

    def field_type(self, name, tag, where):
        is_list = False
        if self.peek()[:2] == ("punct", "*"):
            self.take()
            is_list = True
        tok = self.expect("name", what="kind of field %s" % name)
        type_name = tok[1]
        key = None
        if self.peek()[:2] == ("punct", "("):
            self.take()
            arg = self.take()
            if arg[0] not in ("name", "num"):
                raise SchemaError("%s: expected a key or a precision in ( )" % arg[2])
            self.expect("punct", ")")
            if type_name == "integer":
                if arg[1] != "64":
                    raise SchemaError("%s: field %s: integer(%s) (a fixed-point decimal) is not supported; "
                                      "use integer or integer(64)" % (where, name, arg[1]))
                type_name = "integer64"
            else:
                if not is_list:
                    raise SchemaError("%s: field %s: a key (%s) is only allowed on a list (*%s(%s))"
                                      % (where, name, arg[1], type_name, arg[1]))
                key = arg[1]
        if type_name in PRIMITIVES or type_name == "integer64":
            kind = type_name
            if key is not None:
                raise SchemaError("%s: field %s: a map needs a record element, not %s" % (where, name, type_name))
        else:
            kind = "record"
        return Field(name, tag, kind, is_list, type_name if kind == "record" else None, key, where)

    def protocol(self):
        name, where = self.simple_name("protocol name")[1:]
        tag, _ = self.number("tag of protocol %s" % name)
        proto = Protocol(name, tag, where)
        self.expect("punct", "{", what="'{' after protocol %s %d" % (name, tag))
        while True:
            tok = self.take()
            if tok[0] == "punct" and tok[1] == "}":
                return proto
            unregistered = False
            if tok[0] == "directive":
                if tok[1] != "#@unregistered":
                    raise SchemaError("%s: unknown directive %s" % (tok[2], tok[1]))
                unregistered = True
                tok = self.take()
            if tok[0] != "name" or tok[1] not in ("request", "response"):
                raise SchemaError("%s: expected request, response or '}' in protocol %s, found %r"
                                  % (tok[2], name, tok[1]))
            part = tok[1]
            if getattr(proto, part) is not None or getattr(proto, part + "_ref") is not None:
                raise SchemaError("%s: protocol %s has two %s parts" % (tok[2], name, part))
            if self.peek()[:2] == ("punct", "{"):
                self.take()
                rec = Record(part, tok[2])
                rec.owner = proto
                self.record_body(rec)
                setattr(proto, part, rec)
            else:
                ref = self.expect("name", what="a record name or '{' after %s" % part)
                setattr(proto, part + "_ref", (ref[1], ref[2]))
            if unregistered:
                proto.unregistered.add(part)


# ---------------------------------------------------------------------------------------------
# Validation and resolution

class Schema:
    def __init__(self):
        self.records = []       # top-level records, declaration order
        self.protocols = []
        self.by_name = {}       # display name -> Record (top-level and nested)
        self.errors = []

    def error(self, where, msg):
        self.errors.append("%s: %s" % (where, msg))

    def all_records(self):
        out = []

        def walk(r):
            out.append(r)
            for n in r.nested:
                walk(n)
        for r in self.records:
            walk(r)
        for p in self.protocols:
            for r in (p.request, p.response):
                if r is not None:
                    walk(r)
        return out

    def lookup(self, name, scope):
        s = scope
        while s is not None:
            for n in s.nested:
                if n.name == name:
                    return n
            s = s.parent
        return self.by_name.get(name)

    def validate(self, hooks):
        seen = {}
        for r in self.records:
            self.register(r, seen)
        for p in self.protocols:
            if p.name in seen:
                self.error(p.where, "protocol %s has the name of %s" % (p.name, seen[p.name]))
            else:
                seen[p.name] = "the protocol at " + p.where
        tags = {}
        names = {}
        for p in self.protocols:
            if p.name in names:
                self.error(p.where, "duplicate protocol name %s (first at %s)" % (p.name, names[p.name]))
            names.setdefault(p.name, p.where)
            if not 0 <= p.tag <= 0x7FFFFFFF:
                self.error(p.where, "protocol %s: tag %d out of range" % (p.name, p.tag))
            if p.tag in tags:
                self.error(p.where, "duplicate protocol tag %d (%s and %s)" % (p.tag, tags[p.tag], p.name))
            tags.setdefault(p.tag, p.name)
            for part in ("request", "response"):
                ref = getattr(p, part + "_ref")
                if ref is not None:
                    target = self.by_name.get(ref[0])
                    if target is None:
                        self.error(ref[1], "protocol %s: %s refers to unknown record %s" % (p.name, part, ref[0]))
                    setattr(p, part + "_record", target)
                else:
                    setattr(p, part + "_record", getattr(p, part))
        for r in self.all_records():
            self.check_record(r)
        for h in hooks:
            r = self.by_name.get(h)
            if r is None:
                self.error("--hook", "unknown record %s" % h)
            else:
                r.hook = True

    def register(self, r, seen):
        key = r.display()
        if key in seen:
            self.error(r.where, "duplicate record name %s (first at %s)" % (key, seen[key]))
        else:
            seen[key] = r.where
            self.by_name[key] = r
        for n in r.nested:
            self.register(n, seen)

    def check_record(self, r):
        last = -1
        names = {}
        nested_names = {n.name for n in r.nested}
        for pos, f in enumerate(r.fields):
            f.position = pos
            if f.name in names:
                self.error(f.where, "%s: duplicate field name %s" % (r.display(), f.name))
            names[f.name] = f
            if f.tag < 0 or f.tag > MAX_TAG:
                self.error(f.where, "%s.%s: tag %d out of range 0..%d" % (r.display(), f.name, f.tag, MAX_TAG))
            elif f.tag == last:
                self.error(f.where, "%s.%s: duplicate tag %d" % (r.display(), f.name, f.tag))
            elif f.tag < last:
                self.error(f.where, "%s.%s: tags not ascending (%d after %d)" % (r.display(), f.name, f.tag, last))
            else:
                gap = f.tag - last - 1
                if gap > 0 and 2 * gap - 1 > 0xFFFF:
                    self.error(f.where, "%s.%s: gap of %d tags before tag %d is too wide for one skip word"
                               % (r.display(), f.name, gap, f.tag))
                last = f.tag
            if f.name in nested_names:
                self.error(f.where, "%s.%s: field name clashes with a nested record" % (r.display(), f.name))
            if f.kind == "record":
                target = self.lookup(f.type_name, r)
                if target is None:
                    self.error(f.where, "%s.%s: unknown type %s" % (r.display(), f.name, f.type_name))
                    continue
                f.record = target
                if f.key is not None:
                    kf = next((x for x in target.fields if x.name == f.key), None)
                    if kf is None:
                        self.error(f.where, "%s.%s: map key %s is not a field of %s"
                                   % (r.display(), f.name, f.key, target.display()))
                    elif kf.is_list or kf.kind not in ("integer", "integer64"):
                        self.error(f.where, "%s.%s: map key %s.%s must be an integer"
                                   % (r.display(), f.name, target.display(), f.key))
                    else:
                        f.key_field = kf


def load_schema(paths, hooks):
    schema = Schema()
    for path in paths:
        try:
            with open(path, encoding="utf-8") as fh:
                text = fh.read()
        except OSError as e:
            raise SchemaError("%s: cannot read: %s" % (path, e.strerror))
        Parser(tokenize(text, os.path.basename(path))).parse(schema.records, schema.protocols)
    schema.validate(hooks)
    if schema.errors:
        raise SchemaError("\n".join(schema.errors))
    return schema


# ---------------------------------------------------------------------------------------------
# Code generation

def cap_first(name):
    return name[:1].upper() + name[1:]


class Names:
    def __init__(self, field, class_name):
        n = field.name
        getter = n
        if n in CPP_KEYWORDS or n in RECORD_MEMBERS or n == class_name:
            getter = n + "_"
        self.get = getter
        self.set = "set_" + n
        self.clear = "clear_" + n
        self.has = "Has" + cap_first(n)
        self.member = "m_" + n


class Gen:
    def __init__(self, schema, ns, prefix, protocol_class):
        self.s = schema
        self.ns = ns
        self.prefix = prefix
        self.pclass = protocol_class
        self.files = {}

    # -- type spelling ----------------------------------------------------------------------
    def qual(self, rec):
        """Fully qualified C++ name of a record."""
        if rec.owner is not None:
            return "::%s::%s::%s" % (self.ns, rec.owner.name, rec.name)
        parts = []
        r = rec
        while r is not None:
            parts.append(r.name)
            r = r.parent
        return "::%s::%s" % (self.ns, "::".join(reversed(parts)))

    def storage(self, f):
        if f.is_list:
            if f.kind == "record":
                tmpl = "RecordMap" if f.key else "RecordList"
                return "::sproto::%s<%s>" % (tmpl, self.qual(f.record))
            elem = {"integer": "int32_t", "integer64": "int64_t", "boolean": "bool",
                    "string": "std::string", "binary": "std::string"}[f.kind]
            return "::sproto::List<%s>" % elem
        return {"integer": "int64_t", "integer64": "int64_t", "boolean": "bool", "string": "std::string",
                "binary": "std::string"}.get(f.kind) or "std::shared_ptr<%s>" % self.qual(f.record)

    def init(self, f):
        if f.is_list or f.kind == "record" or f.kind in ("string", "binary"):
            return ""
        return " = false" if f.kind == "boolean" else " = 0"

    def codec_method(self, f):
        if f.is_list:
            if f.kind == "record":
                return "recordMap" if f.key else "recordList"
            return {"integer": "intList", "integer64": "int64List", "boolean": "boolList",
                    "string": "stringList", "binary": "stringList"}[f.kind]
        return {"integer": "int32", "integer64": "int64", "boolean": "boolean", "string": "string",
                "binary": "string", "record": "record"}[f.kind]

    def map_key_args(self, f, writer):
        """Template arguments naming a map's key field: presence test, reader (and writer)."""
        if not (f.is_list and f.key):
            return ""
        q = self.qual(f.record)
        kn = Names(f.key_field, f.record.name)
        names = [kn.has, kn.get] + ([kn.set] if writer else [])
        return "<%s>" % ", ".join("&%s::%s" % (q, n) for n in names)

    # -- header side --------------------------------------------------------------------------
    def class_decl(self, rec, indent):
        pad = " " * indent
        cname = rec.name
        words = max(1, (rec.max_field_count + 31) // 32)
        out = []
        out.append("%sclass %s final : public ::sproto::Record {" % (pad, cname))
        out.append("%spublic:" % pad)
        out.append("%s    static constexpr int max_field_count = %d;" % (pad, rec.max_field_count))
        for n in rec.nested:
            out.append("")
            out.extend(self.class_decl(n, indent + 4))
        out.append("")
        out.append("%s    %s() = default;" % (pad, cname))
        out.append("%s    explicit %s(std::span<const uint8_t> bytes, ::sproto::Status* status = nullptr) {"
                   % (pad, cname))
        out.append("%s        ::sproto::Status st = decodeAt(bytes);" % pad)
        out.append("%s        if (status) *status = st;" % pad)
        out.append("%s    }" % pad)
        for f in rec.fields:
            nm = Names(f, cname)
            p = f.position
            out.append("")
            if f.kind == "integer" and not f.is_list:
                out.append("%s    int32_t %s() const { return static_cast<int32_t>(%s); }" % (pad, nm.get, nm.member))
                out.append("%s    void %s(int32_t v) { %s = v; has_.set(%d); }" % (pad, nm.set, nm.member, p))
            elif f.kind in ("integer64", "boolean") and not f.is_list:
                t = self.storage(f)
                out.append("%s    %s %s() const { return %s; }" % (pad, t, nm.get, nm.member))
                out.append("%s    void %s(%s v) { %s = v; has_.set(%d); }" % (pad, nm.set, t, nm.member, p))
            else:
                t = self.storage(f)
                out.append("%s    const %s& %s() const { return %s; }" % (pad, t, nm.get, nm.member))
                out.append("%s    void %s(%s v) { %s = std::move(v); has_.set(%d); }"
                           % (pad, nm.set, t, nm.member, p))
            out.append("%s    bool %s() const { return has_.test(%d); }" % (pad, nm.has, p))
            out.append("%s    void %s() { has_.reset(%d); }" % (pad, nm.clear, p))
        out.append("")
        if rec.hook:
            out.append("%s    // Hand-written merge hook." % pad)
            out.append("%s    bool HandleData(::sproto::Record* target) override;" % pad)
        out.append("%s    ::sproto::Status encode(::sproto::Stream& out) const override;" % pad)
        out.append("%s    bool decode(::sproto::Decoder& in) override;" % pad)
        out.append("%s    void UpdateData(%s* target);" % (pad, cname))
        out.append("%s    const char* typeName() const override { return \"%s\"; }" % (pad, rec.display()))
        out.append("")
        out.append("%s    void writeFields(::sproto::Encoder& e) const;" % pad)
        out.append("%s    bool decodeFields(::sproto::Decoder& d);" % pad)
        out.append("")
        out.append("%sprotected:" % pad)
        out.append("%s    void clearPresence() override { has_.clear(); }" % pad)
        out.append("")
        out.append("%sprivate:" % pad)
        out.append("%s    ::sproto::Presence<%d> has_;" % (pad, words))
        for f in rec.fields:
            out.append("%s    %s %s%s;" % (pad, self.storage(f), Names(f, cname).member, self.init(f)))
        out.append("%s};" % pad)
        return out

    def refs(self, rec, acc):
        """Top-level records referenced by rec and its nested records (excluding rec's own top)."""
        for f in rec.fields:
            if f.record is not None:
                acc.add(f.record.top())
        for n in rec.nested:
            self.refs(n, acc)
        return acc

    def file_stems(self):
        """Header file name (without .h) of each top-level record and protocol. Names that differ
        only in case would collide on a file system that ignores case: in declaration order
        (records, then protocols) the first keeps its name, a later one gets "_2" (or the next
        number no other header uses) appended."""
        names = [r.name for r in self.s.records] + [p.name for p in self.s.protocols]
        first = {}
        for name in names:
            first.setdefault(name.lower(), name)
        taken = set(first)
        stems = {}
        for name in names:
            stem = name
            if first[name.lower()] != name:
                n = 2
                while ("%s_%d" % (name, n)).lower() in taken:
                    n += 1
                stem = "%s_%d" % (name, n)
                taken.add(stem.lower())
            stems[name] = stem
        return stems

    def header_file(self, name):
        return "%s/%s.h" % (self.ns, self.stems[name])

    def header_path(self, name):
        return "%s/%s" % (self.prefix, self.header_file(name))

    def header(self, body, refs, nested_refs, self_top=None):
        out = ["// Generated by sproto_gen.py from the protocol schema. Do not edit.", "#pragma once", "",
               "#include <cstdint>", "#include <memory>", "#include <span>", "#include <string>", "",
               '#include "sproto/Record.h"', '#include "sproto/Types.h"']
        # Records whose nested types are named here must be complete first.
        for r in sorted(nested_refs, key=lambda r: r.name):
            if r is not self_top:
                out.append('#include "%s"' % self.header_path(r.name))
        out.append("")
        fwd = sorted((r for r in refs if r is not self_top), key=lambda r: r.name)
        out.append("namespace %s {" % self.ns)
        for r in fwd:
            out.append("class %s;" % r.name)
        if fwd:
            out.append("")
        out.extend(body)
        out.append("} // namespace %s" % self.ns)
        # Referenced records at the end: cycles between records resolve through the forward
        # declarations above and #pragma once.
        tail = [r for r in fwd if r not in nested_refs]
        if tail:
            out.append("")
            for r in tail:
                out.append('#include "%s"' % self.header_path(r.name))
        return "\n".join(out) + "\n"

    def nested_refs(self, rec, acc):
        for f in rec.fields:
            if f.record is not None and f.record.parent is not None:
                acc.add(f.record.top())
        for n in rec.nested:
            self.nested_refs(n, acc)
        return acc

    # -- source side --------------------------------------------------------------------------
    def class_defs(self, rec):
        q = self.qual(rec)[2:]
        cname = rec.name
        out = []
        for n in rec.nested:
            out.extend(self.class_defs(n))
        out.append("::sproto::Status %s::encode(::sproto::Stream& out) const {" % q)
        out.append("    ::sproto::Encoder e(out, max_field_count);")
        out.append("    writeFields(e);")
        out.append("    return e.finish();")
        out.append("}")
        out.append("")
        if not rec.fields:
            out.append("void %s::writeFields(::sproto::Encoder&) const {}" % q)
        else:
            out.append("void %s::writeFields(::sproto::Encoder& out) const {" % q)
            out.append("    ::sproto::Encoder::Fields e(out);")
        for f in rec.fields:
            nm = Names(f, cname)
            out.append("    if (has_.test(%d)) e.%s%s(%d, %s);" % (f.position, self.codec_method(f),
                                                               self.map_key_args(f, True), f.tag, nm.member))
        if rec.fields:
            out.append("}")
        out.append("")
        out.append("bool %s::decode(::sproto::Decoder& in) { return decodeFields(in); }" % q)
        out.append("")
        out.append("bool %s::decodeFields(::sproto::Decoder& d) {" % q)
        out.append("    ::sproto::Decoder::Fields fields(d);")
        out.append("    ::sproto::Field f;")
        if not rec.fields:
            out.append("    while (fields.next(f)) {")
            out.append("    }")
        else:
            out.append("    while (fields.next(f)) {")
            out.append("        switch (f.tag) {")
            for f in rec.fields:
                nm = Names(f, cname)
                call = "d.%s%s(f, %s)" % (self.codec_method(f), self.map_key_args(f, False), nm.member)
                out.append("        case %d:" % f.tag)
                out.append("            if (!%s) return false;" % call)
                out.append("            has_.set(%d);" % f.position)
                out.append("            break;")
            out.append("        default:")
            out.append("            break;")
            out.append("        }")
            out.append("    }")
        out.append("    return d.ok();")
        out.append("}")
        out.append("")
        out.append("void %s::UpdateData(%s* target) {" % (q, cname))
        out.append("    if (HandleData(target)) return;")
        for f in rec.fields:
            nm = Names(f, cname)
            out.append("    if (has_.test(%d)) target->%s(%s);" % (f.position, nm.set, nm.member))
        out.append("}")
        out.append("")
        return out

    def source(self, includes, body):
        out = ["// Generated by sproto_gen.py from the protocol schema. Do not edit."]
        for inc in includes:
            out.append('#include "%s"' % inc)
        out.append("")
        out.extend(body)
        return "\n".join(out) + "\n"

    # -- driving ------------------------------------------------------------------------------
    def run(self):
        chunk = 32
        self.stems = self.file_stems()
        # Records
        for r in self.s.records:
            body = self.class_decl(r, 0)
            self.files[self.header_file(r.name)] = self.header(body, self.refs(r, set()),
                                                                   self.nested_refs(r, set()), r)
        for k in range(0, len(self.s.records), chunk):
            group = self.s.records[k:k + chunk]
            incs = set()
            for r in group:
                incs.add(self.header_path(r.name))
                for t in self.refs(r, set()):
                    incs.add(self.header_path(t.name))
            body = []
            for r in group:
                body.extend(self.class_defs(r))
            self.files["records_%d.cpp" % (k // chunk)] = self.source(sorted(incs), body)
        # Messages
        with_records = [p for p in self.s.protocols if p.request_record or p.response_record]
        for p in with_records:
            refs = set()
            nested = set()
            body = ["class %s {" % p.name, "public:", "    static constexpr int Tag = %d;" % p.tag]
            for part in ("request", "response"):
                inline = getattr(p, part)
                ref = getattr(p, part + "_record")
                if inline is not None:
                    body.append("")
                    body.extend(self.class_decl(inline, 4))
                    self.refs(inline, refs)
                    self.nested_refs(inline, nested)
                elif ref is not None:
                    body.append("    using %s = %s;" % (part, self.qual(ref)))
                    if ref.parent is not None:
                        nested.add(ref.top())
                    else:
                        refs.add(ref)
            body.append("};")
            self.files[self.header_file(p.name)] = self.header(body, refs, nested)
        fact = ["// Generated by sproto_gen.py from the protocol schema. Do not edit.",
                "// Record factories of the protocol table.", "#pragma once", "", "#include <memory>", "",
                '#include "sproto/Record.h"', "", "namespace %s::factory {" % self.ns]
        for p in with_records:
            for part in ("request", "response"):
                if p.registered(part) is not None:
                    fact.append("std::shared_ptr<::sproto::Record> %s_%s();" % (p.name, part))
        fact.append("} // namespace %s::factory" % self.ns)
        self.files["ProtocolFactories.h"] = "\n".join(fact) + "\n"
        for k in range(0, len(with_records), chunk):
            group = with_records[k:k + chunk]
            incs = {"%s/ProtocolFactories.h" % self.prefix}
            body = []
            for p in group:
                incs.add(self.header_path(p.name))
                for part in ("request", "response"):
                    inline = getattr(p, part)
                    ref = getattr(p, part + "_record")
                    if inline is not None:
                        for t in self.refs(inline, set()):
                            incs.add(self.header_path(t.name))
                        body.extend(self.class_defs(inline))
                    elif ref is not None:
                        incs.add(self.header_path(ref.top().name))
            body.append("namespace %s::factory {" % self.ns)
            for p in group:
                for part in ("request", "response"):
                    if p.registered(part) is not None:
                        body.append("std::shared_ptr<::sproto::Record> %s_%s() { return std::make_shared<::%s::%s::%s>(); }"
                                    % (p.name, part, self.ns, p.name, part))
            body.append("} // namespace %s::factory" % self.ns)
            self.files["messages_%d.cpp" % (k // chunk)] = self.source(sorted(incs), body)
        self.protocol_table()
        self.test_support()
        self.reflection()

    def protocol_table(self):
        pc = self.pclass
        protos = sorted(self.s.protocols, key=lambda p: p.tag)
        h = ["// Generated by sproto_gen.py from the protocol schema. Do not edit.",
             "// The protocol table: tag <-> name <-> request and response record factories.",
             "#pragma once", "", "#include <cstddef>", "", '#include "sproto/ProtocolRegistry.h"', "",
             "class %s : public ::sproto::ProtocolRegistry {" % pc, "public:",
             "    // The one table, built on first use and never changed.",
             "    static const %s& Instance();" % pc,
             "    const ::sproto::ProtocolRegistry& registry() const { return *this; }",
             "    static constexpr size_t kProtocolCount = %d;" % len(protos), ""]
        h.append("    // One marker type per protocol: %s::PLogin::Tag." % pc)
        for p in sorted(self.s.protocols, key=lambda p: p.name):
            h.append('    struct %s { static constexpr int Tag = %d; static constexpr const char* Name = "%s"; '
                     'static constexpr bool Push = %s; };'
                     % (p.name, p.tag, p.name, "true" if self.is_push(p) else "false"))
        h += ["", "private:", "    %s();" % pc, "};"]
        self.files["%s.h" % pc] = "\n".join(h) + "\n"
        c = ["// Generated by sproto_gen.py from the protocol schema. Do not edit.",
             '#include "%s/%s.h"' % (self.prefix, pc), '#include "%s/ProtocolFactories.h"' % self.prefix, "",
             "#include <iterator>", "", "namespace {", ""]
        if protos:
            c.append("// Sorted by tag.")
            c.append("const ::sproto::ProtocolEntry kEntries[] = {")
            for p in protos:
                req = "&::%s::factory::%s_request" % (self.ns, p.name) if p.registered("request") else "nullptr"
                rsp = "&::%s::factory::%s_response" % (self.ns, p.name) if p.registered("response") else "nullptr"
                c.append('    {%d, "%s", %s, %s, %s},' % (p.tag, p.name, req, rsp,
                                                         "true" if self.is_push(p) else "false"))
            c.append("};")
            c += ["", "} // namespace", "", "%s::%s() : ProtocolRegistry(kEntries, std::size(kEntries)) {}" % (pc, pc)]
        else:
            c += ["} // namespace", "", "%s::%s() : ProtocolRegistry(nullptr, 0) {}" % (pc, pc)]
        c += ["", "const %s& %s::Instance() {" % (pc, pc), "    static const %s instance;" % pc,
              "    return instance;", "}"]
        self.files["%s.cpp" % pc] = "\n".join(c) + "\n"

    # -- test support ---------------------------------------------------------------------------
    def fill_value(self, f, depth_expr):
        """C++ expression of a deterministic value for one field (not for records, lists, maps)."""
        if f.kind == "integer":
            return "intValue(%d, %s)" % (f.tag, depth_expr)
        if f.kind == "integer64":
            return "int64Value(%d, %s)" % (f.tag, depth_expr)
        if f.kind == "boolean":
            return "boolValue(%d, %s)" % (f.tag, depth_expr)
        return "textValue(%d, %s)" % (f.tag, depth_expr)

    def fill_body(self, rec):
        q = self.qual(rec)
        cname = rec.name
        out = ["void fill(%s& r, int depth) {" % q]
        if not rec.fields:
            out.append("    (void)r;")
            out.append("    (void)depth;")
        for f in rec.fields:
            nm = Names(f, cname)
            if not f.is_list and f.kind != "record":
                out.append("    r.%s(%s);" % (nm.set, self.fill_value(f, "depth")))
            elif not f.is_list:
                out.append("    r.%s(child<%s>(depth));" % (nm.set, self.qual(f.record)))
            elif f.kind != "record":
                elem = {"integer": "int32_t", "integer64": "int64_t", "boolean": "bool",
                        "string": "std::string", "binary": "std::string"}[f.kind]
                kind = {"integer": "intValue", "integer64": "int64Value", "boolean": "boolValue",
                        "string": "textValue", "binary": "textValue"}[f.kind]
                out.append("    r.%s(std::make_shared<std::vector<%s>>(std::vector<%s>{%s(%d, depth), %s(%d, depth + 1)}));"
                           % (nm.set, elem, elem, kind, f.tag, kind, f.tag + 1))
            elif f.key is None:
                out.append("    r.%s(std::make_shared<std::vector<std::shared_ptr<%s>>>("
                           "std::vector<std::shared_ptr<%s>>{child<%s>(depth), child<%s>(depth)}));"
                           % (nm.set, self.qual(f.record), self.qual(f.record), self.qual(f.record), self.qual(f.record)))
            else:
                key_set = Names(f.key_field, f.record.name).set
                out.append("    {")
                out.append("        auto m = std::make_shared<std::map<int64_t, std::shared_ptr<%s>>>();" % self.qual(f.record))
                out.append("        for (int k = 1; k <= 2; ++k) {")
                out.append("            auto v = child<%s>(depth);" % self.qual(f.record))
                out.append("            v->%s(k);" % key_set)
                out.append("            (*m)[k] = v;")
                out.append("        }")
                out.append("        r.%s(m);" % nm.set)
                out.append("    }")
        out.append("}")
        out.append("")
        out.append("bool present(const %s& r) {" % q)
        if not rec.fields:
            out.append("    (void)r;")
            out.append("    return true;")
        else:
            out.append("    return %s;" % " && ".join("r.%s()" % Names(f, cname).has for f in rec.fields))
        out.append("}")
        out.append("")
        return out

    def test_support(self):
        ns = self.ns
        h = ["// Generated by sproto_gen.py from the protocol schema. Do not edit.",
             "// Test support: fills every field of a record with deterministic values (embedded records,",
             "// lists and maps included, two elements per list, a few levels deep) and checks that every",
             "// field of a record is present. Built into test executables only.",
             "#pragma once", "", "#include <cstddef>", "", '#include "sproto/Record.h"', "",
             "namespace %s::testsupport {" % ns, "",
             "// Sets every field of `r` (found by its typeName()); false for a type of another schema.",
             "bool fillAll(::sproto::Record& r);",
             "// True when every field of `r` is present; false also for a type of another schema.",
             "bool allPresent(const ::sproto::Record& r);",
             "// Number of record types the two functions know.",
             "size_t typeCount();", "",
             "} // namespace %s::testsupport" % ns]
        self.files["testsupport/RecordFill.h"] = "\n".join(h) + "\n"
        incs = set()
        for r in self.s.records:
            incs.add(self.header_path(r.name))
        for p in self.s.protocols:
            if p.request_record or p.response_record:
                incs.add(self.header_path(p.name))
        recs = self.s.all_records()
        c = ["// Generated by sproto_gen.py from the protocol schema. Do not edit."]
        c.append('#include "%s/testsupport/RecordFill.h"' % self.prefix)
        for inc in sorted(incs):
            c.append('#include "%s"' % inc)
        c += ["", "#include <algorithm>", "#include <cstring>", "#include <iterator>", "#include <map>",
              "#include <vector>", "", "namespace %s::testsupport {" % ns, "namespace {", "",
              "constexpr int kMaxDepth = 2;", "",
              "// Values cover the inline form, 4-byte data, negatives and the 32-bit edges.",
              "int32_t intValue(int tag, int depth) {",
              "    switch ((tag + depth) % 4) {",
              "    case 0: return tag + depth;",
              "    case 1: return 40000 + tag;",
              "    case 2: return -1 - tag;",
              "    default: return 2147483647 - tag;",
              "    }",
              "}",
              "int64_t int64Value(int tag, int depth) {",
              "    return (tag + depth) % 2 ? (int64_t(1) << 40) + tag : -int64_t(tag) - 3;",
              "}",
              "bool boolValue(int tag, int depth) { return (tag + depth) % 2 == 0; }",
              "std::string textValue(int tag, int depth) {",
              "    return \"v\" + std::to_string(tag) + \"/\" + std::to_string(depth);",
              "}", ""]
        for r in recs:
            c.append("void fill(%s& r, int depth);" % self.qual(r))
            c.append("bool present(const %s& r);" % self.qual(r))
        c += ["",
              "template <class T>",
              "std::shared_ptr<T> child(int depth) {",
              "    auto v = std::make_shared<T>();",
              "    if (depth < kMaxDepth) fill(*v, depth + 1);",
              "    return v;",
              "}", ""]
        for r in recs:
            c.extend(self.fill_body(r))
        c += ["struct Entry {", "    const char* name;", "    void (*fill)(::sproto::Record&);",
              "    bool (*present)(const ::sproto::Record&);", "};", "",
              "// Sorted by name, byte by byte.", "const Entry kEntries[] = {"]
        for r in sorted(recs, key=lambda r: r.display()):
            q = self.qual(r)
            c.append('    {"%s", [](::sproto::Record& r) { fill(static_cast<%s&>(r), 0); },' % (r.display(), q))
            c.append('     [](const ::sproto::Record& r) { return present(static_cast<const %s&>(r)); }},' % q)
        c += ["};", "",
              "const Entry* lookup(const char* name) {",
              "    auto it = std::lower_bound(std::begin(kEntries), std::end(kEntries), name,",
              "                               [](const Entry& e, const char* n) { return std::strcmp(e.name, n) < 0; });",
              "    return it != std::end(kEntries) && std::strcmp(it->name, name) == 0 ? it : nullptr;",
              "}", "", "} // namespace", "",
              "bool fillAll(::sproto::Record& r) {",
              "    const Entry* e = lookup(r.typeName());",
              "    if (!e) return false;",
              "    e->fill(r);",
              "    return true;",
              "}", "",
              "bool allPresent(const ::sproto::Record& r) {",
              "    const Entry* e = lookup(r.typeName());",
              "    return e && e->present(r);",
              "}", "",
              "size_t typeCount() { return std::size(kEntries); }", "",
              "} // namespace %s::testsupport" % ns]
        self.files["testsupport/RecordFill.cpp"] = "\n".join(c) + "\n"

    # -- field-name reflection ------------------------------------------------------------------
    # A separate section: reflect/RecordFields.h declares the look-up, reflect/RecordFields.cpp
    # holds the name-sorted index and reflect/RecordFields_<k>.cpp the field tables. It reads and
    # writes records only through their public accessors.
    def reflect_field(self, f, rec):
        q = self.qual(rec)
        nm = Names(f, rec.name)
        kind = {"integer": "Integer", "integer64": "Integer64", "boolean": "Boolean", "string": "String",
                "binary": "Binary", "record": "Record"}[f.kind]
        cr = "static_cast<const %s&>(r)" % q
        mr = "static_cast<%s&>(r)" % q
        key = '"%s"' % f.key if f.key else "nullptr"
        has = "[](const ::sproto::Record& r) { return %s.%s(); }" % (cr, nm.has)
        start = get_int = add_int = get_str = add_str = get_rec = add_rec = make = "nullptr"
        if f.kind == "record":
            e = self.qual(f.record)
            make = "[] { return std::shared_ptr<::sproto::Record>(std::make_shared<%s>()); }" % e
        if not f.is_list:
            count = "[](const ::sproto::Record& r) -> std::size_t { return %s.%s() ? 1 : 0; }" % (cr, nm.has)
            if f.kind in ("integer", "integer64", "boolean"):
                t = {"integer": "int32_t", "integer64": "int64_t", "boolean": "bool"}[f.kind]
                get_int = "[](const ::sproto::Record& r, std::size_t) -> std::int64_t { return %s.%s(); }" % (cr, nm.get)
                if f.kind == "boolean":
                    add_int = "[](::sproto::Record& r, std::int64_t v) { %s.%s(v != 0); }" % (mr, nm.set)
                else:
                    add_int = "[](::sproto::Record& r, std::int64_t v) { %s.%s(static_cast<%s>(v)); }" % (mr, nm.set, t)
            elif f.kind in ("string", "binary"):
                get_str = "[](const ::sproto::Record& r, std::size_t) -> const std::string& { return %s.%s(); }" % (cr, nm.get)
                add_str = "[](::sproto::Record& r, std::string v) { %s.%s(std::move(v)); }" % (mr, nm.set)
            else:
                get_rec = "[](const ::sproto::Record& r, std::size_t) -> const ::sproto::Record* { return %s.%s().get(); }" % (cr, nm.get)
                add_rec = ("[](::sproto::Record& r, std::shared_ptr<::sproto::Record> v) { %s.%s(std::static_pointer_cast<%s>(std::move(v))); }"
                           % (mr, nm.set, self.qual(f.record)))
        else:
            count = ("[](const ::sproto::Record& r) -> std::size_t { const auto& l = %s.%s(); return l ? l->size() : 0; }"
                     % (cr, nm.get))
            if f.kind == "record" and f.key:
                e = self.qual(f.record)
                container = "std::map<int64_t, std::shared_ptr<%s>>" % e
            elif f.kind == "record":
                e = self.qual(f.record)
                container = "std::vector<std::shared_ptr<%s>>" % e
            else:
                e = {"integer": "int32_t", "integer64": "int64_t", "boolean": "bool", "string": "std::string",
                     "binary": "std::string"}[f.kind]
                container = "std::vector<%s>" % e
            start = "[](::sproto::Record& r) { %s.%s(std::make_shared<%s>()); }" % (mr, nm.set, container)
            # The list made present when it is absent, then appended to.
            ensure = "auto& q = %s; if (!q.%s()) q.%s(std::make_shared<%s>());" % (mr, nm.get, nm.set, container)
            if f.kind in ("integer", "integer64", "boolean"):
                get_int = "[](const ::sproto::Record& r, std::size_t i) -> std::int64_t { return (*%s.%s())[i]; }" % (cr, nm.get)
                conv = "v != 0" if f.kind == "boolean" else "static_cast<%s>(v)" % e
                add_int = "[](::sproto::Record& r, std::int64_t v) { %s q.%s()->push_back(%s); }" % (ensure, nm.get, conv)
            elif f.kind in ("string", "binary"):
                get_str = "[](const ::sproto::Record& r, std::size_t i) -> const std::string& { return (*%s.%s())[i]; }" % (cr, nm.get)
                add_str = "[](::sproto::Record& r, std::string v) { %s q.%s()->push_back(std::move(v)); }" % (ensure, nm.get)
            elif f.key:
                get_rec = ("[](const ::sproto::Record& r, std::size_t i) -> const ::sproto::Record* { "
                           "auto it = %s.%s()->begin(); std::advance(it, static_cast<std::ptrdiff_t>(i)); return it->second.get(); }"
                           % (cr, nm.get))
                key_get = Names(f.key_field, f.record.name).get
                add_rec = ("[](::sproto::Record& r, std::shared_ptr<::sproto::Record> v) { %s "
                           "auto e = std::static_pointer_cast<%s>(std::move(v)); const int64_t k = e->%s(); (*q.%s())[k] = std::move(e); }"
                           % (ensure, e, key_get, nm.get))
            else:
                get_rec = ("[](const ::sproto::Record& r, std::size_t i) -> const ::sproto::Record* { return (*%s.%s())[i].get(); }"
                           % (cr, nm.get))
                add_rec = ("[](::sproto::Record& r, std::shared_ptr<::sproto::Record> v) { %s "
                           "q.%s()->push_back(std::static_pointer_cast<%s>(std::move(v))); }" % (ensure, nm.get, e))
        return ['    {"%s", %d, ::sproto::reflect::Kind::%s, %s, %s,' % (f.name, f.tag, kind, "true" if f.is_list else "false", key),
                "     %s," % has, "     %s," % count, "     %s," % start,
                "     %s," % get_int, "     %s," % add_int, "     %s," % get_str, "     %s," % add_str,
                "     %s," % get_rec, "     %s," % add_rec, "     %s}," % make]

    def reflection(self):
        ns = self.ns
        recs = sorted(self.s.all_records(), key=lambda r: r.display())
        h = ["// Generated by sproto_gen.py from the protocol schema. Do not edit.",
             "// Field names of every record type (see sproto/Reflect.h).",
             "#pragma once", "", "#include <cstddef>", "#include <span>", "#include <string_view>", "",
             '#include "sproto/Reflect.h"', "",
             "namespace %s::reflect {" % ns, "",
             "// The field table of a record type by its schema name (\"PlayerData\", \"PLogin.request\"),",
             "// or nullptr for a name the schema does not have.",
             "const ::sproto::reflect::RecordInfo* Find(std::string_view typeName);",
             "// The field table of a record's own type (by its typeName()), or nullptr.",
             "const ::sproto::reflect::RecordInfo* Of(const ::sproto::Record& record);",
             "// Every record type, sorted by name.",
             "std::span<const ::sproto::reflect::RecordInfo* const> All();", "",
             "} // namespace %s::reflect" % ns]
        self.files["reflect/RecordFields.h"] = "\n".join(h) + "\n"
        chunk = 48
        for k in range(0, len(recs), chunk):
            group = list(enumerate(recs))[k:k + chunk]
            incs = set()
            for _, r in group:
                top = r.top()
                if r.owner is not None:
                    incs.add(self.header_path(r.owner.name))
                elif top.owner is not None:
                    incs.add(self.header_path(top.owner.name))
                else:
                    incs.add(self.header_path(top.name))
                for f in r.fields:
                    if f.record is not None:
                        t = f.record.top()
                        incs.add(self.header_path(t.owner.name if t.owner is not None else t.name))
            body = ["namespace %s::reflect::detail {" % ns]
            for i, r in group:
                q = self.qual(r)
                if r.fields:
                    body.append("namespace {")
                    body.append("const ::sproto::reflect::FieldInfo kFields%d[] = {" % i)
                    for f in r.fields:
                        body.extend(self.reflect_field(f, r))
                    body.append("};")
                    body.append("} // namespace")
                    fields = "kFields%d, std::size(kFields%d)" % (i, i)
                else:
                    fields = "nullptr, 0"
                body.append('extern const ::sproto::reflect::RecordInfo kInfo%d;' % i)
                body.append('const ::sproto::reflect::RecordInfo kInfo%d = {"%s", %s,' % (i, r.display(), fields))
                body.append("    [] { return std::shared_ptr<::sproto::Record>(std::make_shared<%s>()); }};" % q)
                body.append("")
            body.append("} // namespace %s::reflect::detail" % ns)
            incs = sorted(incs) + ["%s/reflect/RecordFields.h" % self.prefix]
            out = ["// Generated by sproto_gen.py from the protocol schema. Do not edit."]
            out += ['#include "%s"' % inc for inc in incs]
            out += ["", "#include <iterator>", "#include <map>", "#include <memory>", "#include <string>",
                    "#include <vector>", ""]
            self.files["reflect/RecordFields_%d.cpp" % (k // chunk)] = "\n".join(out + body) + "\n"
        c = ["// Generated by sproto_gen.py from the protocol schema. Do not edit.",
             '#include "%s/reflect/RecordFields.h"' % self.prefix, "",
             "#include <algorithm>", "#include <iterator>", "", "namespace %s::reflect {" % ns, ""]
        if recs:
            c.append("namespace detail {")
            for i in range(len(recs)):
                c.append("extern const ::sproto::reflect::RecordInfo kInfo%d;" % i)
            c += ["} // namespace detail", "", "namespace {", "", "// Sorted by name, byte by byte.",
                  "const ::sproto::reflect::RecordInfo* const kAll[] = {"]
            for i in range(len(recs)):
                c.append("    &detail::kInfo%d," % i)
            c += ["};", "", "} // namespace", "",
                  "std::span<const ::sproto::reflect::RecordInfo* const> All() { return kAll; }", ""]
        else:
            c += ["std::span<const ::sproto::reflect::RecordInfo* const> All() { return {}; }", ""]
        c += ["const ::sproto::reflect::RecordInfo* Find(std::string_view typeName) {",
              "    const auto all = All();",
              "    auto it = std::lower_bound(all.begin(), all.end(), typeName,",
              "                               [](const ::sproto::reflect::RecordInfo* e, std::string_view n) { return std::string_view(e->name) < n; });",
              "    return it != all.end() && std::string_view((*it)->name) == typeName ? *it : nullptr;",
              "}", "",
              "const ::sproto::reflect::RecordInfo* Of(const ::sproto::Record& record) { return Find(record.typeName()); }", "",
              "} // namespace %s::reflect" % ns]
        self.files["reflect/RecordFields.cpp"] = "\n".join(c) + "\n"

    push_range = (20001, 20069)

    def is_push(self, p):
        return self.push_range[0] <= p.tag <= self.push_range[1]


def write_if_changed(path, content):
    try:
        with open(path, encoding="utf-8") as fh:
            if fh.read() == content:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as fh:
        fh.write(content)
    os.replace(tmp, path)


def main(argv):
    ap = argparse.ArgumentParser(description="Generate C++ records and the protocol table from sproto schema text.")
    ap.add_argument("--out", required=True, help="output folder")
    ap.add_argument("--include-prefix", required=True, help="how the output folder is included, e.g. protocol")
    ap.add_argument("--namespace", default="SprotoType")
    ap.add_argument("--protocol-class", default="Protocol")
    ap.add_argument("--push-range", default="20001-20069", help="tags of server pushes, lo-hi")
    ap.add_argument("--hook", action="append", default=[], help="record with a hand-written HandleData")
    ap.add_argument("--list", action="store_true", help="print the output files and write nothing")
    ap.add_argument("--stamp", help="file touched after a successful run")
    ap.add_argument("schemas", nargs="+")
    args = ap.parse_args(argv)
    try:
        schema = load_schema(args.schemas, args.hook)
        gen = Gen(schema, args.namespace, args.include_prefix, args.protocol_class)
        lo, hi = args.push_range.split("-")
        gen.push_range = (int(lo), int(hi))
        names = {p.name for p in schema.protocols}
        if args.protocol_class in names:
            raise SchemaError("a protocol may not be named %s" % args.protocol_class)
        gen.run()
    except SchemaError as e:
        sys.stderr.write("sproto_gen: schema error\n%s\n" % e)
        return 1
    paths = sorted(os.path.join(args.out, name) for name in gen.files)
    if args.list:
        sys.stdout.write(";".join(p.replace(os.sep, "/") for p in paths))
        return 0
    for name, content in gen.files.items():
        write_if_changed(os.path.join(args.out, name), content)
    if args.stamp:
        os.makedirs(os.path.dirname(os.path.abspath(args.stamp)), exist_ok=True)
        with open(args.stamp, "w") as fh:
            fh.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
