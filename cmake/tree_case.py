"""The fixture the scans' cases share: a temporary tree of source files, written case by case."""
import os
import tempfile
import unittest


class TreeCase(unittest.TestCase):
    """A test on a fresh temporary folder (`self.root`); `found()` is the scan under test."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def write(self, relative, text):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def found(self):
        raise NotImplementedError

    def assertNothingFound(self, cases):
        """Each case, {name: (path, text)}, written alone into the tree: the scan finds nothing."""
        for name, (path, text) in cases.items():
            with self.subTest(name):
                self.write(path, text + "\n")
                self.assertEqual(self.found(), [])
                os.remove(os.path.join(self.root, path))
