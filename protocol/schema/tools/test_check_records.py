#!/usr/bin/env python3
"""Tests of check_records.py: python3 -m unittest discover -s protocol/schema/tools"""

import contextlib
import io
import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_records  # noqa: E402

# A markdown section in the layout the checker reads: an overview table, a record line with
# counts, and one field table per record.
TABLES = textwrap.dedent("""\
    # 1: Outfit and map records

    | record | fields | wire tags | field count | kept by |
    |---|---|---|---|---|
    | `Outfit` | 2 | 1, 3 (no field at tag 2) | 4 | one list |
    | `Scene` | 2 | 0 to 1 | 2 | one list |

    `Outfit` (2 fields, `max_field_count` 4): one outfit.

    | field | tag | kind | meaning |
    |---|---|---|---|
    | `id` | 1 | `integer` | outfit id |
    | `like_it` | 3 | `integer` | favourite mark |

    `Scene`: one scene.

    | field | tag | kind | meaning |
    |---|---|---|---|
    | `id` | 0 | `integer(64)` | scene id |
    | `outfits` | 1 | `*Outfit(id)` | outfits by id |

    # 2: Something else

    `Other`: not a group of the schema.

    | field | tag | kind | meaning |
    |---|---|---|---|
    | `x` | 0 | `string` | text |
    """)

GOOD = textwrap.dedent("""\
    # File header, not a group.

    # Outfit and map records
    .Outfit {
        id 1 : integer
        like_it 3 : integer
    }

    .Scene {
        id 0 : integer(64)
        outfits 1 : *Outfit(id)
    }
    """)


class CheckerTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.doc = self.write("tables.md", TABLES)

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def run_checker(self, *schemas, tables=True):
        args = (["--tables", self.doc] if tables else []) + [self.write(f"s{n}.sproto", s)
                                                              for n, s in enumerate(schemas)]
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            rc = check_records.main(args)
        return rc, out.getvalue(), err.getvalue()

    def test_matching_schema_passes_and_reports_shifted_tags(self):
        rc, out, err = self.run_checker(GOOD)
        self.assertEqual(rc, 0, err)
        self.assertIn("2  Outfit and map records", out)
        self.assertIn("1  records whose wire tags differ from positions: Outfit", out)
        self.assertIn("all records match", out)

    def test_schema_faults(self):
        cases = [
            ("tag not ascending", GOOD.replace("like_it 3", "like_it 1"), "does not ascend"),
            ("unknown record", GOOD.replace("*Outfit(id)", "*Outfits(id)"), "unknown record Outfits"),
            ("map key not first field", GOOD.replace("*Outfit(id)", "*Outfit(like_it)"),
             "not the first field"),
            ("map key on a single record", GOOD.replace("*Outfit(id)", "Outfit(id)"),
             "needs a list kind"),
            ("duplicate field", GOOD.replace("like_it 3", "id 3"), "duplicate field name"),
            ("duplicate record", GOOD + ".Outfit {\n}\n", "already defined"),
        ]
        for label, text, message in cases:
            with self.subTest(label):
                rc, _, err = self.run_checker(text, tables=False)
                self.assertEqual(rc, 1)
                self.assertIn(message, err)

    def test_differences_from_the_tables(self):
        cases = [
            ("tag gap closed", GOOD.replace("like_it 3", "like_it 2"),
             ["Outfit position 1", "wire tags [1, 2] but", "field count 3 but"]),
            ("kind differs", GOOD.replace("id 0 : integer(64)", "id 0 : integer"),
             ["Scene position 0"]),
            ("name mistyped", GOOD.replace("like_it", "likeit"), ["Outfit position 1"]),
            ("record missing", GOOD.split(".Scene")[0],
             ["1 records in the schema, 2 tables", "record Scene is missing"]),
            ("extra record", GOOD + ".Extra {\n}\n", ["record Extra has no table"]),
            ("field dropped", GOOD.replace("    like_it 3 : integer\n", ""),
             ["Outfit position 1", "fields 1 but"]),
            ("unknown group", GOOD.replace("# Outfit and map records", "# Outfit records"),
             ["no section with that heading"]),
            ("record outside a group", ".Loose {\n a 0 : integer\n}\n" + GOOD,
             ["Loose has no group comment"]),
        ]
        for label, text, messages in cases:
            with self.subTest(label):
                rc, _, err = self.run_checker(text)
                self.assertEqual(rc, 1)
                for message in messages:
                    self.assertIn(message, err)

    def test_protocols_refer_to_records_of_another_file(self):
        messages = textwrap.dedent("""\
            POpen 1001 {
                request { scene 0 : Scene  ids 1 : *integer }
                response { result 0 : integer  outfits 2 : *Outfit }
            }
            PPush 20001 {
                request Scene
            }
            """)
        rc, out, err = self.run_checker(GOOD, messages)
        self.assertEqual(rc, 0, err)
        self.assertIn("records in all, 2 protocols", out)

        broken = messages.replace("scene 0 : Scene", "scene 0 : Scenes").replace(
            "request Scene", "request Nothing")
        rc, _, err = self.run_checker(GOOD, broken)
        self.assertEqual(rc, 1)
        self.assertIn("POpen.request.scene: unknown record Scenes", err)
        self.assertIn("PPush.request names unknown record Nothing", err)

    def test_malformed_schema_is_an_error_not_a_crash(self):
        for label, text in [("unbalanced", GOOD + "}\n"), ("no colon", GOOD.replace("id 1 :", "id 1")),
                            ("stray text", GOOD + "@\n"), ("open brace", GOOD + ".A {\n")]:
            with self.subTest(label):
                rc, _, err = self.run_checker(text, tables=False)
                self.assertEqual(rc, 1)
                self.assertIn("error:", err)


if __name__ == "__main__":
    unittest.main()
