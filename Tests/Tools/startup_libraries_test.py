"""Checks that the client programs start without the libraries that they load only when first used.

Each of these takes the loader tens of milliseconds to map and relocate, and the start would pay for it whether or
not the player ever hears a sound, signs in with a stored token or sends a web request.
"""

import subprocess
import sys
import unittest

LOADED_ON_FIRST_USE = ("libSDL2_mixer", "libcurl", "libsecret")
PROGRAMS = sys.argv[1:]


class StartupLibraries(unittest.TestCase):
    def test_programs_do_not_load_at_start_what_they_bind_on_first_use(self):
        self.assertTrue(PROGRAMS)
        for program in PROGRAMS:
            listed = subprocess.run(["ldd", program], check=True, capture_output=True, text=True).stdout
            with self.subTest(program=program):
                self.assertIn("libSDL2-2.0", listed)
                loaded = [line.split()[0] for line in listed.splitlines() if line.strip()]
                self.assertEqual([name for name in loaded if name.startswith(LOADED_ON_FIRST_USE)], [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
