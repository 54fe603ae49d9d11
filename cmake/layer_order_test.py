"""Cases of layer_order.py: which includes reach a folder listed later."""
import os
import unittest

import layer_order
from tree_case import TreeCase

CMAKE = """project(x)
set(NORVANE_FOLDERS
  engine src/protocol testkit  # the tests' layer
  src/core
  src/player src/shop
  app)
"""


class LayerOrderTest(TreeCase):
    def setUp(self):
        super().setUp()
        self.write("CMakeLists.txt", CMAKE)
        for path in ("engine/Clock.h", "testkit/TestWorld.h", "src/core/Events.h", "src/player/PlayerInfo.h",
                     "src/shop/Store.h", "app/Wiring.h", "src/protocol/Rules.h"):
            self.write(path, "#pragma once\n")

    def found(self):
        return layer_order.findings(self.root)

    def test_the_folders_are_read_from_the_list_comments_left_out(self):
        self.assertEqual(layer_order.folder_order(self.root),
                         ["engine", "src/protocol", "testkit", "src/core", "src/player", "src/shop", "app"])

    def test_an_include_into_a_later_folder_is_found_with_its_line(self):
        cases = {
            "from the root": ("engine/Runtime.cpp", '#include "src/core/Events.h"', "src/core"),
            "from src/": ("src/core/Boot.cpp", '#include "player/PlayerInfo.h"', "src/player"),
            "by angle brackets": ("src/player/A.h", "#include <shop/Store.h>", "src/shop"),
            "beside the file": ("src/player/B.cpp", '#include "../shop/Store.h"', "src/shop"),
            "spaced": ("src/core/C.cpp", '  #  include "app/Wiring.h"', "app"),
            "generated protocol code below its folder": ("engine/D.cpp", '#include "protocol/SprotoType/X.h"',
                                                         "src/protocol"),
            "testkit from a library file": ("engine/E.cpp", '#include "testkit/TestWorld.h"', "testkit"),
            "testkit from a header not named as a test's": ("engine/ETestHelpers.h",
                                                             '#include "testkit/TestWorld.h"', "testkit"),
        }
        for name, (path, line, reached) in cases.items():
            with self.subTest(name):
                self.write(path, "// first\n" + line + "\n")
                found = self.found()
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(path + ":2: "), found[0])
                self.assertIn(" of %s, " % reached, found[0])
                os.remove(os.path.join(self.root, path))

    def test_what_keeps_the_order_is_not_found(self):
        cases = {
            "an earlier folder": ("src/shop/A.cpp", '#include "player/PlayerInfo.h"\n#include "engine/Clock.h"'),
            "its own folder": ("src/player/B.cpp", '#include "player/PlayerInfo.h"'),
            "a file beside it": ("src/player/C.cpp", '#include "PlayerInfo.h"'),
            "the standard library and outside libraries": ("engine/D.cpp", "#include <vector>\n#include <gtest/gtest.h>"),
            "a comment": ("src/core/E.cpp", '// #include "player/PlayerInfo.h"\n/*\n#include "app/Wiring.h"\n*/'),
            "a raw string": ("src/core/G.cpp", 'auto file = R"x(\n#include "app/Wiring.h"\n)x";'),
            "a string": ("src/core/F.cpp", 'const char* s = "#include \\"app/Wiring.h\\"";'),
            "testkit from the engine's tests": ("engine/ClockTest.cpp", '#include "testkit/TestWorld.h"'),
            "testkit from a test's support": ("src/protocol/RulesTestSupport.h", '#include "testkit/TestWorld.h"'),
            "the program including everything": ("app/Main.cpp", '#include "shop/Store.h"\n#include "testkit/TestWorld.h"'),
        }
        self.assertNothingFound(cases)

    def test_a_test_may_include_testkit_but_no_other_later_folder(self):
        self.write("engine/ClockTest.cpp", '#include "testkit/TestWorld.h"\n#include "player/PlayerInfo.h"\n')
        found = self.found()
        self.assertEqual(len(found), 1, found)
        self.assertIn("ClockTest.cpp:2: includes player/PlayerInfo.h of src/player", found[0])


if __name__ == "__main__":
    unittest.main()
