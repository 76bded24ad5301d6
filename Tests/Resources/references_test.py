"""Checks that the packaged XML names only files and templates that exist, also in panels that no other test opens.

Usage: references_test.py RESOURCE_FOLDER
"""

import re
import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

FILE_NAME = re.compile(r"\w[\w/-]*\.(png|mp3|xml|plist)")


class ReferencesTest(unittest.TestCase):
    folder = None

    def setUp(self):
        self.documents = {file: ElementTree.parse(file).getroot() for file in self.folder.rglob("*.xml")}
        self.assertTrue(self.documents)

    def attributes(self):
        for file, root in self.documents.items():
            for element in root.iter():
                yield from ((file.name, key, value) for key, value in element.items())

    def test_named_files_exist(self):
        missing = [(file, field) for file, _, value in self.attributes() for field in value.split(":")
                   if FILE_NAME.fullmatch(field) and not (self.folder / field).exists()]
        self.assertEqual(missing, [])

    def test_templates_are_defined_once(self):
        defined = [element.get("Name") for root in self.documents.values() for element in root
                   if element.tag.startswith("Widget") and element.tag != "Widget"]
        self.assertEqual({name for name in defined if defined.count(name) > 1}, set())
        self.assertEqual([(file, value) for file, key, value in self.attributes()
                          if key == "SkinTempName" and value not in defined], [])


if __name__ == "__main__":
    ReferencesTest.folder = Path(sys.argv.pop(1))
    unittest.main()
