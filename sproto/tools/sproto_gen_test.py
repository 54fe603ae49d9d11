"""Tests of the schema generator: parsing, validation messages and the shape of the output."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sproto_gen  # noqa: E402


def run(schema_text, *extra):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "t.sproto")
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(schema_text)
        out = os.path.join(tmp, "out")
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            rc = sproto_gen.main(["--out", out, "--include-prefix", "gen"] + list(extra) + [path])
        files = {}
        for root, _, names in os.walk(out):
            for n in names:
                full = os.path.join(root, n)
                with open(full, encoding="utf-8") as fh:
                    files[os.path.relpath(full, out)] = fh.read()
        return rc, err.getvalue(), files


class Validation(unittest.TestCase):
    CASES = [
        ("unknown type", ".A { x 0 : Nope }", "t.sproto:1: A.x: unknown type Nope"),
        ("unknown list type", ".A {\n x 0 : *Nope\n}", "t.sproto:2: A.x: unknown type Nope"),
        ("duplicate tag", ".A { x 0 : integer\n y 0 : integer }", "t.sproto:2: A.y: duplicate tag 0"),
        ("tags not ascending", ".A { x 2 : integer\n y 1 : integer }", "A.y: tags not ascending (1 after 2)"),
        ("gap too wide", ".A { x 0 : integer\n y 40000 : integer }", "gap of 39999 tags before tag 40000 is too wide"),
        ("duplicate field", ".A { x 0 : integer\n x 1 : string }", "A: duplicate field name x"),
        ("duplicate record", ".A { }\n.A { }", "t.sproto:2: duplicate record name A"),
        ("map key missing", ".E { id 0 : integer }\n.A { m 0 : *E(nope) }", "map key nope is not a field of E"),
        ("map key not integer", ".E { id 0 : string }\n.A { m 0 : *E(id) }", "map key E.id must be an integer"),
        ("key on a non-list", ".E { id 0 : integer }\n.A { m 0 : E(id) }", "a key (id) is only allowed on a list"),
        ("decimal integer", ".A { x 0 : integer(2) }", "integer(2) (a fixed-point decimal) is not supported"),
        ("duplicate protocol tag", "P 1 { }\nQ 1 { }", "duplicate protocol tag 1 (P and Q)"),
        ("protocol refers to unknown", "P 1 { request Nope }", "protocol P: request refers to unknown record Nope"),
        ("two request parts", "P 1 { request { }\n request { } }", "t.sproto:2: protocol P has two request parts"),
        ("name shared by record and protocol", ".P { }\nP 1 { }", "protocol P has the name of"),
        ("missing colon", ".A { x 0 integer }", "expected ':' after the tag of field x"),
        ("unterminated", ".A { x 0 : integer", "expected field name, found 'end of file'"),
        ("bad character", ".A { x 0 : integer; }", "unexpected character ';'"),
        ("unknown hook", ".A { }", "--hook: unknown record B"),
        ("unknown directive", "P 1 {\n #@hidden request { x 0 : integer }\n}", "t.sproto:2: unknown directive #@hidden"),
        ("directive outside a protocol", ".A {\n #@unregistered\n}", "t.sproto:2: expected field name, found '#@unregistered'"),
        ("directive before nothing", "P 1 { #@unregistered }", "expected request, response or '}' in protocol P"),
    ]

    def test_bad_schemas_fail_with_a_message_naming_the_fault(self):
        for name, text, message in self.CASES:
            with self.subTest(name):
                extra = ["--hook", "B"] if name == "unknown hook" else []
                rc, err, files = run(text, *extra)
                self.assertEqual(rc, 1)
                self.assertIn(message, err)
                self.assertEqual(files, {})

    def test_all_errors_are_reported_together(self):
        rc, err, _ = run(".A { x 0 : Nope\n y 0 : integer }")
        self.assertEqual(rc, 1)
        self.assertIn("unknown type Nope", err)
        self.assertIn("duplicate tag 0", err)


SCHEMA = """
# comment line
.Item {            # trailing comment
    id 1 : integer
    n 3 : integer(64)
}
.Holder {
    .Inner { v 0 : boolean }
    inner 0 : Inner
    items 1 : *Item(id)
    list 2 : *integer
    decode 3 : string
}
Get 10 {
    request Item
    response { result 0 : integer  holder 1 : Holder }
}
EmptyReq 11 { request {} }
Bare 12 {}
Push 20005 { request { x 0 : integer } }
Hidden 30 {
    #@unregistered request { uid 0 : integer }  # the class exists, the table holds no record
    response { result 0 : integer }
}
"""


class Output(unittest.TestCase):
    def setUp(self):
        rc, err, self.files = run(SCHEMA, "--hook", "Holder")
        self.assertEqual(rc, 0, err)

    def test_files_per_record_and_protocol(self):
        for name in ["SprotoType/Item.h", "SprotoType/Holder.h", "SprotoType/Get.h", "SprotoType/EmptyReq.h",
                     "SprotoType/Push.h", "Protocol.h", "Protocol.cpp", "records_0.cpp", "messages_0.cpp"]:
            self.assertIn(name, self.files)
        self.assertNotIn("SprotoType/Bare.h", self.files)  # no records, no message class

    def test_record_shape(self):
        item = self.files["SprotoType/Item.h"]
        self.assertIn("static constexpr int max_field_count = 4;", item)
        self.assertIn("int32_t id() const", item)
        self.assertIn("int64_t n() const", item)
        self.assertIn("bool HasId() const { return has_.test(0); }", item)
        self.assertIn("bool HasN() const { return has_.test(1); }", item)  # position, not tag
        holder = self.files["SprotoType/Holder.h"]
        self.assertIn("class Inner final", holder)
        self.assertIn("bool HandleData(::sproto::Record* target) override;", holder)
        self.assertNotIn("HandleData", item)
        self.assertIn("const std::string& decode_() const", holder)  # a member name clash is escaped
        self.assertIn("void set_decode(std::string v)", holder)
        src = self.files["records_0.cpp"]
        self.assertIn("e.int64(3, m_n);", src)  # wire tag 3 at position 1
        # The map's key field: presence and reader when decoding, also the writer when encoding.
        self.assertIn("d.recordMap<&::SprotoType::Item::HasId, &::SprotoType::Item::id>(f, m_items)", src)
        self.assertIn("e.recordMap<&::SprotoType::Item::HasId, &::SprotoType::Item::id, "
                      "&::SprotoType::Item::set_id>(1, m_items)", src)

    def test_protocol_table(self):
        h = self.files["Protocol.h"]
        self.assertIn('struct Get { static constexpr int Tag = 10;', h)
        self.assertIn('static constexpr bool Push = true; };', h.split("struct Push")[1])
        cpp = self.files["Protocol.cpp"]
        lines = [l.strip() for l in cpp.splitlines() if l.strip().startswith("{")]
        self.assertEqual([l.split(",")[0] for l in lines], ["{10", "{11", "{12", "{30", "{20005"])
        self.assertIn('{11, "EmptyReq", &::SprotoType::factory::EmptyReq_request, nullptr, false}', cpp)
        self.assertIn('{12, "Bare", nullptr, nullptr, false}', cpp)
        self.assertIn("using request = ::SprotoType::Item;", self.files["SprotoType/Get.h"])

    def test_unregistered_part_keeps_its_class_but_not_its_table_entry(self):
        self.assertIn("class request final", self.files["SprotoType/Hidden.h"])
        self.assertIn("uid() const", self.files["SprotoType/Hidden.h"])
        cpp = self.files["Protocol.cpp"]
        self.assertIn('{30, "Hidden", nullptr, &::SprotoType::factory::Hidden_response, false}', cpp)
        factories = self.files["ProtocolFactories.h"]
        self.assertNotIn("Hidden_request", factories)
        self.assertIn("Hidden_response", factories)
        self.assertNotIn("Hidden_request()", "".join(v for k, v in self.files.items() if k.startswith("messages_")))

    def test_fill_support_covers_every_record_in_name_order(self):
        cpp = self.files["testsupport/RecordFill.cpp"]
        self.assertIn("bool fillAll(::sproto::Record& r);", self.files["testsupport/RecordFill.h"])
        names = [l.split('"')[1] for l in cpp.splitlines() if l.strip().startswith('{"')]
        self.assertEqual(names, sorted(names))
        self.assertEqual(set(names), {"Item", "Holder", "Holder.Inner", "Get.response", "EmptyReq.request",
                                      "Push.request", "Hidden.request", "Hidden.response"})
        self.assertIn("r.set_n(int64Value(3, depth));", cpp)  # the wire tag seeds the value
        self.assertIn("v->set_id(k);", cpp)                   # map elements get distinct keys
        self.assertIn("return r.HasInner() && r.HasItems() && r.HasList() && r.HasDecode();", cpp)

    def test_reflection_names_every_record_and_field_in_a_section_of_its_own(self):
        self.assertIn("const ::sproto::reflect::RecordInfo* Find(std::string_view typeName);",
                      self.files["reflect/RecordFields.h"])
        tables = self.files["reflect/RecordFields_0.cpp"]
        names = [l.split('"')[1] for l in tables.splitlines() if "const ::sproto::reflect::RecordInfo kInfo" in l
                 and "=" in l]
        self.assertEqual(names, sorted(names))
        self.assertEqual(set(names), {"Item", "Holder", "Holder.Inner", "Get.response", "EmptyReq.request",
                                      "Push.request", "Hidden.request", "Hidden.response"})
        self.assertIn('{"decode", 3, ::sproto::reflect::Kind::String, false, nullptr,', tables)
        self.assertIn('{"items", 1, ::sproto::reflect::Kind::Record, true, "id",', tables)
        self.assertIn("decode_()", tables)             # the escaped read accessor
        self.assertIn("const int64_t k = e->id();", tables)  # map elements go under their key
        index = self.files["reflect/RecordFields.cpp"]
        self.assertEqual(index.count("    &detail::kInfo"), 8)
        # The section is additive: the record code does not refer to it.
        self.assertNotIn("reflect", self.files["records_0.cpp"])

    def test_names_that_differ_only_in_case_get_distinct_header_files(self):
        rc, err, files = run(".Pack { a 0 : integer }\n.pack { b 0 : integer }\n"
                             ".PACK_2 { c 0 : integer }\n.User { p 0 : pack  q 1 : Pack }\n"
                             "pAck 5 { request { x 0 : integer } }")
        self.assertEqual(rc, 0, err)
        headers = sorted(k for k in files if k.startswith("SprotoType/"))
        self.assertEqual(headers, ["SprotoType/PACK_2.h", "SprotoType/Pack.h", "SprotoType/User.h",
                                   "SprotoType/pAck_4.h", "SprotoType/pack_3.h"])
        self.assertEqual(len({h.lower() for h in headers}), len(headers))
        self.assertIn("class pack final", files["SprotoType/pack_3.h"])  # the record keeps its name
        self.assertIn('#include "gen/SprotoType/pack_3.h"', files["SprotoType/User.h"])
        self.assertIn('#include "gen/SprotoType/Pack.h"', files["SprotoType/User.h"])

    def test_list_mode_names_the_outputs_and_writes_nothing(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "t.sproto")
            with open(path, "w") as fh:
                fh.write(SCHEMA)
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                rc = sproto_gen.main(["--out", tmp + "/o", "--include-prefix", "gen", "--list", path])
            self.assertEqual(rc, 0)
            self.assertIn(tmp + "/o/SprotoType/Item.h", out.getvalue().split(";"))
            self.assertFalse(os.path.exists(tmp + "/o"))


if __name__ == "__main__":
    unittest.main()
