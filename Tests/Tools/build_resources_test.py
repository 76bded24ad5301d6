"""Runs Tools/build-resources on a small tree of its own."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

RUNNER = Path(__file__).resolve().parents[2] / "Tools" / "build-resources"

GENERATOR = """
import os
from recipes import Call
from Sound.words import ENDING

def say(target, word):
    with open(os.environ["CALLS"], "a") as calls:
        print(word, file=calls)
    target.write_text(word)
    if word == "broken":
        raise RuntimeError("no voice")
    target.write_text(word + ENDING)

def outputs():
    for path, word in %r:
        yield path, Call(say, word)
"""


class BuildResourcesTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("Sound/words.py", "ENDING = '!'")
        self.write("Script/Scene.xml", "<Scene/>")
        self.declare(("Man/pung.txt", "pung"), ("Woman/pung.txt", "pung"))

    def write(self, path, text):
        file = self.root / "source" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)

    def declare(self, *outputs):
        self.write("Sound/voices.py", GENERATOR % (outputs,))

    def run_tool(self, output="output"):
        environment = os.environ | {"XDG_CACHE_HOME": str(self.root / "cache"), "CALLS": str(self.root / "calls")}
        return subprocess.run([sys.executable, RUNNER, self.root / "source", self.root / output],
                              env=environment, capture_output=True, text=True, check=False)

    def build(self, output="output"):
        """Runs the tool and returns what the output folder holds."""
        done = self.run_tool(output)
        self.assertEqual(done.returncode, 0, done.stderr)
        folder = self.root / output
        return {str(file.relative_to(folder)): file.read_text() for file in folder.rglob("[!.]*") if file.is_file()}

    def test_equal_recipes_are_made_once_for_all_runs_and_folders(self):
        expected = {"Man/pung.txt": "pung!", "Woman/pung.txt": "pung!", "Script/Scene.xml": "<Scene/>"}
        self.assertEqual(self.build(), expected)
        (self.root / "output/Man/pung.txt").unlink()
        self.assertEqual(self.build(), expected)
        self.assertEqual(self.build("other"), expected)
        self.assertEqual((self.root / "calls").read_text(), "pung\n")

    def test_changes_reach_the_output_and_stale_files_go(self):
        self.build()
        self.write("Sound/words.py", "ENDING = '?'")
        self.assertEqual(self.build()["Man/pung.txt"], "pung?")
        self.write("Script/Scene.xml", "<Other/>")
        self.declare(("Man/pung.txt", "kong"))
        self.assertEqual(self.build(), {"Man/pung.txt": "kong?", "Script/Scene.xml": "<Other/>"})
        self.assertFalse((self.root / "output/Woman").exists())

    def test_faults_name_the_file_and_are_never_cached(self):
        cases = {
            "a.txt: no voice": [("a.txt", "broken")],
            "a.txt is declared twice": [("a.txt", "chow"), ("a.txt", "pung")],
            "Script/Scene.xml is both": [("Script/Scene.xml", "chow")],
        }
        for message, outputs in cases.items():
            self.declare(*outputs)
            for attempt in range(2):
                with self.subTest(message, attempt=attempt):
                    done = self.run_tool()
                    self.assertNotEqual(done.returncode, 0)
                    self.assertIn(message, done.stderr)


if __name__ == "__main__":
    unittest.main()
