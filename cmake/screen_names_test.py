"""Cases of screen_names.py: which string literals name another feature's screen."""
import unittest

import screen_names
from tree_case import TreeCase


class ScreenNamesTest(TreeCase):
    def setUp(self):
        super().setUp()
        self.write("shop/StorePanel.cpp", "NORVANE_REGISTER_PANEL(StorePanel)\n")

    def found(self):
        return screen_names.findings([self.root])

    def test_a_literal_of_another_features_screen_is_found_with_its_line(self):
        self.write("mainscreen/MainPanel.cpp", 'void F() {\n    UIMgr::OpenPanel("StorePanel", UILevel::Level1);\n}\n')
        found = self.found()
        self.assertEqual(len(found), 1)
        self.assertIn("MainPanel.cpp:2:", found[0])
        self.assertIn('"StorePanel" names a screen of shop', found[0])

    def test_what_is_not_such_a_literal_is_not_found(self):
        cases = {
            "the screen's own feature": ("shop/StoreView.cpp", 'Open("StorePanel");'),
            "a comment": ("mainscreen/A.cpp", '// opens "StorePanel"\n/* "StorePanel" */'),
            "a longer text": ("mainscreen/B.cpp", 'Log("StorePanel is not open");'),
            "a test": ("mainscreen/MainPanelTest.cpp", 'Open("StorePanel");'),
            "a test's support": ("mainscreen/MainTestSupport.h", 'Open("StorePanel");'),
            "a class name": ("mainscreen/C.cpp", "UIMgr::OpenPanel<StorePanel>(UILevel::Level1);"),
            "a character and a digit separator": ("mainscreen/D.cpp", "int n = 1'000; char q = '\"';"),
        }
        self.assertNothingFound(cases)

    def test_a_raw_literal_counts_and_the_line_after_it_is_right(self):
        self.write("mainscreen/E.cpp", 'auto a = R"(x\ny)";\nOpen(R"(StorePanel)");\n')
        found = self.found()
        self.assertEqual(len(found), 1)
        self.assertIn("E.cpp:3:", found[0])


if __name__ == "__main__":
    unittest.main()
