"""Cases of the shared C++ reader (cpp_scan.py): where comments and literals lie."""
import unittest

import cpp_scan


class CppScanTest(unittest.TestCase):
    def test_literals_and_their_lines(self):
        cases = [
            ('a = "x"; // "not"\nb = "y";', [(1, "x"), (2, "y")]),
            ('/* "no"\n */ f("yes");', [(2, "yes")]),
            ('s = R"(a "quoted" b)"; t = "after";', [(1, 'a "quoted" b'), (1, "after")]),
            ('s = R"x(\n)" still\n)x"; t = "z";', [(1, '\n)" still\n'), (3, "z")]),
            ("n = 1'000; c = '\"'; s = \"q\";", [(1, "q")]),
            ("h = 0xFF'FF; w = U'x'; s = \"it's\";", [(1, "it's")]),
            ('s = "esc\\"aped";', [(1, 'esc\\"aped')]),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(cpp_scan.literals(text), expected)

    def test_strip_keeps_offsets_and_lines_and_keeps_code(self):
        text = 'f("a(b"); // g(\n/* h(\n */ k(\'(\');'
        code = cpp_scan.strip(text)
        self.assertEqual(len(code), len(text))
        self.assertEqual(code.count("\n"), text.count("\n"))
        self.assertEqual(code.replace(" ", "").replace("\n", ""), 'f();k();')

    def test_without_comments_keeps_plain_strings_and_blanks_raw_ones(self):
        text = '#include "a.h"\n// #include "b.h"\nauto s = R"(\n#include "c.h"\n)";\n'
        kept = cpp_scan.without_comments(text)
        self.assertIn('#include "a.h"', kept)
        self.assertNotIn("b.h", kept)
        self.assertNotIn("c.h", kept)
        self.assertEqual(kept.count("\n"), text.count("\n"))


if __name__ == "__main__":
    unittest.main()
